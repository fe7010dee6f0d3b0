/*
 * Finds and shows the help pages. topicFile maps a keyword to a page through topics.txt,
 * localizedHelpPage picks the user's-language copy of that page, and showTopic loads it into the
 * one HelpWindow that helpWindow creates and keeps. ShowHelp reports a missing page through
 * prompt(). The file also builds the frameless About window, which any click or Escape closes. It
 * also holds the Help menu's update and maker-site commands; they show only text or open an
 * http(s) address.
 */
#include "help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>

#include "app/desktop/icons.h"
#include "app/desktop/prompt.h"
#include "app/desktop/topmost.h"
#include "app/panes/layout_rules.h"
#include "app/settings/registry.h"
#include "kavrix_version.h"
#include "places/places.h"

namespace kavrix {

namespace {
const QString MakerKey = QStringLiteral("Software\\Kavrix\\Maker");

// Reads topics.txt as lines of "keyword<TAB>page". The first line with exactly two fields whose
// keyword matches wins. An unreadable file or no match gives the contents page, index.html.
QString topicFile(const QString& keyword) {
    QFile f(helpFolder() + QStringLiteral("/topics.txt"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split('\t');
            if (parts.size() == 2 && QString::fromUtf8(parts[0]) == keyword)
                return QString::fromUtf8(parts[1]);
        }
    }
    return QStringLiteral("index.html");
}
}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Kavrix Help"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setOpenExternalLinks(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(browser);
    resize(640, 560);
}

// Languages are tried in order with '-' changed to '_'. Example: ["de-DE", "de", "en-US"] tries
// folder/de_DE/file, then folder/de/file, then stops at "en_US" and gives folder/file. The first
// English, "C" or empty entry stops the search, so languages after it are never tried. An empty
// list gives folder/file.
QString localizedHelpPage(const QString& folder, const QString& file,
                          const QStringList& languages) {
    const QDir dir(folder);
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English is the help's own language: its pages sit in the folder itself.
        if (language.isEmpty() || language == QLatin1String("C") ||
            language.startsWith(QLatin1String("en")))
            break;
        // Only a language's name, never a path: a setting can not lead outside the folder.
        if (language.contains(QLatin1Char('/')) || language.startsWith(QLatin1Char('.'))) continue;
        const QString page = dir.filePath(language + QLatin1Char('/') + file);
        if (QFileInfo(page).isFile()) return page;
    }
    return dir.filePath(file);
}

// False only when even the chosen page does not exist, so the window is left as it was.
bool HelpWindow::showTopic(const QString& keyword) {
    const QString page =
        localizedHelpPage(helpFolder(), topicFile(keyword), QLocale().uiLanguages());
    if (!QFileInfo::exists(page)) return false;
    // Relative links and pictures are looked for beside the chosen page first, then in the English
    // help folder.
    browser->setSearchPaths({QFileInfo(page).absolutePath(), helpFolder()});
    browser->setSource(QUrl::fromLocalFile(page));
    return true;
}

// The QPointer turns null if the window is ever deleted, and a new one is then made. With
// WA_DeleteOnClose off, closing only hides the window, so the same window and its page are reused.
HelpWindow* helpWindow() {
    static QPointer<HelpWindow> w;
    if (!w) {
        w = new HelpWindow();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return w;
}

void ShowHelp(QWidget* owner, const QString& keyword) {
    // The pages are found by their full path: the working folder stays the user's.
    HelpWindow* h = helpWindow();
    if (!h->showTopic(keyword)) {
        prompt().message(owner,
                         QCoreApplication::translate("kavrix::HelpWindow",
                                                     "The help pages could not be found in %1.")
                             .arg(helpFolder()),
                         QStringLiteral("Kavrix"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // The main window stays as it is: minimised, it could seem gone once the help closes
    // (under a desktop without a task bar nothing would bring it back).
    h->show();
    h->raise();
    h->activateWindow();
}

// A self-deleting, frameless dialog window of fixed size; the picture, name and version are
// centred in a column between two stretches.
AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About Kavrix"));
    setFixedSize(twipsToPx(5000), twipsToPx(3100));
    setAutoFillBackground(true);
    logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setPixmap(kavrixIcon(QStringLiteral("kavrix")).pixmap(96, 96));
    logo->setAlignment(Qt::AlignCenter);
    nameLabel = new QLabel(QStringLiteral("Kavrix"), this);
    nameLabel->setObjectName(QStringLiteral("Label1"));
    QFont f = nameLabel->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    nameLabel->setFont(f);
    nameLabel->setAlignment(Qt::AlignCenter);
    versionLabel = new QLabel(tr("Version %1").arg(QStringLiteral(KAVRIX_VERSION)), this);
    versionLabel->setObjectName(QStringLiteral("Label2"));
    versionLabel->setAlignment(Qt::AlignCenter);
    auto* lay = new QVBoxLayout(this);
    lay->addStretch();
    lay->addWidget(logo);
    lay->addWidget(nameLabel);
    lay->addWidget(versionLabel);
    lay->addStretch();
    // A press on the picture is caught here, so it closes the window like a press anywhere else.
    logo->installEventFilter(this);
    // The window must be able to take the focus, or Escape would never reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

void AboutWindow::mousePressEvent(QMouseEvent*) {
    close();
}

void AboutWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

bool AboutWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == logo && e->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Centres the window over its owner. Example: a 300-by-200 window over an owner centred at
// (800,450) moves to (651,351). With no owner it stays where Qt puts it. It is made topmost after
// show, and MakeTopmost keeps it shown.
void ShowAbout(QWidget* owner) {
    auto* a = new AboutWindow(owner);
    if (owner) a->move(owner->geometry().center() - a->rect().center());
    a->show();
    MakeTopmost(a);
    a->activateWindow();
    a->setFocus();
}

// Only shows a message; the version number goes into the text.
void CheckForUpdates(QWidget* owner) {
    // Nothing is started from here: a program beside this one (in /usr/bin for the package)
    // could be anything. Updates come the way the program was installed.
    prompt().message(
        owner,
        QCoreApplication::translate("kavrix::HelpWindow",
                                    "This is Kavrix %1. Kavrix is installed from its "
                                    ".deb package or from source, not from a package repository, "
                                    "so nothing fetches updates by itself. To update, install the "
                                    "newer .deb with your package manager (sudo apt install "
                                    "./kavrix_VERSION_amd64.deb), or build the newer source and "
                                    "install it as before.")
            .arg(QStringLiteral(KAVRIX_VERSION)),
        QCoreApplication::translate("kavrix::HelpWindow", "Check for Updates"), PromptButtons::Ok,
        PromptIcon::Information);
}

// The Site value under MakerKey for the current user, with blanks trimmed.
QString makerSiteAddress() {
    return ReadRegValue(HKEY_CURRENT_USER, MakerKey, QStringLiteral("Site")).toString().trimmed();
}

// An empty setting, or an address whose scheme is neither http nor https, does nothing and gives
// no message.
void VisitMakerSite(QWidget* /*owner*/) {
    const QUrl url(makerSiteAddress());
    if (url.isEmpty()) return;
    // Only a web address is opened, never a local program.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        ShellOpen(url.toString(), 1);
}

}  // namespace kavrix
