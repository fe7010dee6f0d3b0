/*
 * Converts the stored appearance settings into Qt colours and fonts and puts them on the main
 * window's panes and on the options pane F4. Colours are stored as numbers, either 0x00BBGGRR or a
 * system colour index with the top bit set; the font is stored as a name and a point size.
 * LoadAppearance fills in defaults and mirrors the settings into F4's controls. ApplyAppearance
 * takes F4's choices back, applies them and writes them out. ApplyAppearanceToPanes uses only the
 * settings in memory.
 */
#include "appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

#include "app/appearance_pane.h"
#include "app/main_window.h"
#include "app/panes.h"
#include "app/registry.h"
#include "categories/category_pane.h"
#include "store/app_state.h"

namespace kavrix {

namespace {
// An empty string counts as unset, like an invalid QVariant.
bool isEmptySetting(const QVariant& v) {
    return !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}
quint32 storedColor(const QVariant& v, quint32 fallback) {
    return colorSetting(v, fallback);
}
// Sizes outside 6 to 72 points, or values that are not numbers, give 10: "12" gives 12, and 80
// gives 10.
int storedSize(const QVariant& v) {
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n >= 6 && n <= 72 ? n : 10;
}
// Looks only among the central widget's direct children, by object name.
QWidget* clientChild(const char* name) {
    MDIForm1* w = mainForm();
    if (!w || !w->centralWidget()) return nullptr;
    return w->centralWidget()->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}
// Sets both the input roles (Text, Base) and the plain roles (WindowText, Window), so edits,
// labels and frames all take the colours.
void setColours(QWidget* w, const QColor& text, const QColor& back) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Window, back);
    w->setPalette(p);
}
}  // namespace

quint32 colorSetting(const QVariant& v, quint32 fallback) {
    bool ok = false;
    // The 64-bit value is cut to 32 bits, so a system colour stored as a negative int comes back
    // whole: int(0x8000000F) is -2147483633, which returns 0x8000000F.
    const quint32 c = quint32(v.toLongLong(&ok));
    return ok && !isEmptySetting(v) ? c : fallback;
}

// Alpha is dropped and the top bit stays clear, so the result is never read as a system colour.
quint32 colorToStored(const QColor& c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

int noteFontSize() {
    return storedSize(state().NoteFontSize);
}

QColor colorFromStored(quint32 value) {
    // The low byte picks the system colour: 0x8000000F gives 15, the button face, and unknown
    // indices fall back to Window. Otherwise 0xC0FFFF reads as red 0xFF, green 0xFF, blue 0xC0.
    if (value & 0x80000000u) {
        const QPalette p = QApplication::palette();
        switch (value & 0xFF) {
            case 5:
                return p.color(QPalette::Base);  // window
            case 8:
                return p.color(QPalette::Text);  // window text
            case 15:
                return p.color(QPalette::Button);  // button face
            case 18:
                return p.color(QPalette::ButtonText);  // button text
            default:
                return p.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont fontFromStored(const QString& name, int points) {
    // Names other than the three below, such as "MS Sans Serif", keep the desktop's general font;
    // each family list is tried in order.
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (name == QLatin1String("Arial")) {
        f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("DejaVu Sans")});
    } else if (name == QLatin1String("Courier")) {
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                       QStringLiteral("DejaVu Sans Mono")});
        f.setStyleHint(QFont::TypeWriter);
    } else if (name == QLatin1String("Comic Sans MS")) {
        f.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                       QStringLiteral("DejaVu Sans")});
    }
    f.setPointSize(points);
    return f;
}

void LoadAppearance() {
    AppState& s = state();
    // TitleTextColor stands for all seven settings: when it is unset, every one of them is reset.
    if (isEmptySetting(s.TitleTextColor)) {
        s.TitleTextColor = int(DefaultTitleTextColor);
        s.NoteTextColor = int(DefaultNoteTextColor);
        s.TitleBackColor = int(DefaultTitleBackColor);
        s.NoteBackColor = int(DefaultNoteBackColor);
        s.NoteFontName = QStringLiteral("MS Sans Serif");
        s.NoteFontSize = 10;
        s.StayOnTopFlag = 0;
    }
    if (F4* f = f4()) {
        f->selectFont(s.NoteFontName.toString());
        bool ok = false;
        const int size = s.NoteFontSize.toInt(&ok);
        // A size that is not a number is passed as 0.
        f->selectSize(ok ? size : 0);
        f->Check1->setChecked(s.StayOnTopFlag.toInt() == 1);
        f->showSampleColours();
        for (QLabel* l : {f->Label1, f->Label2})
            l->setFont(fontFromStored(s.NoteFontName.toString(), noteFontSize()));
    }
    ApplyAppearanceToPanes();
}

void ApplyAppearance() {
    AppState& s = state();
    if (F4* f = f4()) {
        // Only a chosen name and a non-zero size replace the stored ones.
        const QString name = f->selectedFontName();
        if (!name.isEmpty()) s.NoteFontName = name;
        if (const int size = f->selectedFontSize()) s.NoteFontSize = size;
    }
    ApplyAppearanceToPanes();
    // The order here fixes the keys: NoteFontName is written as Op5 and StayOnTopFlag as Op11.
    const QVariant values[7] = {s.NoteFontName,   s.TitleTextColor, s.NoteTextColor,
                                s.TitleBackColor, s.NoteBackColor,  s.NoteFontSize,
                                s.StayOnTopFlag};
    for (int i = 0; i < 7; ++i)
        WriteRegValue(HKEY_CURRENT_USER, OptionsKey, QStringLiteral("Op%1").arg(i + 5), values[i]);
}

F4* f4() {
    MDIForm1* w = mainForm();
    if (!w || !w->centralWidget()) return nullptr;
    // Made once as a child of the central widget and found again there afterwards.
    if (auto* f = qobject_cast<F4*>(clientChild("F4"))) return f;
    auto* f = new F4(w->centralWidget());
    f->hide();
    return f;
}

void ShowAppearancePane() {
    MDIForm1* w = mainForm();
    F4* f = f4();
    if (!w || !f) return;
    // F4 takes the editor's place, and F3 is hidden as well.
    w->orvanes->hide();
    if (QWidget* f3 = clientChild("F3")) f3->hide();
    f->show();
    f->raise();
    w->layoutPanes();
}

void HideAppearancePane() {
    MDIForm1* w = mainForm();
    if (QWidget* f = clientChild("F4")) f->hide();
    // The editor is shown again only when it was hidden.
    if (w && w->orvanes->isHidden()) w->orvanes->show();
}

void ApplyAppearanceToPanes() {
    MDIForm1* w = mainForm();
    if (!w) return;
    const AppState& s = state();
    const QString name = s.NoteFontName.toString();
    const int size = storedSize(s.NoteFontSize);
    // Lists are 2 points smaller above 8 points, so 10 gives 8 and 8 stays 8; the title is 2
    // points larger than the body.
    const int listSize = size > 8 ? size - 2 : size;
    Orvanes* o = w->orvanes;
    o->Text1->setFont(fontFromStored(name, size + 2));
    setColours(o->Text1, colorFromStored(storedColor(s.TitleTextColor, DefaultTitleTextColor)),
               colorFromStored(storedColor(s.TitleBackColor, DefaultTitleBackColor)));
    o->Text2->setFont(fontFromStored(name, size));
    setBodyColours(o, BodyColours::Appearance);
    for (QWidget* l : std::initializer_list<QWidget*>{o->Label1, o->Label3}) {
        // The labels keep their own point size and take only the font family.
        QFont f = fontFromStored(name, l->font().pointSize());
        l->setFont(f);
    }
    for (QWidget* list : std::initializer_list<QWidget*>{o->TreeView1, o->TreeView2, w->f1->Combo1,
                                                         w->f1->List1, w->f2->TreeView3})
        list->setFont(fontFromStored(name, listSize));
    o->layoutEditor();
}

void setBodyColours(Orvanes* o, BodyColours which) {
    if (!o) return;
    const AppState& s = state();
    QColor text, back;
    // While typing, the stored body colours are ignored.
    if (which == BodyColours::Typing) {
        text = colorFromStored(DefaultNoteTextColor);
        back = Qt::white;
    } else {
        text = colorFromStored(storedColor(s.NoteTextColor, DefaultNoteTextColor));
        back = colorFromStored(storedColor(s.NoteBackColor, DefaultNoteBackColor));
    }
    setColours(o->Text2, text, back);
    setColours(o->Frame1, text, back);
    for (QWidget* l : std::initializer_list<QWidget*>{o->Label1, o->Label3})
        setColours(l, text, back);
}

}  // namespace kavrix
