// The note editor pane: title and body boxes with their length limits and counter, the
// picture preview, and the files and links trees with their small toolbars.

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMetaObject>
#include <QTextCursor>

#include "app/desktop/icons.h"
#include "app/panes/category_chooser.h"
#include "app/panes/editor_text.h"
#include "app/panes/layout_rules.h"
#include "app/panes/panes.h"
#include "attachments/ui/attachment_trees.h"
#include "store/note_record.h"

namespace kavrix {

namespace {
// The editor's notices, translated when they are said (not when the program starts).
const char* const NoNoteText =
    QT_TRANSLATE_NOOP("kavrix::Orvanes", "There is no note to type into. Add a note first.");
const char* const TitleCutText = QT_TRANSLATE_NOOP(
    "kavrix::Orvanes", "The title holds at most 60 bytes: the text that did not fit was left out.");
const char* const BodyCutText = QT_TRANSLATE_NOOP(
    "kavrix::Orvanes",
    "The body holds at most 12000 bytes (a line break takes two): the text that did not fit was "
    "left out.");

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
           key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

void setColours(QWidget* w, const QColor& text, const QColor& back) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
}

// The node selected in a shown tree, or nullptr when the tree shows no selection.
QTreeWidgetItem* selectedNode(QTreeWidget* tree) {
    if (tree->isHidden()) return nullptr;
    QTreeWidgetItem* item = tree->currentItem();
    return item && item->isSelected() ? item : nullptr;
}
}  // namespace

Orvanes::Orvanes(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Orvanes"));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Combo2 = new CategoryChooser(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEnabled(false);
    connect(Combo2, &CategoryChooser::chosen, this, &Orvanes::categoryChosen);
    Text2 = new QPlainTextEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    // Title, body, then the note's category.
    setTabOrder(Text2, Combo2);
    Text2->setToolTip(tr("Double-click on a word to copy"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->hide();
    TreeView1 = new QTreeWidget(Frame1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView2 = new QTreeWidget(Frame1);
    TreeView2->setObjectName(QStringLiteral("TreeView2"));
    // Names for screen readers.
    Text1->setAccessibleName(tr("Title"));
    Text2->setAccessibleName(tr("Note text"));
    Combo2->setAccessibleName(tr("Category"));
    TreeView1->setAccessibleName(tr("Files"));
    TreeView2->setAccessibleName(tr("Links"));
    for (QTreeWidget* t : {TreeView1, TreeView2}) {
        t->setHeaderHidden(true);
        t->setRootIsDecorated(false);
        t->hide();
    }
    Label1 = new QLabel(tr("Files"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(tr("Links"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    asxToolbar2 = new QToolBar(Frame1);
    asxToolbar2->setObjectName(QStringLiteral("asxToolbar2"));
    asxToolbar3 = new QToolBar(Frame1);
    asxToolbar3->setObjectName(QStringLiteral("asxToolbar3"));
    Line3 = new QFrame(Frame1);
    Line3->setObjectName(QStringLiteral("Line3"));
    Line3->setFrameShape(QFrame::HLine);
    Line3->setFrameShadow(QFrame::Sunken);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, Label3, asxToolbar2, asxToolbar3, Line3})
        w->hide();
    buildToolbars();
    wireTree(TreeView1, &pressed1_, true);
    wireTree(TreeView2, &pressed2_, false);

    for (QObject* obj :
         std::initializer_list<QObject*>{Frame1, Image1, Text1, Text2, Text2->viewport()})
        obj->installEventFilter(this);

    connect(Text1, &QLineEdit::textChanged, this, [this] {
        // The text the box holds now, not the one the signal was sent for: a change held back
        // while it was being made has already replaced that one.
        prevTitle_ = lastTitle_;
        lastTitle_ = Text1->text();
        reportCount(titleLength(lastTitle_), TitleWidth);
    });
    // Only the user's own typing and pasting count as edits; they stop at the title's 60 bytes.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& t) {
        titleTyped(t);
        reportEdit();
    });
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] { bodyChanged(); });
    wireHits();
}

void Orvanes::buildToolbars() {
    // The buttons sit in a row under their caption, left of the tree: the space the layout
    // leaves there is wide enough for a row but too short for a column of three.
    for (QToolBar* bar : {asxToolbar2, asxToolbar3}) {
        bar->setIconSize(QSize(16, 16));
        bar->setOrientation(Qt::Horizontal);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContentsMargins(0, 0, 0, 0);
        if (bar->layout()) {
            bar->layout()->setContentsMargins(0, 0, 0, 0);
            bar->layout()->setSpacing(1);
        }
    }
    auto add = [this](QToolBar* bar, const char* key, const char* tip, bool files) {
        const QString k = QLatin1String(key);
        QAction* a = bar->addAction(kavrixIcon(k), tr(tip));
        a->setObjectName(k);
        a->setData(k);
        a->setToolTip(tr(tip));
        connect(a, &QAction::triggered, this, [this, k, files] {
            if (files)
                emit filesToolClicked(k);
            else
                emit linksToolClicked(k);
        });
        if (QWidget* button = bar->widgetForAction(a)) {
            button->setFixedSize(bar->iconSize() + QSize(5, 5));
            // Reached with Tab like the trees beside them: no command here needs the mouse.
            button->setFocusPolicy(Qt::TabFocus);
        }
    };
    add(asxToolbar2, "add", QT_TR_NOOP("Attach file"), true);
    add(asxToolbar2, "delete", QT_TR_NOOP("Delete file attachment"), true);
    add(asxToolbar3, "add", QT_TR_NOOP("Attach web or e-mail link"), false);
    add(asxToolbar3, "delete", QT_TR_NOOP("Delete link"), false);
    add(asxToolbar3, "copy", QT_TR_NOOP("Copy selected link"), false);
}

// Handles a node made current (by mouse or keyboard) and a click on the current node once.
void Orvanes::wireTree(QTreeWidget* tree, QTreeWidgetItem** pressed, bool files) {
    tree->setToolTip(tr("Double-click to open"));
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setExpandsOnDoubleClick(false);
    auto chosen = [this, files](QTreeWidgetItem* item) {
        if (files) {
            emit fileChosen(item->text(0));
        } else {
            emit linkChosen(nodeNumber(item), item->text(0).trimmed());
            emit fieldFocused(LinkNodeField);
        }
    };
    connect(tree, &QTreeWidget::currentItemChanged, this, [pressed, chosen](QTreeWidgetItem* cur) {
        if (!cur) return;
        *pressed = QGuiApplication::mouseButtons() != Qt::NoButton ? cur : nullptr;
        chosen(cur);
    });
    connect(tree, &QTreeWidget::itemClicked, this, [pressed, chosen](QTreeWidgetItem* item) {
        if (*pressed == item) {
            *pressed = nullptr;
            return;
        }
        chosen(item);
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, files] { openChosen(files); });
    // Enter opens the chosen node as a double-click does.
    tree->installEventFilter(this);
}

void Orvanes::openChosen(bool files) {
    if (files) {
        const QString name = chosenFile();
        if (!name.isEmpty()) emit fileOpenRequested(name);
    } else if (const int k = chosenLink()) {
        emit linkOpenRequested(k);
    }
}

// ---- The note -----------------------------------------------------------------------------

void Orvanes::showNote(const QString& title, const QString& body) {
    setTakesText(true);
    loading_ = true;
    Text1->setText(title + QLatin1Char(' '));
    Text1->setModified(false);
    Text1->setCursorPosition(0);
    Text2->setPlainText(body);
    bodyEdited_ = false;
    loading_ = false;
    rememberShownTexts();
}

void Orvanes::markSaved() {
    Text1->setModified(false);
    bodyEdited_ = false;
    rememberShownTexts();
}

void Orvanes::rememberShownTexts() {
    hasShownTexts_ = true;
    shownTitle_ = Text1->text();
    shownBody_ = Text2->toPlainText();
}

void Orvanes::reportEdit() {
    if (hasShownTexts_ && Text1->text() == shownTitle_ && Text2->toPlainText() == shownBody_) {
        Text1->setModified(false);
        bodyEdited_ = false;
        emit editsUndone();
        return;
    }
    emit edited();
}

void Orvanes::restoreEdits(const QString& title, const QString& body, bool titleEdited,
                           bool bodyEdited) {
    if (!takesText()) return;
    loading_ = true;
    Text1->setText(title);
    Text1->setModified(titleEdited);
    Text2->setPlainText(body);
    bodyEdited_ = bodyEdited;
    loading_ = false;
    // Edits kept from an earlier run: the note as stored is not what the boxes showed.
    hasShownTexts_ = false;
    if (bodyEdited) useTypingColours();
    emit edited();
}

void Orvanes::showBlankNote() {
    TreeView1->hide();
    TreeView2->hide();
    Image1->hide();
    Text2->show();
    layoutEditor();
    setTakesText(true);
    loading_ = true;
    Text1->clear();
    Text1->setModified(false);
    Text2->clear();
    bodyEdited_ = false;
    loading_ = false;
    rememberShownTexts();
    useTypingColours();
    Text1->setFocus();
}

void Orvanes::showNoNote() {
    // Whatever the boxes took now would belong to no note and be lost.
    setTakesText(false);
    loading_ = true;
    Text1->clear();
    Text1->setModified(false);
    Text2->clear();
    bodyEdited_ = false;
    loading_ = false;
    TreeView1->hide();
    TreeView2->hide();
    Image1->hide();
    layoutEditor();
    emit statusText(whyNoText());
}

void Orvanes::setTakesText(bool on) {
    hasNote_ = on;
    Text1->setReadOnly(!takesText());
    Text2->setReadOnly(!takesText());
    Combo2->setEnabled(takesText());
    cutNotice_.clear();
}

void Orvanes::setCategoryChoices(const QStringList& names) {
    Combo2->setChoices(names);
}

void Orvanes::showCategory(const QString& category) {
    Combo2->showCategory(category);
}

QString Orvanes::shownCategory() const {
    return Combo2->shownCategory();
}

QString Orvanes::whyNoText() const {
    return fileReadOnly_ ? readOnlyWhy_ : tr(NoNoteText);
}

void Orvanes::reportCount(int used, int limit) {
    // An empty title has no trailing blank to leave out of its count, and the only room past
    // the limit is the blank a shown full title ends with, which is not stored (or a stored
    // text already longer, which can only shrink): the counter stays within 0 and the limit.
    used = qBound(0, used, limit);
    emit counterChanged(used, limit);
    if (!takesText())
        emit statusText(whyNoText());
    else if (!cutNotice_.isEmpty())
        emit statusText(cutNotice_);
}

QString Orvanes::selectedText(EditorField field) const {
    switch (field) {
        case TitleField:
            return Text1->selectedText();
        case BodyField: {
            QString text = Text2->textCursor().selectedText();
            text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            return text;
        }
        default:
            return {};
    }
}

void Orvanes::insertText(EditorField field, const QString& text) {
    if (field != TitleField && field != BodyField) return;
    if (!takesText()) {
        emit statusText(whyNoText());
        return;
    }
    if (field == TitleField) {
        // The line edit reports the insertion as an edit: titleTyped keeps it to one line
        // and within the limit.
        Text1->insert(text);
        Text1->setModified(true);
        reportCount(titleLength(Text1->text()) - 1, TitleWidth);
        reportEdit();
    } else {
        Text2->insertPlainText(text);
        reportCount(bodyLength(Text2->toPlainText()), BodyWidth);
    }
}

void Orvanes::titleTyped(const QString& now) {
    // textChanged may already have recorded the new text; the one before it is then the old.
    const QString before = lastTitle_ == now ? prevTitle_ : lastTitle_;
    // Line breaks become blanks; of the inserted text, as much as fits in 60 bytes stays.
    const HeldText held = holdTitle(before, titleOnOneLine(now), TitleWidth);
    cutNotice_ = held.cut ? tr(TitleCutText) : QString();
    if (held.cut) QApplication::beep();
    if (held.text == now) return;
    const int cursor = held.cut ? int(held.from + held.kept.size())
                                : int(titleOnOneLine(now.left(Text1->cursorPosition())).size());
    const bool modified = Text1->isModified();
    Text1->setText(held.text);
    Text1->setModified(modified);
    Text1->setCursorPosition(cursor);
}

bool Orvanes::refuseTitleKey(const QKeyEvent* k) {
    const QString typed = k->text();
    if (typed.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    for (const QChar c : typed)
        if (!c.isPrint() && !c.isSurrogate()) return false;
    QString now = Text1->text();
    if (Text1->hasSelectedText())
        now.replace(Text1->selectionStart(), Text1->selectionLength(), typed);
    else
        now.insert(Text1->cursorPosition(), typed);
    if (!holdTitle(titleOnOneLine(Text1->text()), titleOnOneLine(now), TitleWidth).cut)
        return false;
    QApplication::beep();
    cutNotice_ = tr(TitleCutText);
    emit statusText(cutNotice_);
    return true;
}

void Orvanes::bodyChanged() {
    if (trimming_) return;
    QString text = Text2->toPlainText();
    if (!loading_) {
        // Compared with the text before the change (not with the document's own change
        // report, which is off for a paste into an empty box), so a paste of any size from
        // any starting text keeps the body within its 12000 bytes.
        const HeldText held = holdToLimit(lastBody_, text, BodyWidth, bodyLength);
        cutNotice_ = held.cut ? tr(BodyCutText) : QString();
        if (held.cut) {
            trimming_ = true;
            QTextCursor c(Text2->document());
            // One undo takes back the paste and its cut together.
            c.joinPreviousEditBlock();
            c.setPosition(held.from);
            c.setPosition(held.to, QTextCursor::KeepAnchor);
            c.insertText(held.kept);
            c.endEditBlock();
            Text2->setTextCursor(c);
            trimming_ = false;
            text = Text2->toPlainText();
        }
    }
    lastBody_ = text;
    reportCount(bodyLength(lastBody_), BodyWidth);
    if (loading_) return;
    bodyEdited_ = true;
    reportEdit();
}

bool Orvanes::eventFilter(QObject* o, QEvent* e) {
    const bool isText2 = o == Text2 || o == Text2->viewport();
    switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            if (e->type() == QEvent::MouseButtonPress && (o == Text1 || isText2) && !takesText())
                emit statusText(whyNoText());
            if (o == Text1)
                emit fieldFocused(TitleField);
            else if (isText2)
                emit fieldFocused(BodyField);
            else if ((o == Frame1 || o == Image1) && e->type() == QEvent::MouseButtonPress &&
                     Text2->isHidden() && takesText()) {
                // A click on the frame or the picture brings back a hidden body box.
                Text2->setPlainText(QStringLiteral(" "));
                Text2->show();
                layoutEditor();
                Text2->setFocus();
            }
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((o == TreeView1 || o == TreeView2) &&
                (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                openChosen(o == TreeView1);
                return true;
            }
            if (o == Text1 && k->key() == Qt::Key_Tab && Text2->isVisible()) {
                Text2->setFocus(Qt::TabFocusReason);
                return true;
            }
            // Tab types a tab in the body, as in a text editor; Ctrl+Tab and Ctrl+Shift+Tab
            // move the focus on and back.
            if (o == Text2 && (k->modifiers() & Qt::ControlModifier) &&
                (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) {
                focusNextPrevChild(k->key() == Qt::Key_Tab &&
                                   !(k->modifiers() & Qt::ShiftModifier));
                return true;
            }
            // A modifier on its own or a menu key (Alt+letter) types nothing.
            const bool typing = !isModifierKey(k->key()) && !(k->modifiers() & Qt::AltModifier);
            // A key that would type past the title's limit is refused before the box takes it
            // (the box's own undo keeps what was typed before).
            if (o == Text1 && typing && takesText() && refuseTitleKey(k)) return true;
            if ((o == Text1 || o == Text2) && typing && !k->text().isEmpty()) {
                if (!takesText()) {
                    if (!k->matches(QKeySequence::Copy)) emit statusText(whyNoText());
                } else if (o == Text2) {
                    useTypingColours();
                }
            }
            break;
        }
        case QEvent::KeyRelease:
            // With no note the boxes keep telling why they take no text, not a count.
            if (!takesText()) break;
            if (o == Text1)
                reportCount(titleLength(Text1->text()) - 1, TitleWidth);
            else if (o == Text2)
                reportCount(bodyLength(Text2->toPlainText()), BodyWidth);
            break;
        case QEvent::MouseButtonDblClick:
            if (isText2) {
                // After the box has selected the word, put it on the clipboard.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        const QString word = Text2->textCursor().selectedText().trimmed();
                        QGuiApplication::clipboard()->setText(word);
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(o, e);
}

// ---- Attachments --------------------------------------------------------------------------

void Orvanes::setAttachments(const std::vector<ListedFile>& files, bool filesShown,
                             const std::vector<LinkEntry>& links, bool linksShown) {
    Image1->hide();
    pressed1_ = pressed2_ = nullptr;
    fillFilesTree(TreeView1, files, kavrixIcon);
    TreeView1->setVisible(filesShown);
    fillLinksTree(TreeView2, links, kavrixIcon);
    TreeView2->setVisible(linksShown);
    layoutEditor();
}

void Orvanes::setLinks(const std::vector<LinkEntry>& links) {
    fillLinksTree(TreeView2, links, kavrixIcon);
    pressed2_ = nullptr;
}

void Orvanes::showFilesArea() {
    TreeView1->show();
    layoutEditor();
}

void Orvanes::showLinksArea() {
    if (!TreeView2->isHidden()) return;
    TreeView2->show();
    layoutEditor();
}

QString Orvanes::chosenFile() const {
    const QTreeWidgetItem* item = selectedNode(TreeView1);
    return item ? item->text(0) : QString();
}

int Orvanes::chosenLink() const {
    const QTreeWidgetItem* item = selectedNode(TreeView2);
    return item ? nodeNumber(item) : 0;
}

QString Orvanes::selectFirstFile() {
    if (TreeView1->isHidden() || TreeView1->topLevelItemCount() == 0) return {};
    QTreeWidgetItem* first = TreeView1->topLevelItem(0);
    {
        const QSignalBlocker block(TreeView1);
        TreeView1->setCurrentItem(first);
    }
    return first->text(0);
}

void Orvanes::refreshTrees() {
    TreeView1->update();
    TreeView2->update();
}

// ---- Picture and layout -------------------------------------------------------------------

void Orvanes::layoutEditor() {
    const double dpi = logicalDpiX();
    EditorInput in;
    in.FW = pixelsToTwips(Frame1->width(), dpi);
    in.FH = pixelsToTwips(Frame1->height(), dpi);
    in.filesShown = !TreeView1->isHidden();
    in.linksShown = !TreeView2->isHidden();
    in.pictureShown = !Image1->isHidden() && !picture_.isNull();
    in.pictureSize = picture_.size();
    in.bodyHasText = !Text2->toPlainText().isEmpty();
    in.filesToolbarWidth = pixelsToTwips(asxToolbar2->sizeHint().width(), dpi);
    const EditorLayout l = editorLayout(in);
    auto px = [dpi](const QRect& r) { return twipsToPixels(r, dpi); };
    Text1->setGeometry(px(l.Text1));
    Combo2->setGeometry(px(l.CategoryChooser));
    Text2->setGeometry(px(l.Text2));
    Text2->setVisible(l.text2Visible);
    TreeView1->setGeometry(px(l.TreeView1));
    TreeView2->setGeometry(px(l.TreeView2));
    Label1->move(twipsToPixels(l.Label1, dpi));
    Label3->move(twipsToPixels(l.Label3, dpi));
    // Labels take the size of their text in the font they have now (a larger font after Apply).
    Label1->resize(Label1->sizeHint());
    Label3->resize(Label3->sizeHint());
    Label1->setVisible(in.filesShown);
    Label3->setVisible(in.linksShown);
    asxToolbar2->move(twipsToPixels(l.asxToolbar2, dpi));
    asxToolbar3->move(twipsToPixels(l.asxToolbar3, dpi));
    asxToolbar2->resize(asxToolbar2->sizeHint());
    asxToolbar3->resize(asxToolbar3->sizeHint());
    asxToolbar2->setVisible(in.filesShown);
    asxToolbar3->setVisible(in.linksShown);
    const QPoint p1 = twipsToPixels(l.Line3.p1(), dpi), p2 = twipsToPixels(l.Line3.p2(), dpi);
    Line3->setGeometry(p1.x(), p1.y() - 1, qMax(0, p2.x() - p1.x()), 3);
    Line3->setVisible(l.line3Visible);
    if (in.pictureShown) {
        Image1->setGeometry(px(l.Image1));
        Image1->setVisible(l.image1Visible);
    }
    if (l.PictureAspectRatio) PictureAspectRatio = *l.PictureAspectRatio;
}

void Orvanes::showPicture(const QPixmap& picture) {
    picture_ = picture;
    Image1->setPixmap(picture);
    Image1->setVisible(!picture.isNull());
    layoutEditor();
}

void Orvanes::hidePicture() {
    Image1->hide();
    layoutEditor();
}

void Orvanes::resizeEvent(QResizeEvent*) {
    Frame1->setGeometry(rect());
    layoutEditor();
}

// ---- Appearance ---------------------------------------------------------------------------

void Orvanes::setLook(const Look& look) {
    look_ = look;
    Text1->setFont(look.titleFont);
    setColours(Text1, look.titleText, look.titleBack);
    Text2->setFont(look.bodyFont);
    useAppearanceColours();
    for (QWidget* l : std::initializer_list<QWidget*>{Label1, Label3}) {
        QFont f = look.bodyFont;
        f.setPointSize(l->font().pointSize());
        l->setFont(f);
    }
    TreeView1->setFont(look.listFont);
    TreeView2->setFont(look.listFont);
    layoutEditor();
    markHits();  // in the colours of the new look
}

void Orvanes::setBodyPalette(const QColor& text, const QColor& back) {
    setColours(Text2, text, back);
    setColours(Frame1, text, back);
    for (QWidget* l : std::initializer_list<QWidget*>{Label1, Label3}) setColours(l, text, back);
}

void Orvanes::useTypingColours() {
    setBodyPalette(look_.typingText, look_.typingBack);
}
void Orvanes::useAppearanceColours() {
    setBodyPalette(look_.bodyText, look_.bodyBack);
}

void Orvanes::changeEvent(QEvent* e) {
    // The desktop's colours changed (a dark theme, say): the colours taken from them follow.
    if (e->type() == QEvent::PaletteChange) emit desktopColoursChanged();
    QWidget::changeEvent(e);
}

void Orvanes::setFileReadOnly(bool readOnly, const QString& why) {
    fileReadOnly_ = readOnly;
    readOnlyWhy_ = why;
    setTakesText(hasNote_);
}

}  // namespace kavrix
