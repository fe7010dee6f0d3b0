#include "appearance_pane.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include "app/desktop/prompt.h"
#include "app/settings/appearance.h"

namespace kavrix {

namespace {
const char* const FontNames[4] = {"MS Sans Serif", "Arial", "Courier", "Comic Sans MS"};
const int FontSizes[3] = {8, 10, 12};

QRadioButton* radio(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
QLabel* sample(const char* name, QWidget* parent) {
    auto* l = new QLabel(QStringLiteral(" a "), parent);
    l->setObjectName(QLatin1String(name));
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumSize(48, 32);
    return l;
}
// A check box whose text wraps onto further lines in a narrow pane.
class WrappingCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;
    QSize sizeHint() const override {
        const QSize full = QCheckBox::sizeHint();
        return QSize(qMin(full.width(), 240), heightForWidth(qMin(full.width(), 240)));
    }
    QSize minimumSizeHint() const override { return QSize(120, QCheckBox::sizeHint().height()); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const QRect r = textRect(QRect(0, 0, width, 10000));
        const int h = fontMetrics()
                          .boundingRect(QRect(0, 0, qMax(r.width(), 1), 10000), textFlags(), text())
                          .height();
        return qMax(QCheckBox::sizeHint().height(), h + 4);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        opt.rect.setHeight(qMin(opt.rect.height(), QCheckBox::sizeHint().height()));
        p.drawControl(QStyle::CE_CheckBox, opt);
        p.drawText(textRect(rect()), textFlags(), text());
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  private:
    static int textFlags() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }
    QRect textRect(const QRect& whole) const {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = whole;
        const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this) +
                              style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
        return whole.adjusted(indicator, 2, 0, 0);
    }
};

// Checks the button at `index` of the group and unchecks the others (all when index is -1).
template <size_t N>
void selectOnly(QRadioButton* const (&group)[N], int index) {
    for (size_t i = 0; i < N; ++i) {
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(int(i) == index);
        group[i]->setAutoExclusive(true);
    }
}
void setSampleColours(QLabel* l, const QColor& text, const QColor& back) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, back);
    l->setPalette(p);
}
}  // namespace

F4::F4(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F4"));
    setAutoFillBackground(true);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* view = new QWidget(SSTab1);
    Frame1 = new QGroupBox(tr("Font"), view);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = radio("Option1", tr("Sans Serif (Def)"), Frame1);
    Option2 = radio("Option2", tr("Arial"), Frame1);
    Option3 = radio("Option3", tr("Courier"), Frame1);
    Option4 = radio("Option4", tr("Comic Sans"), Frame1);
    const int points = font().pointSize() > 0 ? font().pointSize() : 9;
    Option2->setFont(fontFromStored(QStringLiteral("Arial"), points));
    Option3->setFont(fontFromStored(QStringLiteral("Courier"), points));
    Option4->setFont(fontFromStored(QStringLiteral("Comic Sans MS"), points));
    auto* fontBox = new QVBoxLayout(Frame1);
    for (QRadioButton* b : {Option1, Option2, Option3, Option4}) fontBox->addWidget(b);

    Frame2 = new QGroupBox(tr("Size"), view);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Option5 = radio("Option5", tr("Small"), Frame2);
    Option6 = radio("Option6", tr("Medium (Def)"), Frame2);
    Option7 = radio("Option7", tr("Large"), Frame2);
    auto* sizeBox = new QVBoxLayout(Frame2);
    for (QRadioButton* b : {Option5, Option6, Option7}) sizeBox->addWidget(b);
    sizeBox->addStretch();

    Frame3 = new QGroupBox(tr("Color"), view);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Command4 = button("Command4", tr("Title Text"), Frame3);
    Command5 = button("Command5", tr("Background"), Frame3);
    Label1 = sample("Label1", Frame3);
    Command3 = button("Command3", tr("Note Text"), Frame3);
    Command6 = button("Command6", tr("Background"), Frame3);
    Label2 = sample("Label2", Frame3);
    auto* colourGrid = new QGridLayout(Frame3);
    colourGrid->addWidget(Command4, 0, 0);
    colourGrid->addWidget(Command5, 0, 1);
    colourGrid->addWidget(Label1, 0, 2);
    colourGrid->addWidget(Command3, 1, 0);
    colourGrid->addWidget(Command6, 1, 1);
    colourGrid->addWidget(Label2, 1, 2);
    colourGrid->setColumnStretch(3, 1);

    auto* viewBox = new QVBoxLayout(view);
    auto* groups = new QHBoxLayout;
    groups->addWidget(Frame1);
    groups->addWidget(Frame2);
    groups->addStretch();
    viewBox->addLayout(groups);
    viewBox->addWidget(Frame3);
    viewBox->addStretch();
    SSTab1->addTab(view, tr("View Options"));

    auto* defaults = new QWidget(SSTab1);
    Check2 = new WrappingCheckBox(
        tr("Reset text and background to default settings (click Apply button to reset)"),
        defaults);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check1 = new QCheckBox(tr("Keep Kavrix on top of other forms (stay on top)"), defaults);
    Check1->setObjectName(QStringLiteral("Check1"));
    auto* defaultsBox = new QVBoxLayout(defaults);
    defaultsBox->addWidget(Check2);
    defaultsBox->addWidget(Check1);
    defaultsBox->addStretch();
    SSTab1->addTab(defaults, tr("Defaults"));

    Command2 = button("Command2", tr("Apply"), this);
    Command1 = button("Command1", tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSTab1);
    outer->addLayout(buttons);

    for (QRadioButton* b : {Option1, Option2, Option3, Option4, Option5, Option6, Option7})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) updateSampleFonts();
        });
    using S = AppearanceSettings;
    connect(Command4, &QPushButton::clicked, this, [this] { pickColour(&S::titleText); });
    connect(Command5, &QPushButton::clicked, this, [this] { pickColour(&S::titleBack); });
    connect(Command3, &QPushButton::clicked, this, [this] { pickColour(&S::noteText); });
    connect(Command6, &QPushButton::clicked, this, [this] { pickColour(&S::noteBack); });
    connect(Check1, &QCheckBox::clicked, this, [this] { shown_.stayOnTop = Check1->isChecked(); });
    connect(Command2, &QPushButton::clicked, this, [this] { apply(); });
    connect(Command1, &QPushButton::clicked, this, &F4::closeRequested);
}

QString F4::selectedFontName() const {
    const QRadioButton* group[4] = {Option1, Option2, Option3, Option4};
    for (int i = 0; i < 4; ++i)
        if (group[i]->isChecked()) return QLatin1String(FontNames[i]);
    return QString();
}

int F4::selectedFontSize() const {
    const QRadioButton* group[3] = {Option5, Option6, Option7};
    for (int i = 0; i < 3; ++i)
        if (group[i]->isChecked()) return FontSizes[i];
    return 0;
}

void F4::selectFont(const QString& name) {
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(FontNames[i])) index = i;
    QRadioButton* const group[4] = {Option1, Option2, Option3, Option4};
    selectOnly(group, index);
}

void F4::selectSize(int points) {
    int index = -1;
    for (int i = 0; i < 3; ++i)
        if (points == FontSizes[i]) index = i;
    QRadioButton* const group[3] = {Option5, Option6, Option7};
    selectOnly(group, index);
}

void F4::updateSampleFonts() {
    QString name = selectedFontName();
    if (name.isEmpty()) name = shown_.fontName;
    int size = selectedFontSize();
    if (!size) size = shown_.points();
    for (QLabel* l : {Label1, Label2}) l->setFont(fontFromStored(name, size));
}

void F4::showSampleColours() {
    setSampleColours(Label1, colorFromStored(shown_.titleText), colorFromStored(shown_.titleBack));
    setSampleColours(Label2, colorFromStored(shown_.noteText), colorFromStored(shown_.noteBack));
}

void F4::pickColour(quint32 AppearanceSettings::*colour) {
    // The dialog opens on its last colour; cancelling it leaves the setting as it was.
    bool accepted = false;
    const QColor c = prompt().color(this, lastDialogColour_, &accepted);
    if (!accepted || !c.isValid()) return;
    lastDialogColour_ = c;
    shown_.*colour = colorToStored(c);
    showSampleColours();
}

AppearanceSettings F4::settings() const {
    AppearanceSettings s = shown_;
    const QString name = selectedFontName();
    if (!name.isEmpty()) s.fontName = name;
    if (const int size = selectedFontSize()) s.fontSize = size;
    return s;
}

void F4::apply() {
    const bool onDefaults = SSTab1->currentIndex() == 1;
    if (onDefaults && Check2->isChecked()) {
        const AppearanceSettings defaults;
        shown_.titleText = defaults.titleText;
        shown_.noteText = defaults.noteText;
        shown_.titleBack = defaults.titleBack;
        shown_.noteBack = defaults.noteBack;
        selectFont(defaults.fontName);
        selectSize(defaults.fontSize);
        showSampleColours();
    }
    if (onDefaults) shown_.stayOnTop = Check1->isChecked();
    emit applyRequested(settings(), onDefaults);
}

void F4::setSettings(const AppearanceSettings& settings) {
    shown_ = settings;
    selectFont(settings.fontName);
    selectSize(settings.fontSize);
    Check1->setChecked(settings.stayOnTop);
    showSampleColours();
    for (QLabel* l : {Label1, Label2})
        l->setFont(fontFromStored(settings.fontName, settings.points()));
}

}  // namespace kavrix
