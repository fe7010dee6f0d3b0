#pragma once
// What is process-wide in the running program: the window sizes read at start-up and the
// library's place. Everything about the open file lives with its owner (the note document);
// the appearance settings with theirs (Appearance).

#include <QString>

namespace kavrix {

struct AppState {
    int RecordLength = 12400;
    qint16 SavedWidth = 0;
    qint16 SavedHeight = 0;
    int DefaultWidth = 8680;
    int DefaultHeight = 5000;
    QString LibraryRoot;  // ends with '/'
};

// The one state of this process.
AppState& state();
// Starts the state afresh (a new run, as tests need it).
void resetState();

}  // namespace kavrix
