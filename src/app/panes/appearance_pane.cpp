/*
 * Edits a working copy of AppearanceSettings, shown_, on two tabs: font and size radio groups,
 * four colour buttons with two samples, and two check boxes on the Defaults tab. setSettings loads
 * a value into shown_ and the controls; picking a colour or clicking stay-on-top changes shown_ at
 * once, while the radio groups are read only when settings() merges them over shown_. Apply emits
 * applyRequested with that merge and whether the Defaults tab was current, first resetting
 * colours, font and size when the reset box is ticked there; Close only emits closeRequested.
 */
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
// Indexed like the font buttons: Sans Serif, Arial, Courier, Comic Sans; these names are what
// settings() puts into fontName.
const char* const FontNames[4] = {"MS Sans Serif", "Arial", "Courier", "Comic Sans MS"};
// Point sizes of the Small, Medium and Large buttons, in that order.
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
    // A boxed sample showing " a ", its background filled so the palette's Window colour shows.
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
        // At most 240 pixels wide, and tall enough for the text wrapped at that width.
        return QSize(qMin(full.width(), 240), heightForWidth(qMin(full.width(), 240)));
    }
    // Can shrink to 120 pixels at one line's height; the layout then asks heightForWidth.
    QSize minimumSizeHint() const override { return QSize(120, QCheckBox::sizeHint().height()); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // Measures the text wrapped in the space right of the indicator, plus 4 pixels, never less
        // than a one-line check box.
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
        // The style draws only the indicator, kept to one line's height at the top; the text is
        // then drawn wrapped beside it.
        opt.text.clear();
        opt.rect.setHeight(qMin(opt.rect.height(), QCheckBox::sizeHint().height()));
        p.drawControl(QStyle::CE_CheckBox, opt);
        p.drawText(textRect(rect()), textFlags(), text());
    }
    // The whole widget, wrapped lines included, toggles the box.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  private:
    static int textFlags() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap; }
    QRect textRect(const QRect& whole) const {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = whole;
        // Text starts past the indicator and its spacing, 2 pixels down.
        const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this) +
                              style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
        return whole.adjusted(indicator, 2, 0, 0);
    }
};

// Checks the button at `index` of the group and unchecks the others (all when index is -1).
template <size_t N>
void selectOnly(QRadioButton* const (&group)[N], int index) {
    for (size_t i = 0; i < N; ++i) {
        // A checked auto-exclusive button ignores setChecked(false), so exclusivity is off while
        // each state is set; index -1 leaves every button unchecked.
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(int(i) == index);
        group[i]->setAutoExclusive(true);
    }
}
void setSampleColours(QLabel* l, const QColor& text, const QColor& back) {
    QPalette p = l->palette();
    // WindowText is the text colour, Window the filled background.
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, back);
    l->setPalette(p);
}
}  // namespace

AppearancePane::AppearancePane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F4"));
    setAutoFillBackground(true);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));

    auto* view = new QWidget(tabs);
    fontGroup = new QGroupBox(tr("Font"), view);
    fontGroup->setObjectName(QStringLiteral("Frame1"));
    sansSerifButton = radio("Option1", tr("Sans Serif (Def)"), fontGroup);
    arialButton = radio("Option2", tr("Arial"), fontGroup);
    courierButton = radio("Option3", tr("Courier"), fontGroup);
    comicSansButton = radio("Option4", tr("Comic Sans"), fontGroup);
    // Buttons preview their font at the pane's point size, or 9 when the font is sized in pixels
    // and pointSize gives -1; the Sans Serif button keeps the pane's font.
    const int points = font().pointSize() > 0 ? font().pointSize() : 9;
    arialButton->setFont(fontFromStored(QStringLiteral("Arial"), points));
    courierButton->setFont(fontFromStored(QStringLiteral("Courier"), points));
    comicSansButton->setFont(fontFromStored(QStringLiteral("Comic Sans MS"), points));
    auto* fontBox = new QVBoxLayout(fontGroup);
    for (QRadioButton* b : {sansSerifButton, arialButton, courierButton, comicSansButton})
        fontBox->addWidget(b);

    sizeGroup = new QGroupBox(tr("Size"), view);
    sizeGroup->setObjectName(QStringLiteral("Frame2"));
    size8Button = radio("Option5", tr("Small"), sizeGroup);
    size10Button = radio("Option6", tr("Medium (Def)"), sizeGroup);
    size12Button = radio("Option7", tr("Large"), sizeGroup);
    auto* sizeBox = new QVBoxLayout(sizeGroup);
    for (QRadioButton* b : {size8Button, size10Button, size12Button}) sizeBox->addWidget(b);
    sizeBox->addStretch();

    colourGroup = new QGroupBox(tr("Color"), view);
    colourGroup->setObjectName(QStringLiteral("Frame3"));
    titleTextButton = button("Command4", tr("Title Text"), colourGroup);
    titleBackButton = button("Command5", tr("Background"), colourGroup);
    titleSample = sample("Label1", colourGroup);
    bodyTextButton = button("Command3", tr("Note Text"), colourGroup);
    bodyBackButton = button("Command6", tr("Background"), colourGroup);
    bodySample = sample("Label2", colourGroup);
    auto* colourGrid = new QGridLayout(colourGroup);
    colourGrid->addWidget(titleTextButton, 0, 0);
    colourGrid->addWidget(titleBackButton, 0, 1);
    colourGrid->addWidget(titleSample, 0, 2);
    colourGrid->addWidget(bodyTextButton, 1, 0);
    colourGrid->addWidget(bodyBackButton, 1, 1);
    colourGrid->addWidget(bodySample, 1, 2);
    // An empty stretching column keeps the colour controls at the left.
    colourGrid->setColumnStretch(3, 1);

    auto* viewBox = new QVBoxLayout(view);
    auto* groups = new QHBoxLayout;
    groups->addWidget(fontGroup);
    groups->addWidget(sizeGroup);
    groups->addStretch();
    viewBox->addLayout(groups);
    viewBox->addWidget(colourGroup);
    viewBox->addStretch();
    tabs->addTab(view, tr("View Options"));

    auto* defaults = new QWidget(tabs);
    resetColoursCheck = new WrappingCheckBox(
        tr("Reset text and background to default settings (click Apply button to reset)"),
        defaults);
    resetColoursCheck->setObjectName(QStringLiteral("Check2"));
    stayOnTopCheck = new QCheckBox(tr("Keep Kavrix on top of other forms (stay on top)"), defaults);
    stayOnTopCheck->setObjectName(QStringLiteral("Check1"));
    auto* defaultsBox = new QVBoxLayout(defaults);
    defaultsBox->addWidget(resetColoursCheck);
    defaultsBox->addWidget(stayOnTopCheck);
    defaultsBox->addStretch();
    tabs->addTab(defaults, tr("Defaults"));

    applyButton = button("Command2", tr("Apply"), this);
    closeButton = button("Command1", tr("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(closeButton);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(tabs);
    outer->addLayout(buttons);

    // Only the newly checked button reacts, so the samples update once per change.
    for (QRadioButton* b : {sansSerifButton, arialButton, courierButton, comicSansButton,
                            size8Button, size10Button, size12Button})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) updateSampleFonts();
        });
    using S = AppearanceSettings;
    // Each colour button writes to its own member of shown_.
    connect(titleTextButton, &QPushButton::clicked, this, [this] { pickColour(&S::titleText); });
    connect(titleBackButton, &QPushButton::clicked, this, [this] { pickColour(&S::titleBack); });
    connect(bodyTextButton, &QPushButton::clicked, this, [this] { pickColour(&S::noteText); });
    connect(bodyBackButton, &QPushButton::clicked, this, [this] { pickColour(&S::noteBack); });
    // Stay-on-top goes into shown_ on each click, not only on Apply.
    connect(stayOnTopCheck, &QCheckBox::clicked, this,
            [this] { shown_.stayOnTop = stayOnTopCheck->isChecked(); });
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(); });
    connect(closeButton, &QPushButton::clicked, this, &AppearancePane::closeRequested);
}

QString AppearancePane::selectedFontName() const {
    const QRadioButton* group[4] = {sansSerifButton, arialButton, courierButton, comicSansButton};
    // The first checked button names the font; none checked gives an empty name, which callers
    // replace with shown_'s.
    for (int i = 0; i < 4; ++i)
        if (group[i]->isChecked()) return QLatin1String(FontNames[i]);
    return QString();
}

int AppearancePane::selectedFontSize() const {
    const QRadioButton* group[3] = {size8Button, size10Button, size12Button};
    // None checked gives 0, which callers read as keeping the shown size.
    for (int i = 0; i < 3; ++i)
        if (group[i]->isChecked()) return FontSizes[i];
    return 0;
}

void AppearancePane::selectFont(const QString& name) {
    int index = -1;
    // Names must match a FontNames entry exactly; any other name checks no button.
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(FontNames[i])) index = i;
    QRadioButton* const group[4] = {sansSerifButton, arialButton, courierButton, comicSansButton};
    selectOnly(group, index);
}

void AppearancePane::selectSize(int points) {
    int index = -1;
    // A size other than 8, 10 or 12, such as 9, checks no button.
    for (int i = 0; i < 3; ++i)
        if (points == FontSizes[i]) index = i;
    QRadioButton* const group[3] = {size8Button, size10Button, size12Button};
    selectOnly(group, index);
}

void AppearancePane::updateSampleFonts() {
    QString name = selectedFontName();
    // An unchecked group falls back to shown_, so the samples always get a font.
    if (name.isEmpty()) name = shown_.fontName;
    int size = selectedFontSize();
    if (!size) size = shown_.points();
    for (QLabel* l : {titleSample, bodySample}) l->setFont(fontFromStored(name, size));
}

void AppearancePane::showSampleColours() {
    setSampleColours(titleSample, colorFromStored(shown_.titleText),
                     colorFromStored(shown_.titleBack));
    setSampleColours(bodySample, colorFromStored(shown_.noteText),
                     colorFromStored(shown_.noteBack));
}

void AppearancePane::pickColour(quint32 AppearanceSettings::*colour) {
    // The dialog opens on its last colour; cancelling it leaves the setting as it was.
    bool accepted = false;
    const QColor c = prompt().color(this, lastDialogColour_, &accepted);
    // A cancelled or invalid colour changes nothing, not even the dialog's next start colour.
    if (!accepted || !c.isValid()) return;
    lastDialogColour_ = c;
    shown_.*colour = colorToStored(c);
    showSampleColours();
}

AppearanceSettings AppearancePane::settings() const {
    // Radio choices override shown_'s font name and size; an unchecked group keeps shown_'s value.
    AppearanceSettings s = shown_;
    const QString name = selectedFontName();
    if (!name.isEmpty()) s.fontName = name;
    if (const int size = selectedFontSize()) s.fontSize = size;
    return s;
}

void AppearancePane::apply() {
    // The Defaults tab is index 1; only there do its check boxes take effect.
    const bool onDefaults = tabs->currentIndex() == 1;
    if (onDefaults && resetColoursCheck->isChecked()) {
        // A default-constructed AppearanceSettings gives the colours, font and size to reset to;
        // selecting the radios also refreshes the sample fonts through toggled.
        const AppearanceSettings defaults;
        shown_.titleText = defaults.titleText;
        shown_.noteText = defaults.noteText;
        shown_.titleBack = defaults.titleBack;
        shown_.noteBack = defaults.noteBack;
        selectFont(defaults.fontName);
        selectSize(defaults.fontSize);
        showSampleColours();
    }
    if (onDefaults) shown_.stayOnTop = stayOnTopCheck->isChecked();
    // The receiver learns whether Apply was pressed on the Defaults tab.
    emit applyRequested(settings(), onDefaults);
}

void AppearancePane::setSettings(const AppearanceSettings& settings) {
    shown_ = settings;
    // Unmatched values leave a group unchecked, and settings() then keeps shown_'s value.
    selectFont(settings.fontName);
    selectSize(settings.fontSize);
    stayOnTopCheck->setChecked(settings.stayOnTop);
    showSampleColours();
    // Sample fonts are set from the settings directly, since toggled does not fire when the
    // checked button stays the same.
    for (QLabel* l : {titleSample, bodySample})
        l->setFont(fontFromStored(settings.fontName, settings.points()));
}

}  // namespace kavrix
