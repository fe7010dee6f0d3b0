#pragma once
// The program's own help pages in a window, the About window, and the update and web-site
// commands of the Help menu.

#include <QDialog>
#include <QLabel>
#include <QTextBrowser>

namespace kavrix {

// Its controls are private and keep their names as objectName ("HelpBrowser").
class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the page of a keyword ("Kavrix", "uninstalling Kavrix", "Copyright"), or the
    // contents when the keyword is unknown. False when no help page could be found.
    bool showTopic(const QString& keyword);

  private:
    QTextBrowser* browser;
};

// The page `file` of the help in `folder` for the languages the user reads (best first, as
// QLocale::uiLanguages gives them): the page of the first language that has its own folder
// holding it ("de_DE", then "de"), else the English page in `folder` itself.
QString localizedHelpPage(const QString& folder, const QString& file, const QStringList& languages);

// The help commands: the help window at the keyword's topic; `owner` stays as it is.
void ShowHelp(QWidget* owner, const QString& keyword);
// The window that shows the help (created on first use).
HelpWindow* helpWindow();

// The About window: the program's picture, its name and "Version " followed by the version
// number; a click or Escape closes it.
class AboutWindow : public QWidget {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QLabel* logo;
    QLabel* nameLabel;
    QLabel* versionLabel;
};

void ShowAbout(QWidget* owner);
// "&Check for Updates": tells the version and where updates come from; it starts no program.
void CheckForUpdates(QWidget* owner);
// The maker's web site, as set (the Site value of the maker's settings); empty when none is.
QString makerSiteAddress();
void VisitMakerSite(QWidget* owner);

}  // namespace kavrix
