// The note editor pane: title and body boxes with their length limits and counter, the
// picture preview and the layout (the trees: note_editor_trees.cpp; the hits:
// note_editor_hits.cpp).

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
    QT_TRANSLATE_NOOP("kavrix::NoteEditorPane", "There is no note to type into. Add a note first.");
const char* const TitleCutText =
    QT_TRANSLATE_NOOP("kavrix::NoteEditorPane",
                      "The title holds at most 60 bytes: the text that did not fit was left out.");
const char* const BodyCutText = QT_TRANSLATE_NOOP(
    "kavrix::NoteEditorPane",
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

}  // namespace

NoteEditorPane::NoteEditorPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Orvanes"));
    editorFrame = new QFrame(this);
    editorFrame->setObjectName(QStringLiteral("Frame1"));
    editorFrame->setAutoFillBackground(true);
    titleEdit = new QLineEdit(editorFrame);
    titleEdit->setObjectName(QStringLiteral("Text1"));
    categoryChooser = new CategoryChooser(editorFrame);
    categoryChooser->setObjectName(QStringLiteral("Combo2"));
    categoryChooser->setEnabled(false);
    connect(categoryChooser, &CategoryChooser::chosen, this, &NoteEditorPane::categoryChosen);
    bodyEdit = new QPlainTextEdit(editorFrame);
    bodyEdit->setObjectName(QStringLiteral("Text2"));
    // Title, body, then the note's category.
    setTabOrder(bodyEdit, categoryChooser);
    bodyEdit->setToolTip(tr("Double-click on a word to copy"));
    bodyEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pictureLabel = new QLabel(editorFrame);
    pictureLabel->setObjectName(QStringLiteral("Image1"));
    pictureLabel->setScaledContents(true);
    pictureLabel->hide();
    filesTree = new QTreeWidget(editorFrame);
    filesTree->setObjectName(QStringLiteral("TreeView1"));
    linksTree = new QTreeWidget(editorFrame);
    linksTree->setObjectName(QStringLiteral("TreeView2"));
    // Names for screen readers.
    titleEdit->setAccessibleName(tr("Title"));
    bodyEdit->setAccessibleName(tr("Note text"));
    categoryChooser->setAccessibleName(tr("Category"));
    filesTree->setAccessibleName(tr("Files"));
    linksTree->setAccessibleName(tr("Links"));
    for (QTreeWidget* t : {filesTree, linksTree}) {
        t->setHeaderHidden(true);
        t->setRootIsDecorated(false);
        t->hide();
    }
    filesLabel = new QLabel(tr("Files"), editorFrame);
    filesLabel->setObjectName(QStringLiteral("Label1"));
    linksLabel = new QLabel(tr("Links"), editorFrame);
    linksLabel->setObjectName(QStringLiteral("Label3"));
    filesToolbar = new QToolBar(editorFrame);
    filesToolbar->setObjectName(QStringLiteral("asxToolbar2"));
    linksToolbar = new QToolBar(editorFrame);
    linksToolbar->setObjectName(QStringLiteral("asxToolbar3"));
    treeLine = new QFrame(editorFrame);
    treeLine->setObjectName(QStringLiteral("Line3"));
    treeLine->setFrameShape(QFrame::HLine);
    treeLine->setFrameShadow(QFrame::Sunken);
    for (QWidget* w : std::initializer_list<QWidget*>{filesLabel, linksLabel, filesToolbar,
                                                      linksToolbar, treeLine})
        w->hide();
    buildToolbars();
    wireTree(filesTree, &pressedFile_, true);
    wireTree(linksTree, &pressedLink_, false);

    for (QObject* obj : std::initializer_list<QObject*>{editorFrame, pictureLabel, titleEdit,
                                                        bodyEdit, bodyEdit->viewport()})
        obj->installEventFilter(this);

    connect(titleEdit, &QLineEdit::textChanged, this, [this] {
        // The text the box holds now, not the one the signal was sent for: a change held back
        // while it was being made has already replaced that one.
        prevTitle_ = lastTitle_;
        lastTitle_ = titleEdit->text();
        reportCount(titleLength(lastTitle_), TitleWidth);
    });
    // Only the user's own typing and pasting count as edits; they stop at the title's 60 bytes.
    connect(titleEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        titleTyped(t);
        reportEdit();
    });
    connect(bodyEdit, &QPlainTextEdit::textChanged, this, [this] { bodyChanged(); });
    wireHits();
}

// ---- The note -----------------------------------------------------------------------------

void NoteEditorPane::showNote(const QString& title, const QString& body) {
    setTakesText(true);
    loading_ = true;
    titleEdit->setText(title + QLatin1Char(' '));
    titleEdit->setModified(false);
    titleEdit->setCursorPosition(0);
    bodyEdit->setPlainText(body);
    bodyEdited_ = false;
    loading_ = false;
    rememberShownTexts();
}

void NoteEditorPane::markSaved() {
    titleEdit->setModified(false);
    bodyEdited_ = false;
    rememberShownTexts();
}

void NoteEditorPane::rememberShownTexts() {
    hasShownTexts_ = true;
    shownTitle_ = titleEdit->text();
    shownBody_ = bodyEdit->toPlainText();
}

void NoteEditorPane::reportEdit() {
    if (hasShownTexts_ && titleEdit->text() == shownTitle_ &&
        bodyEdit->toPlainText() == shownBody_) {
        titleEdit->setModified(false);
        bodyEdited_ = false;
        emit editsUndone();
        return;
    }
    emit edited();
}

void NoteEditorPane::restoreEdits(const QString& title, const QString& body, bool titleEdited,
                                  bool bodyEdited) {
    if (!takesText()) return;
    loading_ = true;
    titleEdit->setText(title);
    titleEdit->setModified(titleEdited);
    bodyEdit->setPlainText(body);
    bodyEdited_ = bodyEdited;
    loading_ = false;
    // Edits kept from an earlier run: the note as stored is not what the boxes showed.
    hasShownTexts_ = false;
    if (bodyEdited) useTypingColours();
    emit edited();
}

void NoteEditorPane::showBlankNote() {
    filesTree->hide();
    linksTree->hide();
    pictureLabel->hide();
    bodyEdit->show();
    layoutEditor();
    setTakesText(true);
    loading_ = true;
    titleEdit->clear();
    titleEdit->setModified(false);
    bodyEdit->clear();
    bodyEdited_ = false;
    loading_ = false;
    rememberShownTexts();
    useTypingColours();
    titleEdit->setFocus();
}

void NoteEditorPane::showNoNote() {
    // Whatever the boxes took now would belong to no note and be lost.
    setTakesText(false);
    loading_ = true;
    titleEdit->clear();
    titleEdit->setModified(false);
    bodyEdit->clear();
    bodyEdited_ = false;
    loading_ = false;
    filesTree->hide();
    linksTree->hide();
    pictureLabel->hide();
    layoutEditor();
    emit statusText(whyNoText());
}

void NoteEditorPane::setTakesText(bool on) {
    hasNote_ = on;
    titleEdit->setReadOnly(!takesText());
    bodyEdit->setReadOnly(!takesText());
    categoryChooser->setEnabled(takesText());
    cutNotice_.clear();
}

void NoteEditorPane::setCategoryChoices(const QStringList& names) {
    categoryChooser->setChoices(names);
}

void NoteEditorPane::showCategory(const QString& category) {
    categoryChooser->showCategory(category);
}

QString NoteEditorPane::shownCategory() const {
    return categoryChooser->shownCategory();
}

QString NoteEditorPane::whyNoText() const {
    return fileReadOnly_ ? readOnlyWhy_ : tr(NoNoteText);
}

void NoteEditorPane::reportCount(int used, int limit) {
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

QString NoteEditorPane::selectedText(EditorField field) const {
    switch (field) {
        case TitleField:
            return titleEdit->selectedText();
        case BodyField: {
            QString text = bodyEdit->textCursor().selectedText();
            text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            return text;
        }
        default:
            return {};
    }
}

void NoteEditorPane::insertText(EditorField field, const QString& text) {
    if (field != TitleField && field != BodyField) return;
    if (!takesText()) {
        emit statusText(whyNoText());
        return;
    }
    if (field == TitleField) {
        // The line edit reports the insertion as an edit: titleTyped keeps it to one line
        // and within the limit.
        titleEdit->insert(text);
        titleEdit->setModified(true);
        reportCount(titleLength(titleEdit->text()) - 1, TitleWidth);
        reportEdit();
    } else {
        bodyEdit->insertPlainText(text);
        reportCount(bodyLength(bodyEdit->toPlainText()), BodyWidth);
    }
}

void NoteEditorPane::titleTyped(const QString& now) {
    // textChanged may already have recorded the new text; the one before it is then the old.
    const QString before = lastTitle_ == now ? prevTitle_ : lastTitle_;
    // Line breaks become blanks; of the inserted text, as much as fits in 60 bytes stays.
    const HeldText held = holdTitle(before, titleOnOneLine(now), TitleWidth);
    cutNotice_ = held.cut ? tr(TitleCutText) : QString();
    if (held.cut) QApplication::beep();
    if (held.text == now) return;
    const int cursor = held.cut ? int(held.from + held.kept.size())
                                : int(titleOnOneLine(now.left(titleEdit->cursorPosition())).size());
    const bool modified = titleEdit->isModified();
    titleEdit->setText(held.text);
    titleEdit->setModified(modified);
    titleEdit->setCursorPosition(cursor);
}

bool NoteEditorPane::refuseTitleKey(const QKeyEvent* k) {
    const QString typed = k->text();
    if (typed.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    for (const QChar c : typed)
        if (!c.isPrint() && !c.isSurrogate()) return false;
    QString now = titleEdit->text();
    if (titleEdit->hasSelectedText())
        now.replace(titleEdit->selectionStart(), titleEdit->selectionLength(), typed);
    else
        now.insert(titleEdit->cursorPosition(), typed);
    if (!holdTitle(titleOnOneLine(titleEdit->text()), titleOnOneLine(now), TitleWidth).cut)
        return false;
    QApplication::beep();
    cutNotice_ = tr(TitleCutText);
    emit statusText(cutNotice_);
    return true;
}

void NoteEditorPane::bodyChanged() {
    if (trimming_) return;
    QString text = bodyEdit->toPlainText();
    if (!loading_) {
        // Compared with the text before the change (not with the document's own change
        // report, which is off for a paste into an empty box), so a paste of any size from
        // any starting text keeps the body within its 12000 bytes.
        const HeldText held = holdToLimit(lastBody_, text, BodyWidth, bodyLength);
        cutNotice_ = held.cut ? tr(BodyCutText) : QString();
        if (held.cut) {
            trimming_ = true;
            QTextCursor c(bodyEdit->document());
            // One undo takes back the paste and its cut together.
            c.joinPreviousEditBlock();
            c.setPosition(held.from);
            c.setPosition(held.to, QTextCursor::KeepAnchor);
            c.insertText(held.kept);
            c.endEditBlock();
            bodyEdit->setTextCursor(c);
            trimming_ = false;
            text = bodyEdit->toPlainText();
        }
    }
    lastBody_ = text;
    reportCount(bodyLength(lastBody_), BodyWidth);
    if (loading_) return;
    bodyEdited_ = true;
    reportEdit();
}

bool NoteEditorPane::eventFilter(QObject* o, QEvent* e) {
    const bool isBody = o == bodyEdit || o == bodyEdit->viewport();
    switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            if (e->type() == QEvent::MouseButtonPress && (o == titleEdit || isBody) && !takesText())
                emit statusText(whyNoText());
            if (o == titleEdit)
                emit fieldFocused(TitleField);
            else if (isBody)
                emit fieldFocused(BodyField);
            else if ((o == editorFrame || o == pictureLabel) &&
                     e->type() == QEvent::MouseButtonPress && bodyEdit->isHidden() && takesText()) {
                // A click on the frame or the picture brings back a hidden body box.
                bodyEdit->setPlainText(QStringLiteral(" "));
                bodyEdit->show();
                layoutEditor();
                bodyEdit->setFocus();
            }
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((o == filesTree || o == linksTree) &&
                (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                openChosen(o == filesTree);
                return true;
            }
            if (o == titleEdit && k->key() == Qt::Key_Tab && bodyEdit->isVisible()) {
                bodyEdit->setFocus(Qt::TabFocusReason);
                return true;
            }
            // Tab types a tab in the body, as in a text editor; Ctrl+Tab and Ctrl+Shift+Tab
            // move the focus on and back.
            if (o == bodyEdit && (k->modifiers() & Qt::ControlModifier) &&
                (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)) {
                focusNextPrevChild(k->key() == Qt::Key_Tab &&
                                   !(k->modifiers() & Qt::ShiftModifier));
                return true;
            }
            // A modifier on its own or a menu key (Alt+letter) types nothing.
            const bool typing = !isModifierKey(k->key()) && !(k->modifiers() & Qt::AltModifier);
            // A key that would type past the title's limit is refused before the box takes it
            // (the box's own undo keeps what was typed before).
            if (o == titleEdit && typing && takesText() && refuseTitleKey(k)) return true;
            if ((o == titleEdit || o == bodyEdit) && typing && !k->text().isEmpty()) {
                if (!takesText()) {
                    if (!k->matches(QKeySequence::Copy)) emit statusText(whyNoText());
                } else if (o == bodyEdit) {
                    useTypingColours();
                }
            }
            break;
        }
        case QEvent::KeyRelease:
            // With no note the boxes keep telling why they take no text, not a count.
            if (!takesText()) break;
            if (o == titleEdit)
                reportCount(titleLength(titleEdit->text()) - 1, TitleWidth);
            else if (o == bodyEdit)
                reportCount(bodyLength(bodyEdit->toPlainText()), BodyWidth);
            break;
        case QEvent::MouseButtonDblClick:
            if (isBody) {
                // After the box has selected the word, put it on the clipboard.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        const QString word = bodyEdit->textCursor().selectedText().trimmed();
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

// ---- Picture and layout -------------------------------------------------------------------

void NoteEditorPane::layoutEditor() {
    const double dpi = logicalDpiX();
    EditorInput in;
    in.FW = pixelsToTwips(editorFrame->width(), dpi);
    in.FH = pixelsToTwips(editorFrame->height(), dpi);
    in.filesShown = !filesTree->isHidden();
    in.linksShown = !linksTree->isHidden();
    in.pictureShown = !pictureLabel->isHidden() && !picture_.isNull();
    in.pictureSize = picture_.size();
    in.bodyHasText = !bodyEdit->toPlainText().isEmpty();
    in.filesToolbarWidth = pixelsToTwips(filesToolbar->sizeHint().width(), dpi);
    const EditorLayout l = editorLayout(in);
    auto px = [dpi](const QRect& r) { return twipsToPixels(r, dpi); };
    titleEdit->setGeometry(px(l.titleEdit));
    categoryChooser->setGeometry(px(l.CategoryChooser));
    bodyEdit->setGeometry(px(l.bodyEdit));
    bodyEdit->setVisible(l.bodyVisible);
    filesTree->setGeometry(px(l.filesTree));
    linksTree->setGeometry(px(l.linksTree));
    filesLabel->move(twipsToPixels(l.filesLabel, dpi));
    linksLabel->move(twipsToPixels(l.linksLabel, dpi));
    // Labels take the size of their text in the font they have now (a larger font after Apply).
    filesLabel->resize(filesLabel->sizeHint());
    linksLabel->resize(linksLabel->sizeHint());
    filesLabel->setVisible(in.filesShown);
    linksLabel->setVisible(in.linksShown);
    filesToolbar->move(twipsToPixels(l.filesToolbar, dpi));
    linksToolbar->move(twipsToPixels(l.linksToolbar, dpi));
    filesToolbar->resize(filesToolbar->sizeHint());
    linksToolbar->resize(linksToolbar->sizeHint());
    filesToolbar->setVisible(in.filesShown);
    linksToolbar->setVisible(in.linksShown);
    const QPoint p1 = twipsToPixels(l.treeLine.p1(), dpi), p2 = twipsToPixels(l.treeLine.p2(), dpi);
    treeLine->setGeometry(p1.x(), p1.y() - 1, qMax(0, p2.x() - p1.x()), 3);
    treeLine->setVisible(l.treeLineVisible);
    if (in.pictureShown) {
        pictureLabel->setGeometry(px(l.picture));
        pictureLabel->setVisible(l.pictureVisible);
    }
    if (l.PictureAspectRatio) PictureAspectRatio = *l.PictureAspectRatio;
}

void NoteEditorPane::showPicture(const QPixmap& picture) {
    picture_ = picture;
    pictureLabel->setPixmap(picture);
    pictureLabel->setVisible(!picture.isNull());
    layoutEditor();
}

void NoteEditorPane::hidePicture() {
    pictureLabel->hide();
    layoutEditor();
}

void NoteEditorPane::resizeEvent(QResizeEvent*) {
    editorFrame->setGeometry(rect());
    layoutEditor();
}

// ---- Appearance ---------------------------------------------------------------------------

void NoteEditorPane::setLook(const Look& look) {
    look_ = look;
    titleEdit->setFont(look.titleFont);
    setColours(titleEdit, look.titleText, look.titleBack);
    bodyEdit->setFont(look.bodyFont);
    useAppearanceColours();
    for (QWidget* l : std::initializer_list<QWidget*>{filesLabel, linksLabel}) {
        QFont f = look.bodyFont;
        f.setPointSize(l->font().pointSize());
        l->setFont(f);
    }
    filesTree->setFont(look.listFont);
    linksTree->setFont(look.listFont);
    layoutEditor();
    markHits();  // in the colours of the new look
}

void NoteEditorPane::setBodyPalette(const QColor& text, const QColor& back) {
    setColours(bodyEdit, text, back);
    setColours(editorFrame, text, back);
    for (QWidget* l : std::initializer_list<QWidget*>{filesLabel, linksLabel})
        setColours(l, text, back);
}

void NoteEditorPane::useTypingColours() {
    setBodyPalette(look_.typingText, look_.typingBack);
}
void NoteEditorPane::useAppearanceColours() {
    setBodyPalette(look_.bodyText, look_.bodyBack);
}

void NoteEditorPane::changeEvent(QEvent* e) {
    // The desktop's colours changed (a dark theme, say): the colours taken from them follow.
    if (e->type() == QEvent::PaletteChange) emit desktopColoursChanged();
    QWidget::changeEvent(e);
}

void NoteEditorPane::setFileReadOnly(bool readOnly, const QString& why) {
    fileReadOnly_ = readOnly;
    readOnlyWhy_ = why;
    setTakesText(hasNote_);
}

}  // namespace kavrix
