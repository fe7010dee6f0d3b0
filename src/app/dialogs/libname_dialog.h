#pragma once
// The library-name dialog LibraryNameDialog: asks for the name of a new note file (or of the file a
// tab-delimited import creates) and refuses names that can not be a plain file name. Its
// controls are private and keep their given names as objectName.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace kavrix {

class LibraryNameDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LibraryNameDialog(QWidget* parent = nullptr);

  private:
    // OK: a usable name that is not taken closes the dialog and goes on; else the user is told.
    void okClicked();
    QLabel* Banner;
    QLabel* promptLabel;
    QLineEdit* nameEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;
    friend void ShowLibname(QWidget*, const QString&, std::function<void(const QString&)>);
    QString folder_;  // where the new file goes, ending with '/'
    std::function<void(const QString&)> accepted_;
};

// Why `name` can not be a library name (a file name, not a path), or an empty text when it can.
QString libraryNameProblem(const QString& name);

// Shows the dialog without waiting for it, above other windows. A name whose file does not
// exist yet in `folder` (ending with '/') closes the dialog and goes to `accepted`.
void ShowLibname(QWidget* owner, const QString& folder,
                 std::function<void(const QString&)> accepted);

}  // namespace kavrix
