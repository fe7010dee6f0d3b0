#include "status_panels.h"
#include <cmath>

#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <cmath>
#include <vector>

#include "app/panes/layout_rules.h"

namespace kavrix {

namespace {
// The status bar's panels in order, with their share of its width. "Category" names the
// shown note's category.
struct StatusPanel {
    const char* key;
    double share;
};
constexpr StatusPanel PanelShares[] = {
    {"Notes", 0.42}, {"Records", 0.16}, {"Category", 0.14}, {"Date", 0.15}, {"Time", 0.13}};

// `text` with each digit drawn as the font's widest: as wide as any count in its place.
QString widestDigits(QString text, const QFontMetrics& fm) {
    QChar widest = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c)
        if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(widest))
            widest = QLatin1Char(c);
    for (QChar& c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) c = widest;
    return text;
}
}  // namespace

StatusPanels::StatusPanels(QStatusBar* bar) : QObject(bar), bar_(bar) {
    bar_->setObjectName(QStringLiteral("StatusBar1"));
    bar_->setSizeGripEnabled(true);
    for (const StatusPanel& p : PanelShares) {
        auto* l = new QLabel(bar_);
        l->setObjectName(QStringLiteral("Panel") + QLatin1String(p.key));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        l->setTextFormat(Qt::PlainText);
        l->setMinimumWidth(0);
        bar_->addWidget(l);
        panels_.insert(QLatin1String(p.key), l);
    }
    panels_[QStringLiteral("Category")]->setAccessibleName(tr("Category"));
    // The date and time panels keep themselves current.
    auto tick = [this] {
        const QLocale loc;
        setPanelText(QStringLiteral("Date"),
                     loc.toString(QDate::currentDate(), QLocale::ShortFormat));
        setPanelText(QStringLiteral("Time"),
                     loc.toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    tick();
    auto* clock = new QTimer(this);
    clock->setInterval(1000);
    connect(clock, &QTimer::timeout, this, tick);
    clock->start();
    width_ = bar->width();
    resizeStatusPanels();
}

void StatusPanels::fitTo(int width) {
    width_ = width;
    resizeStatusPanels();
}

int StatusPanels::barRoom() const {
    const int spacing = 6;
    const int grip = bar_->isSizeGripEnabled() ? 18 : 0;
    return grip + spacing * int(std::size(PanelShares)) + 4;
}

int StatusPanels::wholeWidth(const QString& notesText) const {
    // Each panel takes its share of the room: the room must be wide enough for the panel
    // whose text needs the most for its share, and for all texts together.
    double room = 0;
    int sum = 0;
    for (const StatusPanel& p : PanelShares) {
        const QLabel* l = panels_.value(QLatin1String(p.key));
        const QString key = QLatin1String(p.key);
        const QString text = key == QLatin1String("Notes")
                                 ? widestDigits(notesText, l->fontMetrics())
                                 : panelTexts_.value(key);
        const int need = 8 + 2 * l->frameWidth() + 4 + l->fontMetrics().horizontalAdvance(text) + 2;
        sum += need;
        room = std::max(room, need / p.share);
    }
    return barRoom() + int(std::ceil(std::max(room, double(sum))));
}

void StatusPanels::resizeStatusPanels() {
    // Each panel keeps a width its text needs at least (the clock panels all of it); the
    // panels together never take more than the bar has, and a text too long for its panel is
    // cut with an ellipsis (the whole text in its tool tip).
    const int available = width_ - barRoom();
    std::vector<double> shares;
    std::vector<int> minimums;
    for (const StatusPanel& p : PanelShares) {
        QLabel* l = panels_[QLatin1String(p.key)];
        const QFontMetrics fm = l->fontMetrics();
        const int frame = 8 + 2 * l->frameWidth() + 4;
        const QString key = QLatin1String(p.key);
        const int text = fm.horizontalAdvance(panelTexts_.value(key)) + 2;
        int minimum = frame + text;  // the clock panels and the count show whole
        if (key == QLatin1String("Notes"))
            minimum = frame + fm.horizontalAdvance(QStringLiteral("Mmmmmmmmmm"));
        else if (key == QLatin1String("Category"))
            minimum = frame + qMin(text, fm.horizontalAdvance(QStringLiteral("Mmmmm")));
        shares.push_back(p.share);
        minimums.push_back(minimum);
    }
    const std::vector<int> widths = fitStatusPanels(available, shares, minimums);
    for (size_t i = 0; i < widths.size(); ++i) {
        const QString key = QLatin1String(PanelShares[i].key);
        QLabel* l = panels_[key];
        l->setFixedWidth(widths[i]);
        showPanelText(key);
    }
}

void StatusPanels::showPanelText(const QString& key) {
    QLabel* l = panels_.value(key);
    if (!l) return;
    const QString text = panelTexts_.value(key);
    const int room = l->width() - 2 * l->frameWidth() - 8;
    const QString shown = l->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, room));
    l->setText(shown);
    l->setToolTip(shown == text ? QString() : text);
}

void StatusPanels::setPanelText(const QString& key, const QString& text) {
    if (!panels_.contains(key)) return;
    const bool refit = key != QLatin1String("Notes") && key != QLatin1String("Time") &&
                       panelTexts_.value(key).size() != text.size();
    panelTexts_.insert(key, text);
    if (refit)
        resizeStatusPanels();  // a longer count or category may need a wider panel
    else
        showPanelText(key);
}

QString StatusPanels::panelText(const QString& key) const {
    return panelTexts_.value(key);
}

}  // namespace kavrix
