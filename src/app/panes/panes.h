#pragma once
// The fixed panes of the main window: the note list pane (NoteListPane) and the note editor pane (NoteEditorPane)
// (the category pane F2 lives with the categories). Each is a passive view: its controls are
// private and keep their given names as objectName; the pane offers intent methods and tells
// what the user did through signals.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidget>
#include <vector>

#include "attachments/attachment_files.h"
#include "attachments/link_list.h"
#include "search/search_hits.h"

class QAbstractItemModel;
class QKeyEvent;

namespace kavrix {

class CategoryChooser;

// A simple combo box: an edit field above a list that is always open.
class SimpleCombo : public QWidget {
    Q_OBJECT
  public:
    explicit SimpleCombo(QWidget* parent = nullptr);
    // Position of the selected entry, -1 when none.
    int listIndex() const;
    // Selects an entry as a click does (the pick is reported when the selection changes);
    // -1 clears it.
    void setListIndex(int index);
    int listCount() const;

  signals:
    // The selection moved to `pos`, by the user or through setListIndex.
    void picked(int pos);

  private:
    // The panes that hold one set up its parts ("Combo1Edit", "Combo1List").
    friend class NoteListPane;
    friend class MergePane;
    QLineEdit* edit() const { return edit_; }
    QListView* list() const { return list_; }
    // Selects an entry without reporting a pick (the program shows what is already current).
    void selectQuietly(int index);
    QLineEdit* edit_;
    QListView* list_;
    bool quiet_ = false;
};

class NoteListPane : public QWidget {
    Q_OBJECT
  public:
    NoteListPane(QAbstractItemModel* full, QAbstractItemModel* filtered, QWidget* parent = nullptr);

    // One of the two lists is visible at a time.
    void showFullList();
    void showFilteredList();
    bool filteredListShowing() const { return !filteredList->isHidden(); }
    // The entry at `pos` of the shown list is selected (no pick is reported); -1 clears.
    void selectEntry(int pos);
    // Picks as the user does: position `index` of the filtered list (-1 clears).
    void setFilteredListIndex(int index);
    // The keyboard focus goes to the list that is shown.
    void focusShownList();
    int filteredListIndex() const;
    // The entry selected in the full list, -1 when none.
    int fullListIndex() const { return fullList->listIndex(); }
    void setListFont(const QFont& f);

  signals:
    void fullListPicked(int pos);
    void filteredListPicked(int pos);
    // The user clicked the entry at `pos` of the shown list (also one already selected).
    void entryClicked(int pos);
    // The user dragged the pane's border to this width / height (pixels).
    void borderDragged(int width, int height);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    enum Edge { None = 0, Right = 1, Bottom = 2 };
    int edgeAt(const QPoint& p) const;
    SimpleCombo* fullList;
    QListView* filteredList;
    bool quiet_ = false;
    int dragging_ = None;
    QPoint dragStart_;
    QSize sizeAtStart_;
};

// The fields of the editor and the main window that copy and paste act on.
enum EditorField { NoField = 0, TitleField = 1, BodyField = 2, SearchField = 4, LinkNodeField = 5 };

class NoteEditorPane : public QWidget {
    Q_OBJECT
  public:
    explicit NoteEditorPane(QWidget* parent = nullptr);

    // Puts a note into the editor: the title followed by one blank, and the body. Both boxes
    // count as unchanged afterwards, and nothing of this reports an edit.
    void showNote(const QString& title, const QString& body);
    // An empty note just added: no trees or picture, the body box shown, the title focused.
    void showBlankNote();
    // No note: empty boxes that take no text (typing into them says why), no trees or picture.
    // Showing a note or starting a blank one makes the boxes take text again.
    void showNoNote();
    // A file open read-only: the boxes show its notes but take no text; `why` is what the
    // status bar says when the user tries.
    void setFileReadOnly(bool readOnly, const QString& why = {});
    bool takesText() const { return hasNote_ && !fileReadOnly_; }
    QString title() const { return titleEdit->text(); }
    QString body() const { return bodyEdit->toPlainText(); }
    // The title-edited flag: set only by the user's own changes.
    bool titleEdited() const { return titleEdit->isModified(); }
    // The same for the body.
    bool bodyEdited() const { return bodyEdited_; }
    // The shown note was saved: both boxes count as unchanged again.
    void markSaved();
    // Puts edits kept from an earlier run back into the boxes of the shown note, as the user's
    // own unsaved changes: the texts, and which of them count as edited. Reports an edit.
    void restoreEdits(const QString& title, const QString& body, bool titleEdited, bool bodyEdited);

    // The categories the chooser beside the title offers, and the shown note's category.
    void setCategoryChoices(const QStringList& names);
    void showCategory(const QString& category);
    QString shownCategory() const;

    // Copy and paste by field. A pasted title is one line; a paste is cut at the box's limit.
    QString selectedText(EditorField field) const;
    void insertText(EditorField field, const QString& text);

    // The attachment trees of the shown note.
    void setAttachments(const std::vector<ListedFile>& files, bool filesShown,
                        const std::vector<LinkEntry>& links, bool linksShown);
    void setLinks(const std::vector<LinkEntry>& links);
    void showFilesArea();
    void showLinksArea();
    // The file or link chosen in a visible tree: empty / 0 when none is.
    QString chosenFile() const;
    int chosenLink() const;
    // Selects the first file without reporting it; its name, or empty when there is none.
    QString selectFirstFile();
    void refreshTrees();

    // Shows a picture beside (or instead of) the body; hidePicture() removes it.
    void showPicture(const QPixmap& picture);
    void hidePicture();
    bool pictureShown() const { return !pictureLabel->isHidden(); }

    // Lays out the pane's inner controls for its current size (the editor layout and the
    // picture layout), from which trees are visible and whether a picture is shown.
    void layoutEditor();

    // Appearance: fonts and the colours of the title and of the body (while typing, and as
    // the appearance gives them once saved; lookFor() takes both from one source).
    struct Look {
        QFont titleFont, bodyFont, listFont;
        QColor titleText, titleBack, bodyText, bodyBack, typingText, typingBack;
    };
    void setLook(const Look& look);
    void useTypingColours();
    void useAppearanceColours();

    // ---- A search's hits in the shown note (note_editor_hits.cpp) ----
    // Marks the hits in the title (in its text as shown, with the blank after it) and in the
    // body; none is current yet. The marks change neither the texts nor what counts as
    // edited, and go with any change of the texts (another note shown, the user's edits).
    void showHits(const QList<TextHit>& titleHits, const QList<TextHit>& bodyHits);
    void clearHits();
    // Hit `index` of the title's hits followed by the body's becomes current: marked apart
    // and brought into view, the body's text cursor selecting it (the title's cursor at it);
    // -1: none.
    void goToHit(int index);
    int hitCount() const { return int(titleHits_.size() + bodyHits_.size()); }
    int currentHit() const { return currentHit_; }
    const QList<TextHit>& titleHits() const { return titleHits_; }
    const QList<TextHit>& bodyHits() const { return bodyHits_; }

  signals:
    // The user changed the title or the body.
    void edited();
    // The user's changes were all taken back (undone, or typed away): the boxes hold the note
    // as it was shown or last saved, and neither counts as edited any more.
    void editsUndone();
    void counterChanged(int used, int limit);
    // Why the boxes did not take what the user typed or pasted (no note, or past a limit).
    void statusText(const QString& text);
    void fieldFocused(EditorField field);
    // The desktop's palette changed: colours taken from it are to be applied again.
    void desktopColoursChanged();
    void fileChosen(const QString& name);
    void fileOpenRequested(const QString& name);
    void linkChosen(int index, const QString& text);
    void linkOpenRequested(int index);
    // The user chose another category for the shown note beside the title.
    void categoryChosen(const QString& category);
    void filesToolClicked(const QString& key);
    void linksToolClicked(const QString& key);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void buildToolbars();
    void wireTree(QTreeWidget* tree, QTreeWidgetItem** pressed, bool files);
    // Opens the file or link chosen in its tree (a double-click or Enter).
    void openChosen(bool files);
    void titleTyped(const QString& now);
    // Refuses (with a beep and the reason) a typed key that would take the title past its
    // limit; false when the box may take it.
    bool refuseTitleKey(const QKeyEvent* k);
    void bodyChanged();
    // The user changed a box: reports an edit, or editsUndone when the boxes are back to
    // what was shown or saved.
    void reportEdit();
    // The boxes as the note was shown or last saved: what an undo may come back to.
    void rememberShownTexts();
    void setTakesText(bool on);
    // Why the boxes take no text: no note, or a file open read-only.
    QString whyNoText() const;
    bool hasNote_ = false;
    bool bodyEdited_ = false;
    bool hasShownTexts_ = false;
    QString shownTitle_, shownBody_;
    bool fileReadOnly_ = false;
    QString readOnlyWhy_;
    // Shows the counter, followed by the reason the last input was refused, if any.
    void reportCount(int used, int limit);
    void setBodyPalette(const QColor& text, const QColor& back);
    QFrame* editorFrame;
    QLineEdit* titleEdit;
    CategoryChooser* categoryChooser;
    QPlainTextEdit* bodyEdit;
    QLabel* pictureLabel;
    QTreeWidget* filesTree;
    QTreeWidget* linksTree;
    QLabel* filesLabel;
    QLabel* linksLabel;
    QToolBar* filesToolbar;
    QToolBar* linksToolbar;
    QFrame* treeLine;
    QPixmap picture_;
    // Width over height of the picture last measured by the layout.
    double PictureAspectRatio = 1.0;
    Look look_;
    bool loading_ = false;
    QString lastTitle_, prevTitle_, lastBody_;
    bool trimming_ = false;
    // Said after the counter until the user's next change: part of the last input was cut.
    QString cutNotice_;
    // The node a mouse press just made current: its click that follows is not handled twice.
    QTreeWidgetItem* pressedFile_ = nullptr;
    QTreeWidgetItem* pressedLink_ = nullptr;
    // The search's hits and which of them is current (-1: none).
    void wireHits();
    void markHits();
    QList<TextHit> titleHits_, bodyHits_;
    int currentHit_ = -1;
};

}  // namespace kavrix
