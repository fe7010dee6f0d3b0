// The end of the session: a logout, a shutdown or `kill` keeps the shown note's unsaved edits
// in the recovery copy and ends the program without a question.

#include <QGuiApplication>
#include <QSessionManager>

#include "app/commands/note_edits.h"
#include "app/desktop/termination.h"
#include "app/document/recovery_keeper.h"
#include "app/window/main_window.h"

namespace kavrix {

void MainWindow::keepUnsavedEdits() {
    edits_->keeper().keepNow();
}

void MainWindow::EndSession() {
    if (exiting) return;
    edits_->keeper().keepNow();
    endProgram(false);
}

void MainWindow::endOnTermination(TerminationSignals& termination) {
    connect(&termination, &TerminationSignals::terminationRequested, this, &MainWindow::EndSession);
#ifndef QT_NO_SESSIONMANAGER
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    // The session is ending: nothing may wait for an answer, so the edits are kept instead.
    connect(app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { EndSession(); });
    // A checkpoint of the session: the edits are kept, the program goes on.
    connect(app, &QGuiApplication::saveStateRequest, this,
            [this](QSessionManager&) { keepUnsavedEdits(); });
#endif
}

}  // namespace kavrix
