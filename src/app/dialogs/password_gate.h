#pragma once
// The gate of a file with a password: the prompt Password, shown without waiting, asks for
// the password before any note of the guarded file is read.

#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "app/document/note_document.h"

namespace kavrix {

// Entries submitted since the prompt was shown; whoever shows the prompt sets it to 0.
extern qint16 PasswordAttempts;

class PasswordPrompt : public QDialog {
    Q_OBJECT
  public:
    // Tells whether an entry (trimmed of blanks) is the guarded file's password.
    using Check = std::function<NoteDocument::PasswordCheck(const QByteArray& entry)>;

    explicit PasswordPrompt(QWidget* parent = nullptr);

    // Checks the entry; opens the guarded file or reports the wrong entry.
    void SubmitPassword();
    // Enter in the password box: line breaks removed from the entry, then SubmitPassword.
    void enterPressed();
    // Gives up the opening.
    void cancelClicked();
    // The file this prompt guards (`path`, shown as `fileName`), what checks an entry, what a
    // right entry runs and what Cancel runs.
    void guard(const QString& path, const QString& fileName, Check check,
               std::function<void()> opened, std::function<void()> cancelled);

  protected:
    // No control box: the prompt ends only through Submit or Cancel (Escape and closing
    // from outside are ignored).
    void reject() override;

  private:
    void finish();
    QLabel* Banner;
    QLabel* fileNameCaption;  // "Filename"
    QLabel* fileNameLabel;    // the guarded file's name
    QLabel* passwordLabel;    // "Password"
    QLineEdit* passwordEdit;
    QPushButton* submitButton;  // "Submit"
    QPushButton* cancelButton;  // "Cancel"
    bool finishing_ = false;
    QString path_;
    Check check_;
    std::function<void()> opened_;
    std::function<void()> cancelled_;
};

// The prompt while it is open, else nullptr.
PasswordPrompt* passwordPrompt();

// Asks for the password of the file `doc` is opening when its header stores one (a title
// holding control characters is taken for a damaged or foreign header, not a password); the
// entries are checked against the header as the opening read it. Returns true when the prompt
// took over: `owner` is hidden until it is answered; a right entry runs `opened`, Cancel runs
// `cancelled`.
bool PasswordGate(QWidget* owner, const NoteDocument& doc, std::function<void()> opened,
                  std::function<void()> cancelled);

// Guards the merge source `sourcePath` (whose header stores a password) with the prompt; the
// main window stays as it is. A right entry runs `loadSourceFile`; Cancel leaves everything as
// it was.
void MergePasswordGate(QWidget* owner, const QString& sourcePath,
                       std::function<void()> loadSourceFile);

}  // namespace kavrix
