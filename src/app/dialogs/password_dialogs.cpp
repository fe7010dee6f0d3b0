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

QPointer<Security> openDialog;

void fail(QWidget* parent, const QString& what, const QString& error) {
    prompt().message(parent, QStringLiteral("%1\n\n%2").arg(what, error),
                     QCoreApplication::translate("kavrix::Security", "Error"), PromptButtons::Ok,
                     PromptIcon::Critical);
}

}  // namespace

Security::Security(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Security"));
    setWindowTitle(tr("Security"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    Banner = makeBannerPicture(this);
    Banner->setObjectName(QStringLiteral("Banner"));

    auto passwordBox = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setEchoMode(QLineEdit::Password);
        e->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // '*'
        // A longer password could not be entered in full where it was made for.
        e->setMaxLength(TitleWidth);
        return e;
    };
    Label2 = new QLabel(tr("Enter Password"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text2 = passwordBox("Text2");
    Label2->setBuddy(Text2);
    Label3 = new QLabel(tr("Repeat Password"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Text3 = passwordBox("Text3");
    Label3->setBuddy(Text3);
    Label4 = new QLabel(tr("Reminder"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Text4 = new QPlainTextEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text4->setTabChangesFocus(true);
    Text4->setFixedHeight(80);
    Text4->installEventFilter(this);
    Label4->setBuddy(Text4);

    Command3 = new QPushButton(tr("Clear"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1 = new QPushButton(tr("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Text2, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Text3, 1, 1);
    grid->addWidget(Label4, 2, 0, Qt::AlignTop);
    grid->addWidget(Text4, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    // What the password does, and what it does not: the notes are stored as they are.
    Label5 = new QLabel(tr("The password only guards opening this file in Kavrix; "
                           "the notes in it are not encrypted."),
                        this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Label5->setContentsMargins(8, 6, 8, 0);
    QVBoxLayout* column = layOutDialog(this, grid, buttons);
    column->insertWidget(0, Banner);
    column->insertWidget(1, Label5);
    setFixedWidth(400);

    connect(Command1, &QPushButton::clicked, this, &Security::okClicked);
    connect(Command3, &QPushButton::clicked, this, &Security::clearClicked);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
}

bool Security::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text4 && event->type() == QEvent::FocusIn) {
        reminderFocused();
        // A click that gave the focus would place the cursor after this; select again then.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this] { Text4->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

void Security::reminderFocused() {
    Text4->setPlainText(editorFromStored(trimBlanks(storedFromEditor(Text4->toPlainText()))));
    Text4->selectAll();
}

void Security::clearClicked() {
    Text2->clear();
    Text3->clear();
    Text4->clear();
    Text2->setFocus();
}

void Security::setUp(NoteDocument* doc, const QString& reminder, std::function<void()> done) {
    doc_ = doc;
    path_ = doc ? doc->CurrentFilePath() : QString();
    done_ = std::move(done);
    Text4->setPlainText(reminder);
    // The dialog belongs to the file it was opened for: another file's header is never set
    // from it.
    if (doc) connect(doc, &NoteDocument::fileOpened, this, &QDialog::close);
}

void Security::okClicked() {
    if (Text3->text() != Text2->text()) {
        prompt().message(this, tr("Passwords don't match. Please re-enter."), tr("Error"),
                         PromptButtons::Ok, PromptIcon::Warning);
        Text2->clear();
        Text3->clear();
        Text2->setFocus();
        return;
    }
    if (!doc_ || doc_->CurrentFilePath() != path_) {
        close();
        return;
    }
    const QByteArray password = trimBlanks(Text3->text().toUtf8());
    const QByteArray reminder = trimBlanks(storedFromEditor(Text4->toPlainText()));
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
    Text2->clear();
    Text3->clear();
    const auto done = done_;
    close();
    if (done) done();
}

Security* securityDialog() {
    return openDialog.data();
}

void SetPasswordCommand(QWidget* owner, NoteDocument& doc, std::function<void()> done) {
    const QString path = doc.CurrentFilePath();
    HeaderPassword header;
    if (auto r = readHeaderPassword(path, header); !r) {
        fail(owner,
             QCoreApplication::translate("kavrix::Security", "The file %1 could not be read.")
                 .arg(path),
             r.error);
        return;
    }
    if (openDialog) openDialog->close();
    auto* dlg = new Security(owner);
    openDialog = dlg;
    dlg->setUp(&doc,
               trimBlanks(header.stored).isEmpty() ? QString::fromLatin1(ExampleReminder)
                                                   : editorFromStored(header.reminder),
               std::move(done));
    dlg->setModal(false);
    dlg->adjustSize();
    if (const QScreen* screen = dlg->screen() ? dlg->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        dlg->move(avail.center() - QPoint(dlg->width() / 2, dlg->height() / 2));
    }
    dlg->show();
    MakeTopmost(dlg);
    dlg->Text2->setFocus();
}

}  // namespace kavrix
