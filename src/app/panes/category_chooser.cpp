#include "app/panes/category_chooser.h"

#include <QSignalBlocker>

#include "categories/category_file.h"

namespace kavrix {

CategoryChooser::CategoryChooser(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    // The popup shows whole names however narrow the box is.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString picked = itemData(index).toString();
        if (picked == shown_) return;
        // The box goes on showing the note's category until the owner says it changed.
        const QString before = shown_;
        showCategory(before);
        emit chosen(picked);
    });
}

void CategoryChooser::setChoices(const QStringList& names) {
    // "All Records" heads the list as the entry that lists every note: it is no category.
    choices_.clear();
    for (const QString& name : names)
        if (!isAllRecords(name)) choices_ << name;
    fill();
}

void CategoryChooser::showCategory(const QString& category) {
    shown_ = category;
    // Showing another note mostly moves the choice within the same list: the list is built
    // again only when the note's category is missing from it or an extra entry must go.
    const int at = findData(category);
    if (count() == choices_.size() && at >= 0) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(at);
        showTip();
        return;
    }
    fill();
}

void CategoryChooser::showTip() {
    setToolTip(shown_.isEmpty() ? tr("Category of this note") : shown_);
}

void CategoryChooser::fill() {
    const QSignalBlocker quiet(this);
    clear();
    if (!choices_.contains(shown_)) addItem(shown_, shown_);
    for (const QString& name : choices_) addItem(name, name);
    setCurrentIndex(findData(shown_));
    showTip();
}

}  // namespace kavrix
