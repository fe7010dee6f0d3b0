/*
 * Shows a toolbar of notices with one row per key. tell makes a row for a new key, or rewrites the
 * row already held in rows_, and then shows the bar. withdraw removes a key's row and hides the
 * bar once rows_ is empty. Each row built by makeRow has an icon, wrapping plain text, an action
 * button that may be hidden and a close button. A click on the action withdraws the row and then
 * emits actionRequested with its key, while the close button only withdraws. The bar, its row box
 * and every button and the text label are set to take no focus.
 */
#include "notice_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavrix {

NoticeBar::NoticeBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("NoticeBar"));
    setWindowTitle(tr("Notices"));
    setMovable(false);
    setFloatable(false);
    setFocusPolicy(Qt::NoFocus);
    // Not one of the bars the user switches on and off.
    toggleViewAction()->setVisible(false);
    rowsBox_ = new QWidget(this);
    rowsBox_->setFocusPolicy(Qt::NoFocus);
    rowsBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rowsLayout_ = new QVBoxLayout(rowsBox_);
    rowsLayout_->setContentsMargins(4, 2, 4, 2);
    rowsLayout_->setSpacing(2);
    addWidget(rowsBox_);
    hide();
}

NoticeBar::Row NoticeBar::makeRow(const QString& key) {
    auto* box = new QFrame(rowsBox_);
    box->setFrameShape(QFrame::StyledPanel);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    // The row takes the tool-tip colours of the palette, set on both its background and its text.
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    box->setPalette(p);
    auto* lay = new QHBoxLayout(box);
    lay->setContentsMargins(6, 3, 3, 3);
    auto* icon = new QLabel(box);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(box);
    text->setObjectName(QStringLiteral("NoticeText"));
    text->setWordWrap(true);
    // Plain text: notice text is shown as given, never read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setFocusPolicy(Qt::NoFocus);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* action = new QPushButton(box);
    action->setObjectName(QStringLiteral("NoticeAction"));
    action->setFocusPolicy(Qt::NoFocus);
    action->setAutoDefault(false);
    auto* close = new QToolButton(box);
    close->setObjectName(QStringLiteral("NoticeClose"));
    close->setFocusPolicy(Qt::NoFocus);
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(tr("Close this notice"));
    lay->addWidget(icon);
    lay->addWidget(text, 1);
    lay->addWidget(action, 0, Qt::AlignTop);
    lay->addWidget(close, 0, Qt::AlignTop);
    connect(action, &QPushButton::clicked, this, [this, key] {
        // The row is withdrawn before the signal. A handler that tells the same key again
        // therefore gets a new row.
        withdraw(key);
        emit actionRequested(key);
    });
    connect(close, &QToolButton::clicked, this, [this, key] { withdraw(key); });
    rowsLayout_->addWidget(box);
    return {box, text, action};
}

void NoticeBar::tell(const QString& key, const QString& text, const QString& action) {
    auto it = rows_.find(key);
    // A new key gets a new row. A known key keeps its widgets and has only its text and button
    // changed.
    if (it == rows_.end()) it = rows_.insert(key, makeRow(key));
    it->text->setText(text);
    it->action->setText(action);
    // An empty action text hides the button, leaving only the close button.
    it->action->setVisible(!action.isEmpty());
    show();
}

void NoticeBar::withdraw(const QString& key) {
    const auto it = rows_.find(key);
    if (it == rows_.end()) return;
    // Deleted later: the click that took it away may still be running in its button.
    it->box->hide();
    it->box->deleteLater();
    rows_.erase(it);
    // The bar hides once its last row is gone, and tell shows it again.
    if (rows_.isEmpty()) hide();
}

QString NoticeBar::textOf(const QString& key) const {
    const auto it = rows_.find(key);
    // An unknown key gives an empty string.
    return it == rows_.end() ? QString() : it->text->text();
}

}  // namespace kavrix
