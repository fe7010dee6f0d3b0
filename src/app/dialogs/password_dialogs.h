#pragma once
// The dialog Security: sets, changes or removes the open file's password and its reminder.

#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <functional>

namespace kavrix {

class NoteDocument;

class PasswordSetupDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PasswordSetupDialog(QWidget* parent = nullptr);

    // The document whose open file's password the dialog sets, the reminder the dialog shows
    // first, and what runs once the password was written.
    void setUp(NoteDocument* doc, const QString& reminder, std::function<void()> done);
    // Ok: the two entries must match; the password (hashed) and the reminder are written.
    void okClicked();
    // Clear: empties the boxes.
    void clearClicked();
    // The reminder box got the focus: its text trimmed and all of it selected.
    void reminderFocused();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend void SetPasswordCommand(QWidget*, NoteDocument&, std::function<void()>);
    QLabel* Banner;
    QLabel* passwordLabel;     // "Enter Password"
    QLabel* repeatLabel;       // "Repeat Password"
    QLabel* reminderLabel;     // "Reminder"
    QLabel* explanationLabel;  // what the password does and does not protect
    QLineEdit* passwordEdit;
    QLineEdit* repeatEdit;
    QPlainTextEdit* reminderEdit;
    QPushButton* okButton;      // "Ok"
    QPushButton* clearButton;   // "Clear"
    QPushButton* cancelButton;  // "Cancel"
    QPointer<NoteDocument> doc_;
    QString path_;  // the note file the dialog was opened for
    std::function<void()> done_;
};

// The reminder shown when a file has no password yet.
inline const char* const ExampleReminder = "Example: mother's maiden name";

// Security > "&Set Password": opens the dialog for the open file of `doc`, without waiting;
// `done` runs once the password was written (the document has then taken the write as its
// own).
void SetPasswordCommand(QWidget* owner, NoteDocument& doc, std::function<void()> done);
// The dialog last opened by SetPasswordCommand while it exists, else nullptr.
PasswordSetupDialog* securityDialog();

}  // namespace kavrix
