/*
 * Shows the non-modal Password prompt that guards opening a file or merging one, and runs a
 * caller's callback once an entry is right or Cancel is pressed. PasswordGate and
 * MergePasswordGate give showPrompt a Check that tests an entry against the file's header.
 * showPrompt replaces any prompt still open, resets PasswordAttempts, then centres and shows the
 * new one. SubmitPassword counts each entry; finish clears openPrompt before closing, and reject
 * lets a close through only once finish has begun.
 */
#include "password_gate.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include "app/desktop/banner.h"
#include "app/desktop/prompt.h"
#include "security/password_hash.h"
#include "store/codec.h"

namespace kavrix {

// Reset to 0 by showPrompt, so each new prompt counts its own entries.
qint16 PasswordAttempts = 0;

namespace {

// The QPointer turns null once the prompt is deleted (WA_DeleteOnClose), so the checks on it never
// reach a destroyed dialog.
QPointer<PasswordPrompt> openPrompt;

void centreOnScreen(QWidget* w) {
    // Lays the dialog out first so width() and height() are its real size; e.g. 360x200 on an
    // available 1920x1040 at the origin: centre (959,519) minus (180,100) puts it at (779,419).
    w->adjustSize();
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // With no screen at all the dialog keeps its position.
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    w->move(avail.center() - QPoint(w->width() / 2, w->height() / 2));
}

void showPrompt(QWidget* owner, const QString& path, const QString& fileName,
                PasswordPrompt::Check check, std::function<void()> opened,
                std::function<void()> cancelled) {
    // An older prompt is hidden and deleted on a later event-loop pass without going through
    // finish, so neither of its callbacks runs.
    if (openPrompt) {
        openPrompt->hide();
        openPrompt->deleteLater();
    }
    PasswordAttempts = 0;
    auto* dlg = new PasswordPrompt(owner);
    openPrompt = dlg;
    dlg->guard(path, fileName, std::move(check), std::move(opened), std::move(cancelled));
    // Non-modal: show returns at once, and the outcome reaches the caller only through the
    // callbacks.
    dlg->setModal(false);
    centreOnScreen(dlg);
    dlg->show();
    dlg->activateWindow();
}

}  // namespace

PasswordPrompt::PasswordPrompt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Password"));
    setWindowTitle(tr("Password"));
    // CustomizeWindowHint with only the title hint leaves no close button, matching the reject
    // override.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);

    Banner = makeBannerPicture(this);
    Banner->setObjectName(QStringLiteral("Banner"));

    fileNameCaption = new QLabel(tr("Filename"), this);
    fileNameCaption->setObjectName(QStringLiteral("Label1"));
    fileNameLabel = new QLabel(this);
    fileNameLabel->setObjectName(QStringLiteral("Label46"));
    fileNameLabel->setAlignment(Qt::AlignCenter);
    fileNameLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fileNameLabel->setAutoFillBackground(true);
    QPalette lp = fileNameLabel->palette();
    lp.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    lp.setColor(QPalette::WindowText, Qt::blue);
    fileNameLabel->setPalette(lp);
    fileNameLabel->setMinimumWidth(200);

    passwordLabel = new QLabel(tr("Password"), this);
    passwordLabel->setObjectName(QStringLiteral("Label2"));
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("Text10"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // '*'
    passwordEdit->setAlignment(Qt::AlignCenter);
    passwordLabel->setBuddy(passwordEdit);

    submitButton = new QPushButton(tr("Submit"), this);
    submitButton->setObjectName(QStringLiteral("Command1"));
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    // Enter is handled by passwordEdit alone, so that one key press submits once.
    submitButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(fileNameCaption, 0, 0);
    grid->addWidget(fileNameLabel, 0, 1);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(passwordEdit, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(submitButton);
    buttons->addWidget(cancelButton);
    layOutDialog(this, grid, buttons)->insertWidget(0, Banner);
    setFixedWidth(360);

    connect(submitButton, &QPushButton::clicked, this, &PasswordPrompt::SubmitPassword);
    connect(cancelButton, &QPushButton::clicked, this, &PasswordPrompt::cancelClicked);
    connect(passwordEdit, &QLineEdit::returnPressed, this, &PasswordPrompt::enterPressed);
}

// Any CR or LF in the text is removed and written back to the box before the single submit that
// Enter makes.
void PasswordPrompt::enterPressed() {
    QString t = passwordEdit->text();
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    passwordEdit->setText(t);
    SubmitPassword();
}

void PasswordPrompt::guard(const QString& path, const QString& fileName, Check check,
                           std::function<void()> opened, std::function<void()> cancelled) {
    path_ = path;
    fileNameLabel->setText(fileName);
    passwordEdit->setFocus();
    check_ = std::move(check);
    opened_ = std::move(opened);
    cancelled_ = std::move(cancelled);
}

void PasswordPrompt::SubmitPassword() {
    // Saturates at 32767 so the 16-bit count cannot wrap to a negative value.
    if (PasswordAttempts < 32767) PasswordAttempts = qint16(PasswordAttempts + 1);  // 16-bit count
    const QByteArray entry = trimBlanks(passwordEdit->text().toUtf8());
    using Verdict = NoteDocument::PasswordCheck::Verdict;
    const NoteDocument::PasswordCheck c =
        check_ ? check_(entry) : NoteDocument::PasswordCheck{Verdict::Wrong, {}, {}};
    // An unreadable file keeps the entry and shows the read error, never the reminder.
    if (c.verdict == Verdict::Unreadable) {
        prompt().message(this, tr("The file %1 could not be read.\n\n%2").arg(path_, c.error),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
        passwordEdit->setFocus();
        return;
    }
    if (c.verdict != Verdict::Right) {
        passwordEdit->clear();
        // Entries 1 and 2 that are wrong show "Incorrect password"; from the third on the stored
        // reminder is shown instead.
        if (PasswordAttempts >= 3)
            prompt().message(this, editorFromStored(c.reminder), tr("Password Reminder"),
                             PromptButtons::Ok, PromptIcon::Information);
        else
            prompt().message(this, tr("Incorrect password. Please try again"), tr("Error"),
                             PromptButtons::Ok, PromptIcon::Warning);
        passwordEdit->setFocus();
        return;
    }
    passwordEdit->clear();
    // The callback is moved out and both members cleared before finish, so it runs after
    // openPrompt no longer names this prompt and may show a new one without this one being hidden
    // and deleted.
    const auto opened = std::move(opened_);
    opened_ = nullptr;
    cancelled_ = nullptr;
    finish();
    if (opened) opened();
}

void PasswordPrompt::cancelClicked() {
    passwordEdit->clear();
    // Same order as a right entry: state cleared, prompt closed, then the cancel callback.
    const auto cancelled = std::move(cancelled_);
    opened_ = nullptr;
    cancelled_ = nullptr;
    finish();
    if (cancelled) cancelled();
}

void PasswordPrompt::finish() {
    // close() reaches reject() through QDialog's close event; the flag lets that one call hide the
    // dialog while Escape and outside closes stay refused.
    finishing_ = true;
    // Cleared only when this is still the current prompt, so a newer one stays registered.
    if (openPrompt == this) openPrompt = nullptr;
    close();
}

void PasswordPrompt::reject() {
    if (finishing_) QDialog::reject();
}

PasswordPrompt* passwordPrompt() {
    return openPrompt.data();
}

bool PasswordGate(QWidget* owner, const NoteDocument& doc, std::function<void()> opened,
                  std::function<void()> cancelled) {
    // A title with control characters is not a password anyone could enter: the start of a
    // damaged or foreign file, which opens as such instead of asking for what cannot be typed.
    if (!isPasswordTitle(trimBlanks(doc.storedPassword()))) return false;
    // The owner stays hidden until a callback acts; neither path here shows it again.
    if (owner) owner->hide();
    showPrompt(
        owner, doc.CurrentFilePath(), doc.CurrentFileName(),
        [&doc](const QByteArray& entry) { return doc.checkPassword(entry); }, std::move(opened),
        std::move(cancelled));
    return true;
}

void MergePasswordGate(QWidget* owner, const QString& sourcePath,
                       std::function<void()> loadSourceFile) {
    // Each entry is checked against the file at `sourcePath` by path; the owner is not hidden and
    // Cancel runs nothing.
    showPrompt(owner, sourcePath, QFileInfo(sourcePath).fileName(),
               [sourcePath](const QByteArray& entry) {
                   return NoteDocument::checkPassword(sourcePath, entry);
               },
               std::move(loadSourceFile), {});
}

}  // namespace kavrix
