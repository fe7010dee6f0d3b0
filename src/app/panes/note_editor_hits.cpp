// The editor pane's marks of a search's hits: the body's through extra selections, the
// title's as text formats of the line edit's layout. Neither touches the text, its undo or
// its modified flag.

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <QTextCursor>

#include "app/panes/panes.h"

namespace kavrix {

namespace {

// Every hit in the box's highlight colour let through at 40% over its background, with the
// box's own text colour; the current one as a selection is drawn. Both pairs read as well in
// a dark palette as in a light one.
QTextCharFormat hitFormat(const QWidget* box, bool current) {
    const QPalette& p = box->palette();
    QTextCharFormat f;
    if (current) {
        f.setBackground(p.color(QPalette::Highlight));
        f.setForeground(p.color(QPalette::HighlightedText));
        return f;
    }
    const QColor h = p.color(QPalette::Highlight), b = p.color(QPalette::Base);
    const auto mix = [](int high, int base) { return (high * 2 + base * 3) / 5; };
    f.setBackground(
        QColor(mix(h.red(), b.red()), mix(h.green(), b.green()), mix(h.blue(), b.blue())));
    return f;
}

// A line edit draws the formats an input method gives, at positions counted from its cursor;
// an event without text to insert only sets them.
void setLineFormats(QLineEdit* box, const QList<TextHit>& hits, int current) {
    QList<QInputMethodEvent::Attribute> formats;
    for (int i = 0; i < hits.size(); ++i)
        formats.append({QInputMethodEvent::TextFormat, hits[i].start - box->cursorPosition(),
                        hits[i].length, hitFormat(box, i == current)});
    QInputMethodEvent marks(QString(), formats);
    QCoreApplication::sendEvent(box, &marks);
}

}  // namespace

void NoteEditorPane::wireHits() {
    // Marks at places of a text that changed would mark something else.
    connect(titleEdit, &QLineEdit::textChanged, this, &NoteEditorPane::clearHits);
    connect(bodyEdit, &QPlainTextEdit::textChanged, this, &NoteEditorPane::clearHits);
}

void NoteEditorPane::showHits(const QList<TextHit>& titleHits, const QList<TextHit>& bodyHits) {
    titleHits_ = titleHits;
    bodyHits_ = bodyHits;
    currentHit_ = -1;
    markHits();
}

void NoteEditorPane::clearHits() {
    if (titleHits_.isEmpty() && bodyHits_.isEmpty() && currentHit_ < 0) return;
    titleHits_.clear();
    bodyHits_.clear();
    currentHit_ = -1;
    markHits();
}

void NoteEditorPane::markHits() {
    const int titleCount = int(titleHits_.size());
    setLineFormats(titleEdit, titleHits_, currentHit_);
    QList<QTextEdit::ExtraSelection> marks;
    for (int i = 0; i < bodyHits_.size(); ++i) {
        QTextCursor c(bodyEdit->document());
        c.setPosition(bodyHits_[i].start);
        c.setPosition(bodyHits_[i].end(), QTextCursor::KeepAnchor);
        marks.append({c, hitFormat(bodyEdit, i + titleCount == currentHit_)});
    }
    bodyEdit->setExtraSelections(marks);
}

void NoteEditorPane::goToHit(int index) {
    const int titleCount = int(titleHits_.size());
    currentHit_ = index >= 0 && index < hitCount() ? index : -1;
    if (currentHit_ < 0) {
        markHits();
        return;
    }
    // The body shows the hit, or its first hit while the current one is in the title.
    const int inBody = currentHit_ - titleCount;
    if (inBody < 0) {
        titleEdit->setCursorPosition(titleHits_[currentHit_].end());
        titleEdit->setCursorPosition(titleHits_[currentHit_].start);
    }
    if (!bodyHits_.isEmpty()) {
        const TextHit& h = bodyHits_[qMax(inBody, 0)];
        QTextCursor c(bodyEdit->document());
        c.setPosition(h.start);
        if (inBody >= 0) c.setPosition(h.end(), QTextCursor::KeepAnchor);
        bodyEdit->setTextCursor(c);
        bodyEdit->ensureCursorVisible();
    }
    markHits();
}

}  // namespace kavrix
