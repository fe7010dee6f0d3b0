/*
 * Asks for the name of a new library and checks it before handing it on. libraryNameProblem
 * rejects path-like names, control characters and over-long names. okClicked then refuses a name
 * whose .kvx file or note folder already exists under folder_. ShowLibname makes a non-modal,
 * self-deleting dialog, gives it folder_ and the accepted_ callback, and raises it above other
 * windows. The callback runs only after the dialog has closed.
 */
#include "libname_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "app/desktop/banner.h"
#include "app/desktop/prompt.h"
#include "app/desktop/topmost.h"
#include "places/places.h"
#include "store/codec.h"
#include "store/note_folder.h"

namespace kavrix {

// The checks run in order: path characters, then control characters, then length; the first
// failure gives its message. An empty name passes here, so okClicked tests for emptiness first.
QString libraryNameProblem(const QString& name) {
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QStringLiteral("..")) || name.startsWith(QLatin1Char('.')))
        return QCoreApplication::translate(
            "kavrix::LibraryNameDialog",
            "A library name is a file name: it can not contain / or \\ or .., "
            "nor begin with a dot. Please use a different name.");
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QCoreApplication::translate("kavrix::LibraryNameDialog",
                                               "A library name can not contain control characters. "
                                               "Please use a different name.");
    // The note folder's name must fit the file system's limit of 255 bytes.
    if ((name + QStringLiteral(" Library")).toUtf8().size() > 255)
        return QCoreApplication::translate(
            "kavrix::LibraryNameDialog",
            "The library name is too long. Please use a shorter name.");
    return {};
}

// The banner row is put above the name row and the button row that layOutDialog arranges. Cancel
// closes and so deletes the dialog without calling the callback.
LibraryNameDialog::LibraryNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Libname"));
    setWindowTitle(tr("Enter Library Name"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    Banner = new QLabel(this);
    Banner->setObjectName(QStringLiteral("Banner"));
    Banner->setText(tr("Create a new Kavrix file and folder library."));
    Banner->setWordWrap(true);
    Banner->setMargin(12);
    Banner->setAutoFillBackground(true);
    Banner->setPalette(bannerPalette(Banner->palette()));
    QFont bf = Banner->font();
    bf.setBold(true);
    Banner->setFont(bf);
    auto* pic = makeBannerPicture(this);
    auto* banner = new QHBoxLayout;
    banner->setSpacing(0);
    banner->addWidget(pic);
    banner->addWidget(Banner, 1);

    promptLabel = new QLabel(tr("Library Name"), this);
    promptLabel->setObjectName(QStringLiteral("Label1"));
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("Text1"));
    promptLabel->setBuddy(nameEdit);
    auto* row = new QHBoxLayout;
    row->addWidget(promptLabel);
    row->addWidget(nameEdit, 1);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    // As the default button, OK also answers Enter in the name box.
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    layOutDialog(this, row, buttons)->insertLayout(0, banner);
    setFixedWidth(380);

    connect(okButton, &QPushButton::clicked, this, &LibraryNameDialog::okClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void LibraryNameDialog::okClicked() {
    // Blanks are trimmed on the UTF-8 bytes, so a name of only blanks counts as empty.
    const QString name = QString::fromUtf8(trimBlanks(nameEdit->text().toUtf8()));
    if (name.isEmpty()) {
        prompt().message(this, tr("Please enter a library name."), tr("Error"), PromptButtons::Ok,
                         PromptIcon::Warning);
        return;
    }
    if (const QString problem = libraryNameProblem(name); !problem.isEmpty()) {
        prompt().message(this, problem, tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // This sets the whole process's working folder. A relative folder_ is then resolved against
    // the program's folder in the checks below.
    QDir::setCurrent(programFolder());
    if (QFileInfo::exists(folder_ + name + QStringLiteral(".kvx"))) {
        prompt().message(this, tr("There is a duplicate file. Please use a different name."),
                         tr("Duplicate File"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // A folder left by another file would be taken over by the new one.
    const QString folder = noteFolderNameFor(name + QStringLiteral(".kvx"));
    if (QFileInfo::exists(folder_ + folder)) {
        prompt().message(this,
                         tr("There is already a note folder named %1. Please use a "
                            "different name.")
                             .arg(folder),
                         tr("Duplicate File"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // Copied first: closing marks the self-deleting dialog for deletion, so the callback does not
    // rely on the dialog after close().
    const auto accepted = accepted_;
    close();
    if (accepted) accepted(name);
}

// Non-modal, so the caller goes on at once. folder_ and accepted_ are set before the dialog is
// shown, because okClicked needs both.
void ShowLibname(QWidget* owner, const QString& folder,
                 std::function<void(const QString&)> accepted) {
    auto* dlg = new LibraryNameDialog(owner);
    dlg->folder_ = folder;
    dlg->accepted_ = std::move(accepted);
    dlg->setModal(false);
    dlg->show();
    MakeTopmost(dlg);
    dlg->nameEdit->setFocus();
}

}  // namespace kavrix
