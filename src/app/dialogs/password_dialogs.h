#pragma once
// The dialog Security: sets, changes or removes the open file's password and its reminder.

#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <functional>

#include "store/note_file.h"

namespace kavrix {

class Security : public QDialog {
    Q_OBJECT
  public:
    explicit Security(QWidget* parent = nullptr);
    QLabel* Banner;
    QLabel* Label2;  // "Enter Password"
    QLabel* Label3;  // "Repeat Password"
    QLabel* Label4;  // "Reminder"
    QLabel* Label5;  // what the password does and does not protect
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPlainTextEdit* Text4;
    QPushButton* Command1;  // "Ok"
    QPushButton* Command3;  // "Clear"
    QPushButton* Command2;  // "Cancel"

    void okClicked();
    void clearClicked();
    // The reminder box got the focus: its text trimmed and all of it selected.
    void reminderFocused();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend void SetPasswordCommand(QWidget*, const QString&, std::function<void()>);
    QString path_;  // the note file whose password this dialog sets
    std::function<void()> done_;
};

// The reminder shown when a file has no password yet.
inline const char* const ExampleReminder = "Example: mother's maiden name";

// Writes the header's password field (`storedPassword`, the stored form, empty for none) and
// its reminder, keeping the header's other bytes; one synced record write.
NoteFileResult writeHeaderPassword(const QString& path, const QByteArray& storedPassword,
                                   const QByteArray& reminder);

// Security > "&Set Password": opens the dialog for the note file `path`, without waiting;
// `done` runs once the password was written.
void SetPasswordCommand(QWidget* owner, const QString& path, std::function<void()> done);
// The dialog last opened by SetPasswordCommand while it exists, else nullptr.
Security* securityDialog();

}  // namespace kavrix
