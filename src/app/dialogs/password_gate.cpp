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

qint16 PasswordAttempts = 0;

namespace {

QPointer<Password> openPrompt;

void centreOnScreen(QWidget* w) {
    w->adjustSize();
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    w->move(avail.center() - QPoint(w->width() / 2, w->height() / 2));
}

void showPrompt(QWidget* owner, const QString& path, const QString& fileName, Password::Check check,
                std::function<void()> opened, std::function<void()> cancelled) {
    if (openPrompt) {
        openPrompt->hide();
        openPrompt->deleteLater();
    }
    PasswordAttempts = 0;
    auto* dlg = new Password(owner);
    openPrompt = dlg;
    dlg->guard(path, fileName, std::move(check), std::move(opened), std::move(cancelled));
    dlg->setModal(false);
    centreOnScreen(dlg);
    dlg->show();
    dlg->activateWindow();
}

}  // namespace

Password::Password(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Password"));
    setWindowTitle(tr("Password"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);

    Banner = makeBannerPicture(this);
    Banner->setObjectName(QStringLiteral("Banner"));

    Label1 = new QLabel(tr("Filename"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label46 = new QLabel(this);
    Label46->setObjectName(QStringLiteral("Label46"));
    Label46->setAlignment(Qt::AlignCenter);
    Label46->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label46->setAutoFillBackground(true);
    QPalette lp = Label46->palette();
    lp.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    lp.setColor(QPalette::WindowText, Qt::blue);
    Label46->setPalette(lp);
    Label46->setMinimumWidth(200);

    Label2 = new QLabel(tr("Password"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text10 = new QLineEdit(this);
    Text10->setObjectName(QStringLiteral("Text10"));
    Text10->setEchoMode(QLineEdit::Password);
    Text10->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // '*'
    Text10->setAlignment(Qt::AlignCenter);
    Label2->setBuddy(Text10);

    Command1 = new QPushButton(tr("Submit"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Enter is handled by Text10 alone, so that one key press submits once.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label46, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Text10, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layOutDialog(this, grid, buttons)->insertWidget(0, Banner);
    setFixedWidth(360);

    connect(Command1, &QPushButton::clicked, this, &Password::SubmitPassword);
    connect(Command2, &QPushButton::clicked, this, &Password::cancelClicked);
    connect(Text10, &QLineEdit::returnPressed, this, &Password::enterPressed);
}

void Password::enterPressed() {
    QString t = Text10->text();
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    Text10->setText(t);
    SubmitPassword();
}

void Password::guard(const QString& path, const QString& fileName, Check check,
                     std::function<void()> opened, std::function<void()> cancelled) {
    path_ = path;
    Label46->setText(fileName);
    Text10->setFocus();
    check_ = std::move(check);
    opened_ = std::move(opened);
    cancelled_ = std::move(cancelled);
}

void Password::SubmitPassword() {
    if (PasswordAttempts < 32767) PasswordAttempts = qint16(PasswordAttempts + 1);  // 16-bit count
    const QByteArray entry = trimBlanks(Text10->text().toUtf8());
    using Verdict = NoteDocument::PasswordCheck::Verdict;
    const NoteDocument::PasswordCheck c =
        check_ ? check_(entry) : NoteDocument::PasswordCheck{Verdict::Wrong, {}, {}};
    if (c.verdict == Verdict::Unreadable) {
        prompt().message(this, tr("The file %1 could not be read.\n\n%2").arg(path_, c.error),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
        Text10->setFocus();
        return;
    }
    if (c.verdict != Verdict::Right) {
        Text10->clear();
        if (PasswordAttempts >= 3)
            prompt().message(this, editorFromStored(c.reminder), tr("Password Reminder"),
                             PromptButtons::Ok, PromptIcon::Information);
        else
            prompt().message(this, tr("Incorrect password. Please try again"), tr("Error"),
                             PromptButtons::Ok, PromptIcon::Warning);
        Text10->setFocus();
        return;
    }
    Text10->clear();
    const auto opened = std::move(opened_);
    opened_ = nullptr;
    cancelled_ = nullptr;
    finish();
    if (opened) opened();
}

void Password::cancelClicked() {
    Text10->clear();
    const auto cancelled = std::move(cancelled_);
    opened_ = nullptr;
    cancelled_ = nullptr;
    finish();
    if (cancelled) cancelled();
}

void Password::finish() {
    finishing_ = true;
    if (openPrompt == this) openPrompt = nullptr;
    close();
}

void Password::reject() {
    if (finishing_) QDialog::reject();
}

Password* passwordPrompt() {
    return openPrompt.data();
}

bool PasswordGate(QWidget* owner, const NoteDocument& doc, std::function<void()> opened,
                  std::function<void()> cancelled) {
    // A title with control characters is not a password anyone could enter: the start of a
    // damaged or foreign file, which opens as such instead of asking for what cannot be typed.
    if (!isPasswordTitle(trimBlanks(doc.storedPassword()))) return false;
    if (owner) owner->hide();
    showPrompt(
        owner, doc.CurrentFilePath(), doc.CurrentFileName(),
        [&doc](const QByteArray& entry) { return doc.checkPassword(entry); }, std::move(opened),
        std::move(cancelled));
    return true;
}

void MergePasswordGate(QWidget* owner, const QString& sourcePath,
                       std::function<void()> loadSourceFile) {
    showPrompt(owner, sourcePath, QFileInfo(sourcePath).fileName(),
               [sourcePath](const QByteArray& entry) {
                   return NoteDocument::checkPassword(sourcePath, entry);
               },
               std::move(loadSourceFile), {});
}

}  // namespace kavrix
