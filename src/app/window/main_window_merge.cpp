// The merge pane F3 in the right-hand slot, wired to the merge owner and its commands: another
// file's notes listed, and the chosen one added to the open file.

#include <QFileInfo>

#include "app/commands/file_commands.h"
#include "app/commands/note_merge_commands.h"
#include "app/desktop/icons.h"
#include "app/document/merge_commands.h"
#include "app/document/note_document.h"
#include "app/panes/merge_pane.h"
#include "main_window.h"
#include "places/places.h"

namespace kavrix {

void MainWindow::wireMerge() {
    mergePane->setPicture(kavrixIcon(QStringLiteral("add")));
    connect(mergePane, &MergePane::openRequested, this, &MainWindow::OpenMergeSource);
    connect(mergePane, &MergePane::closeRequested, this, &MainWindow::closeMergePane);
    connect(mergePane, &MergePane::addRequested, this, &MainWindow::AddMergedNote);
    // The Add button is enabled only when the pick leaves a source row of 1 or more.
    connect(mergePane, &MergePane::titlePicked, this, [this](int pos) {
        merge_->pickTitle(pos);
        mergePane->setAddEnabled(merge_->SourceRow() >= 1);
    });
    connect(merge_, &NoteMerge::titlesListed, mergePane, &MergePane::setTitles);
    // Made after the pane is wired, with the window as its parent.
    mergeCommands_ = new NoteMergeCommands(*merge_, *this, this);
}

void MainWindow::closeMergePane() {
    // Closing changes the right-hand slot only while the merge pane is the one in it.
    if (rightPane() == RightPane::Merge) showRightPane(RightPane::Editor);
}

void MainWindow::sourceListed() {
    if (!mergePane->titles().isEmpty()) {
        mergePane->selectTitle(0);
        mergePane->focusTitles();
    }
    // A filtered list is rebuilt with the same category.
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

void MainWindow::OpenMergeSource() {
    // The user files folder is used when it is a directory. Otherwise the dialog opens in the
    // library root.
    const QString folder =
        QFileInfo(userFilesFolder()).isDir() ? userFilesFolder() : files_->libraryRoot();
    mergeCommands_->OpenMergeSource(folder, [this] { sourceListed(); });
}

void MainWindow::AddMergedNote() {
    // Add is turned off before the add runs, whatever its result. The titlePicked handler above
    // turns it on again.
    mergePane->setAddEnabled(false);
    if (!mergeCommands_->AddMergedNote()) return;
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

}  // namespace kavrix
