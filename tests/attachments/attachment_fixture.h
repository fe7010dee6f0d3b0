#pragma once
// A main window on a note file of the test's own, with attachment folders made to order, a
// pinned clock (9 January 2005 15:45:12) and locale (en_US), and helpers that reach the
// editor's trees and toolbars as the user does.

#include <QDesktopServices>
#include <QList>
#include <QMap>
#include <QTreeWidget>
#include <QUrl>

#include "app/panes/panes.h"
#include "attachments/link_list.h"
#include "window_fixture.h"

namespace kavrix::test {

// Catches what the program hands to the desktop to open, for every scheme it may use.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    UrlCatcher();
    ~UrlCatcher() override;
    QList<QUrl> urls;
  public slots:
    void open(const QUrl& url) { urls << url; }
};

struct FolderContent {
    QMap<QString, QByteArray> files;              // name -> bytes
    QList<QPair<qint16, QByteArray>> links = {};  // kind, text
};

// The shared window fixture; `path` is the note file, written by the constructor and opened
// by load().
class AttachmentFixture : public WindowFixture {
  public:
    explicit AttachmentFixture(std::initializer_list<FixtureNote> notes);
    ~AttachmentFixture();

    QString noteFolder;  // the note file's note folder, ending with '/'

    // Makes folder `name` inside the note folder (or at `name` when it is absolute).
    QString makeFolder(const QString& name, const FolderContent& content);
    void load();
    // Shows list position `index` of the full list.
    void pick(int index);

    // The editor pane (editorPane(w)), for the tests outside this folder that reach it so.
    NoteEditorPane* o() const { return editorPane(w); }
    QStringList nodeTexts(QTreeWidget* tree) const;
    QStringList nodeKeys(QTreeWidget* tree) const;
    // The tree picture of each node, by the name it was drawn from ("", when none matches).
    QStringList nodePictures(QTreeWidget* tree) const;
    void clickNode(QTreeWidget* tree, int index);
    void doubleClickNode(QTreeWidget* tree, int index);
    // Presses the button with this key on a small toolbar of the editor.
    void press(QToolBar* bar, const QString& key);
    bool available(const char* key) const;
    // The note record as stored.
    QByteArray attachFolderOf(int record) const;
    qint16 hasAttachFolderOf(int record) const;
    // Folder names inside the note folder.
    QStringList folders() const;
};

// A real picture file of the given format and size.
QByteArray pictureBytes(const char* format, QSize size = QSize(40, 20));

}  // namespace kavrix::test
