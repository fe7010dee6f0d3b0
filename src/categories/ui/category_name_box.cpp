#include "category_name_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

#include "categories/category_file.h"

namespace kavrix {

CategoryNameBox::CategoryNameBox(QWidget* parent) : QLineEdit(parent) {
    // No name of more characters fits; the byte rule below does the rest.
    setMaxLength(CategoryNameLimit);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (categoryNameLength(t) <= CategoryNameLimit) before_ = t;
    });
    connect(this, &QLineEdit::textEdited, this, &CategoryNameBox::edited);
}

QString CategoryNameBox::limitText() {
    return tr("A category name holds at most %1 bytes: the text that did not fit was left out.")
        .arg(CategoryNameLimit);
}

void CategoryNameBox::tell() {
    QApplication::beep();
    const QString text = limitText();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), text, this);
    emit limitReached(text);
}

void CategoryNameBox::keyPressEvent(QKeyEvent* e) {
    // A key that would type past the limit is refused before the box takes it, so the box's
    // own undo keeps what was typed before.
    const QString typed = e->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (printable && !isReadOnly()) {
        QString now = text();
        if (hasSelectedText())
            now.replace(selectionStart(), selectedText().size(), typed);
        else
            now.insert(cursorPosition(), typed);
        if (categoryNameLength(now) > CategoryNameLimit) {
            tell();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void CategoryNameBox::edited(const QString& now) {
    bool cut = false;
    const QString held = holdCategoryName(before_, now, &cut);
    if (!cut) return;
    const int cursor = qMin<int>(cursorPosition(), int(held.size()));
    setText(held);
    setCursorPosition(cursor);
    tell();
}

}  // namespace kavrix
