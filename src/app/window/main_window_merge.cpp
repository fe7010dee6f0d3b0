// The merge pane F3 in the right-hand slot, wired to the merge owner: another file's notes
// listed, and the chosen one added to the open file.

#include <QFileInfo>

#include "app/commands/file_commands.h"
#include "app/desktop/icons.h"
#include "app/desktop/prompt.h"
#include "app/dialogs/password_gate.h"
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
    connect(mergePane, &MergePane::titlePicked, this, [this](int pos) {
        merge_->pickTitle(pos);
        mergePane->setAddEnabled(merge_->SourceRow() >= 1);
    });
    connect(merge_, &NoteMerge::titlesListed, mergePane, &MergePane::setTitles);
    connect(merge_, &NoteMerge::failed, this, [this](const QString& what, const QString& detail) {
        prompt().message(this,
                         detail.isEmpty() ? what : QStringLiteral("%1\n\n%2").arg(what, detail),
                         tr("Error"), PromptButtons::Ok, PromptIcon::Warning);
    });
    connect(merge_, &NoteMerge::notice, this, [this](const QString& text) {
        prompt().message(this, text, tr("Kavrix"), PromptButtons::Ok, PromptIcon::Information);
    });
}

void MainWindow::closeMergePane() {
    if (rightPane() == RightPane::Merge) showRightPane(RightPane::Editor);
}

void MainWindow::sourceListed() {
    if (!mergePane->titles().isEmpty()) {
        mergePane->selectTitle(0);
        mergePane->focusTitles();
    }
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

void MainWindow::OpenMergeSource() {
    const QString folder =
        QFileInfo(userFilesFolder()).isDir() ? userFilesFolder() : files_->libraryRoot();
    const QString chosen = prompt().openFileName(this, tr("Open"), folder, kavrixFileFilter());
    if (chosen.isEmpty()) return;
    // The shown note's edits are saved (or dropped, as the user says) before another file's
    // notes are listed.
    if (!resolveUnsavedEdits(tr("before another file's notes are listed"))) return;
    switch (merge_->openSource(chosen)) {
        case NoteMerge::OpenResult::Loaded:
            sourceListed();
            break;
        case NoteMerge::OpenResult::NeedsPassword:
            // A right password lists the source; Cancel leaves the pane as it was.
            MergePasswordGate(this, chosen, [this] {
                if (merge_->loadPending()) sourceListed();
            });
            break;
        case NoteMerge::OpenResult::Failed:
            break;
    }
}

void MainWindow::AddMergedNote() {
    mergePane->setAddEnabled(false);
    if (!savePendingEdits()) return;
    if (!merge_->AppendSourceNote()) return;
    if (doc_->filteredListShown()) doc_->ApplyCategoryFilter(doc_->FilterCategory());
}

}  // namespace kavrix
