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
#include "app/settings/places.h"
#include "store/codec.h"
#include "store/note_folder.h"

namespace kavrix {

QString libraryNameProblem(const QString& name) {
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QStringLiteral("..")) || name.startsWith(QLatin1Char('.')))
        return QCoreApplication::translate(
            "kavrix::Libname",
            "A library name is a file name: it can not contain / or \\ or .., "
            "nor begin with a dot. Please use a different name.");
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QCoreApplication::translate("kavrix::Libname",
                                               "A library name can not contain control characters. "
                                               "Please use a different name.");
    // The note folder's name must fit the file system's limit of 255 bytes.
    if ((name + QStringLiteral(" Library")).toUtf8().size() > 255)
        return QCoreApplication::translate(
            "kavrix::Libname", "The library name is too long. Please use a shorter name.");
    return {};
}

Libname::Libname(QWidget* parent) : QDialog(parent) {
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

    Label1 = new QLabel(tr("Library Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setBuddy(Text1);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Text1, 1);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    layOutDialog(this, row, buttons)->insertLayout(0, banner);
    setFixedWidth(380);

    connect(OKButton, &QPushButton::clicked, this, &Libname::okClicked);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void Libname::okClicked() {
    const QString name = QString::fromUtf8(trimBlanks(Text1->text().toUtf8()));
    if (name.isEmpty()) {
        prompt().message(this, tr("Please enter a library name."), tr("Error"), PromptButtons::Ok,
                         PromptIcon::Warning);
        return;
    }
    if (const QString problem = libraryNameProblem(name); !problem.isEmpty()) {
        prompt().message(this, problem, tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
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
    const auto accepted = accepted_;
    close();
    if (accepted) accepted(name);
}

void ShowLibname(QWidget* owner, const QString& folder,
                 std::function<void(const QString&)> accepted) {
    auto* dlg = new Libname(owner);
    dlg->folder_ = folder;
    dlg->accepted_ = std::move(accepted);
    dlg->setModal(false);
    dlg->show();
    MakeTopmost(dlg);
    dlg->Text1->setFocus();
}

}  // namespace kavrix
