#pragma once
// What is process-wide in the running program: the settings read at start-up and the
// library's place. Everything about the open file lives with its owner (the note document).

#include <QString>
#include <QVariant>

namespace kavrix {

struct AppState {
    int RecordLength = 12400;
    qint16 SavedWidth = 0;
    qint16 SavedHeight = 0;
    int DefaultWidth = 8680;
    int DefaultHeight = 5000;
    QString LibraryRoot;  // ends with '/'
    // Appearance values as the settings store gives them (text, number, or empty text).
    QVariant NoteFontName, TitleTextColor, NoteTextColor, TitleBackColor, NoteBackColor,
        NoteFontSize, StayOnTopFlag;
};

// The one state of this process.
AppState& state();
// Starts the state afresh (a new run, as tests need it).
void resetState();

}  // namespace kavrix
