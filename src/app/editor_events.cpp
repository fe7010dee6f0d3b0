/*
 * Hooks the title line, the body box and Text4 of the main window. It records which field has
 * focus, marks the note dirty on edits and shows counters. It also trims any insertion that takes
 * the title past TitleWidth UTF-8 bytes or the body past BodyWidth by storedLength. The title is
 * trimmed in textEdited, using the texts textChanged recorded. The body uses the position and
 * length that contentsChange recorded before textChanged.
 */
#include "editor_events.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QTextBlock>
#include <QTextCursor>

#include "app/appearance.h"
#include "app/main_window.h"
#include "app/notes.h"
#include "app/panes.h"
#include "store/app_state.h"
#include "store/codec.h"
#include "store/note_record.h"

namespace kavrix {

namespace {
// Counts UTF-8 bytes rather than QChars: "é" counts two.
int utf8Length(const QString& s) { return int(s.toUtf8().size()); }

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
           key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

// The longest prefix of `s` that takes at most `bytes` bytes in UTF-8 (never half a character).
QString cutToBytes(const QString& s, int bytes) {
    if (bytes <= 0) return {};
    return QString::fromUtf8(cutUtf8(s.toUtf8(), bytes));
}
}  // namespace

EditorEvents::EditorEvents(MDIForm1* w) : QObject(w), w_(w) {
    Orvanes* o = w->orvanes;
    // The viewport is filtered too, because mouse events on a QPlainTextEdit go to its viewport.
    for (QObject* obj : std::initializer_list<QObject*>{o->Text1, o->Text2, o->Text2->viewport(),
                                                        w->Text4})
        obj->installEventFilter(this);

    connect(o->Text1, &QLineEdit::textChanged, this, [this](const QString& t) {
        state().NoteDirty = 1;
        ShowCounter(utf8Length(t), TitleWidth);
        // Two texts are kept so titleEdited can find the text before an edit, whichever signal ran
        // first.
        prevTitle_ = lastTitle_;
        lastTitle_ = t;
    });
    // Typing and pasting stop at the title's 60 bytes.
    connect(o->Text1, &QLineEdit::textEdited, this, [this](const QString& t) { titleEdited(t); });
    connect(o->Text2->document(), &QTextDocument::contentsChange, this,
            [this](int pos, int, int added) {
                // Read by bodyChanged when the textChanged that follows arrives.
                changePos_ = pos;
                changeAdded_ = added;
            });
    connect(o->Text2, &QPlainTextEdit::textChanged, this, [this] { bodyChanged(); });
}

void EditorEvents::titleEdited(const QString& now) {
    QLineEdit* t1 = w_->orvanes->Text1;
    // textChanged may already have recorded the new text; the one before it is then the old.
    const QString before = lastTitle_ == now ? prevTitle_ : lastTitle_;
    const int limit = TitleWidth;
    // Only growth past the limit is trimmed; a title already over it that did not grow stays.
    if (utf8Length(now) <= limit || utf8Length(now) <= utf8Length(before)) return;
    // Keep what was there and as much of the inserted text as fits.
    int prefix = 0;
    while (prefix < before.size() && prefix < now.size() && before[prefix] == now[prefix]) ++prefix;
    int suffix = 0;
    // The suffix is limited to what the prefix left, so the two never overlap: before "abc", now
    // "abXbc" gives head "ab", tail "c", inserted "Xb".
    while (suffix < before.size() - prefix && suffix < now.size() - prefix &&
           before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const QString head = now.left(prefix);
    const QString tail = now.right(suffix);
    const QString inserted = now.mid(prefix, now.size() - prefix - suffix);
    // Example: limit 60, head and tail taking 58 bytes, inserted "éé" (4 bytes): only the first
    // "é" is kept.
    const QString kept = cutToBytes(inserted, limit - utf8Length(head) - utf8Length(tail));
    const bool modified = t1->isModified();
    t1->setText(head + kept + tail);
    // setText clears the modified flag, so it is put back as it was.
    t1->setModified(modified);
    t1->setCursorPosition(int(head.size() + kept.size()));
}

void EditorEvents::bodyChanged() {
    // The trim's own insertText fires textChanged again; trimming_ keeps it from re-entering.
    if (trimming_) return;
    QPlainTextEdit* t2 = w_->orvanes->Text2;
    const QString text = t2->toPlainText();
    const int len = storedLength(text);
    // As for the title, only growth by an insertion is trimmed.
    if (len > BodyWidth && len > storedLength(lastBody_) && changeAdded_ > 0) {
        // Remove from the end of the inserted text whatever goes past the body's 12000 bytes.
        const int over = len - BodyWidth;
        const QString inserted = text.mid(changePos_, changeAdded_);
        const int keepBytes = storedLength(inserted) - over;
        QString kept = keepBytes > 0 ? cutToBytes(inserted, keepBytes) : QString();
        while (!kept.isEmpty() && storedLength(kept) > keepBytes) kept.chop(1);
        trimming_ = true;
        QTextCursor c(t2->document());
        c.setPosition(changePos_);
        // Selects exactly the inserted range, which insertText then replaces by what is kept.
        c.setPosition(changePos_ + changeAdded_, QTextCursor::KeepAnchor);
        c.insertText(kept);
        t2->setTextCursor(c);
        trimming_ = false;
    }
    // Recorded after any trim, so the next comparison starts from what the box holds.
    lastBody_ = t2->toPlainText();
    state().NoteDirty = 1;
    ShowCounter(storedLength(lastBody_), BodyWidth);
}

bool EditorEvents::eventFilter(QObject* o, QEvent* e) {
    Orvanes* ed = w_->orvanes;
    AppState& s = state();
    const bool isText2 = o == ed->Text2 || o == ed->Text2->viewport();
    switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            // The field numbers are 1 for the title, 2 for the body and 4 for Text4.
            if (o == ed->Text1) s.FocusField = 1;
            else if (isText2) s.FocusField = 2;
            else if (o == w_->Text4) s.FocusField = 4;
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // A modifier on its own or a menu key (Alt+letter) edits nothing.
            const bool editing = !isModifierKey(k->key()) && !(k->modifiers() & Qt::AltModifier);
            if (o == ed->Text1) {
                if (editing) s.NoteDirty = 1;
                // Tab moves to the body instead of staying in the title, and the event is
                // consumed.
                if (k->key() == Qt::Key_Tab && ed->Text2->isVisible()) {
                    ed->Text2->setFocus(Qt::TabFocusReason);
                    return true;
                }
            } else if (o == ed->Text2) {
                if (editing) s.NoteDirty = 1;
                // Only a key that produces text switches the body to the typing colours.
                if (!k->text().isEmpty()) setBodyColours(ed, BodyColours::Typing);
            }
            break;
        }
        case QEvent::KeyRelease:
            if (o == ed->Text1) ShowCounter(utf8Length(ed->Text1->text()) - 1, TitleWidth);
            else if (o == ed->Text2) ShowCounter(storedLength(ed->Text2->toPlainText()), BodyWidth);
            break;
        case QEvent::MouseButtonDblClick:
            if (isText2) {
                // After the box has selected the word, put it on the clipboard.
                QMetaObject::invokeMethod(
                    this,
                    [ed] {
                        // The lambda runs once the double-click has been handled, and only the
                        // trimmed selected text is copied.
                        const QString word = ed->Text2->textCursor().selectedText().trimmed();
                        QGuiApplication::clipboard()->setText(word);
                    },
                    Qt::QueuedConnection);
            }
            break;
        default: break;
    }
    // Every other event goes on to the widget; only the Tab above is consumed.
    return QObject::eventFilter(o, e);
}

}  // namespace kavrix
