/*
 * Lets the user set the password that guards opening the current note file. SetPasswordCommand
 * reads the file's header first, closes any Security dialog still open, and opens a new non-modal
 * one; openDialog tracks it for securityDialog. The dialog remembers the document and its path. On
 * OK it checks that both entries match and that the document still has the same file. It then
 * passes the trimmed password and reminder to NoteDocument::setPassword and reports each failure
 * kind. Only after a write does it clear the boxes, close, and call the done callback.
 */
#include "password_dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/desktop/banner.h"
#include "app/desktop/prompt.h"
#include "app/desktop/topmost.h"
#include "app/document/note_document.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_record.h"

namespace kavrix {

namespace {

// The Security dialog now open; the QPointer turns null once that self-deleting dialog has been
// destroyed.
QPointer<PasswordSetupDialog> openDialog;

// Shows the failure and its cause as two paragraphs, under a Critical icon.
void fail(QWidget* parent, const QString& what, const QString& error) {
    prompt().message(parent, QStringLiteral("%1\n\n%2").arg(what, error),
                     QCoreApplication::translate("kavrix::PasswordSetupDialog", "Error"),
                     PromptButtons::Ok, PromptIcon::Critical);
}

}  // namespace

PasswordSetupDialog::PasswordSetupDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Security"));
    setWindowTitle(tr("Security"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    Banner = makeBannerPicture(this);
    Banner->setObjectName(QStringLiteral("Banner"));

    // Both password boxes are built the same way, so their echo and length limit can not drift
    // apart.
    auto passwordBox = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // '*'
        // A longer password could not be entered in full where it was made for.
        e->setMaxLength(TitleWidth);
        return e;
    };
    passwordLabel = new QLabel(tr("Enter Password"), this);
    passwordLabel->setObjectName(QStringLiteral("Label2"));
    passwordEdit = passwordBox("Text2");
    passwordLabel->setBuddy(passwordEdit);
    repeatLabel = new QLabel(tr("Repeat Password"), this);
    repeatLabel->setObjectName(QStringLiteral("Label3"));
    repeatEdit = passwordBox("Text3");
    repeatLabel->setBuddy(repeatEdit);
    reminderLabel = new QLabel(tr("Reminder"), this);
    reminderLabel->setObjectName(QStringLiteral("Label4"));
    reminderEdit = new QPlainTextEdit(this);
    reminderEdit->setObjectName(QStringLiteral("Text4"));
    reminderEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reminderEdit->setTabChangesFocus(true);
    reminderEdit->setFixedHeight(80);
    // Watched so that entering the reminder box can tidy and select its text; see eventFilter.
    reminderEdit->installEventFilter(this);
    reminderLabel->setBuddy(reminderEdit);

    clearButton = new QPushButton(tr("Clear"), this);
    clearButton->setObjectName(QStringLiteral("Command3"));
    okButton = new QPushButton(tr("Ok"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout;
    grid->addWidget(passwordLabel, 0, 0);
    grid->addWidget(passwordEdit, 0, 1);
    grid->addWidget(repeatLabel, 1, 0);
    grid->addWidget(repeatEdit, 1, 1);
    grid->addWidget(reminderLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(reminderEdit, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clearButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    // What the password does, and what it does not: the notes are stored as they are.
    explanationLabel = new QLabel(tr("The password only guards opening this file in Kavrix; "
                                     "the notes in it are not encrypted."),
                                  this);
    explanationLabel->setObjectName(QStringLiteral("Label5"));
    explanationLabel->setWordWrap(true);
    explanationLabel->setContentsMargins(8, 6, 8, 0);
    QVBoxLayout* column = layOutDialog(this, grid, buttons);
    column->insertWidget(0, Banner);
    column->insertWidget(1, explanationLabel);
    setFixedWidth(400);

    connect(okButton, &QPushButton::clicked, this, &PasswordSetupDialog::okClicked);
    connect(clearButton, &QPushButton::clicked, this, &PasswordSetupDialog::clearClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
}

// The base handler's result is returned, so the focus event still reaches the box. Only the second
// selectAll is delayed: queued at zero delay, it runs after the click has placed the cursor.
bool PasswordSetupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == reminderEdit && event->type() == QEvent::FocusIn) {
        reminderFocused();
        // A click that gave the focus would place the cursor after this; select again then.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this] { reminderEdit->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

// Round-trips the text through its stored form with blanks trimmed, so the box shows the reminder
// exactly as it would be written.
void PasswordSetupDialog::reminderFocused() {
    reminderEdit->setPlainText(
        editorFromStored(trimBlanks(storedFromEditor(reminderEdit->toPlainText()))));
    reminderEdit->selectAll();
}

// Only empties the boxes; nothing reaches the file until OK succeeds.
void PasswordSetupDialog::clearClicked() {
    passwordEdit->clear();
    repeatEdit->clear();
    reminderEdit->clear();
    passwordEdit->setFocus();
}

// path_ is kept so that okClicked can tell whether the document has moved to another file; a null
// document gives an empty path.
void PasswordSetupDialog::setUp(NoteDocument* doc, const QString& reminder,
                                std::function<void()> done) {
    doc_ = doc;
    path_ = doc ? doc->CurrentFilePath() : QString();
    done_ = std::move(done);
    reminderEdit->setPlainText(reminder);
    // The dialog belongs to the file it was opened for: another file's header is never set
    // from it.
    if (doc) connect(doc, &NoteDocument::fileOpened, this, &QDialog::close);
}

void PasswordSetupDialog::okClicked() {
    // A mismatch empties both password boxes but keeps the reminder, and writes nothing.
    if (repeatEdit->text() != passwordEdit->text()) {
        prompt().message(this, tr("Passwords don't match. Please re-enter."), tr("Error"),
                         PromptButtons::Ok, PromptIcon::Warning);
        passwordEdit->clear();
        repeatEdit->clear();
        passwordEdit->setFocus();
        return;
    }
    // A vanished document or a different file closes the dialog without writing and without the
    // done callback.
    if (!doc_ || doc_->CurrentFilePath() != path_) {
        close();
        return;
    }
    // Taken from the repeat box, which equals the first box after the check above; surrounding
    // blanks are trimmed from the bytes.
    const QByteArray password = trimBlanks(repeatEdit->text().toUtf8());
    const QByteArray reminder = trimBlanks(storedFromEditor(reminderEdit->toPlainText()));
    QString error;
    switch (doc_->setPassword(password, reminder, &error)) {
        case NoteDocument::PasswordWrite::Written:
            break;
        case NoteDocument::PasswordWrite::Refused:
            return;  // the document said why; nothing was written
        case NoteDocument::PasswordWrite::HashFailed:
            fail(this, tr("The password could not be stored."), tr("Hashing the password failed."));
            return;
        case NoteDocument::PasswordWrite::Failed:
            fail(this, tr("The password could not be written to %1.").arg(doc_->CurrentFilePath()),
                 error);
            return;
    }
    passwordEdit->clear();
    repeatEdit->clear();
    // Copied before close(), since the dialog deletes itself on closing; done runs only after a
    // successful write.
    const auto done = done_;
    close();
    if (done) done();
}

// Null when no Security dialog is open.
PasswordSetupDialog* securityDialog() {
    return openDialog.data();
}

void SetPasswordCommand(QWidget* owner, NoteDocument& doc, std::function<void()> done) {
    const QString path = doc.CurrentFilePath();
    HeaderPassword header;
    // An unreadable header stops here with an error message, and no dialog is shown.
    if (auto r = readHeaderPassword(path, header); !r) {
        fail(owner,
             QCoreApplication::translate("kavrix::PasswordSetupDialog",
                                         "The file %1 could not be read.")
                 .arg(path),
             r.error);
        return;
    }
    if (openDialog) openDialog->close();
    auto* dlg = new PasswordSetupDialog(owner);
    openDialog = dlg;
    // A file whose stored password field is blank is shown ExampleReminder; otherwise it is shown
    // its current reminder in editor form.
    dlg->setUp(&doc,
               trimBlanks(header.stored).isEmpty() ? QString::fromLatin1(ExampleReminder)
                                                   : editorFromStored(header.reminder),
               std::move(done));
    dlg->setModal(false);
    dlg->adjustSize();
    // Centres the dialog on the screen's free area, or on the primary screen if the dialog has
    // none yet. Example: a 1920-by-1040 area has centre (959,519), so a 400-by-300 dialog moves to
    // (759,369).
    if (const QScreen* screen = dlg->screen() ? dlg->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        dlg->move(avail.center() - QPoint(dlg->width() / 2, dlg->height() / 2));
    }
    dlg->show();
    // Made topmost only after show, and the focus goes to the first password box.
    MakeTopmost(dlg);
    dlg->passwordEdit->setFocus();
}

}  // namespace kavrix
