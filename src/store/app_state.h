#pragma once
// The process-wide state of the running program: the open file's names and position, the
// in-memory note tables, and the settings read at start-up.

#include <QString>
#include <QVariant>

#include "note_table.h"

namespace kavrix {

struct AppState {
    // Start-up and settings.
    int RecordLength = 12400;
    qint16 SavedWidth = 0;
    qint16 SavedHeight = 0;
    int DefaultWidth = 8680;
    int DefaultHeight = 5000;
    QString LibraryRoot;  // ends with '/'
    // Appearance values as the settings store gives them (text, number, or empty text).
    QVariant NoteFontName, TitleTextColor, NoteTextColor, TitleBackColor, NoteBackColor,
        NoteFontSize, StayOnTopFlag;

    // The open file.
    QString CurrentFilePath;
    QString CurrentFileName;
    QString CurrentFileDir;
    QString NoteFolderName;
    QString NoteFolder;
    QString CategoryFilePath;

    qint16 LastRecord = 0;
    qint16 CurrentRecord = 0;
    qint16 CurrentRow = 0;
    qint16 NoteDirty = 0;
    bool AddingNote = false;

    NoteRows NoteTable;
    FilterRows FilterTable;

    // Editing.
    int FocusField = 0;
    QString CurrentCategory;
    QString LastNodeText;
    QString SearchKey;

    // Categories.
    qint16 CategoryCount = 0;
    QString NewCategoryName;
    QString FilterCategory;
    qint16 SelectedCategoryIndex = 0;  // the manager's selected category (record number)
    QString AssignCategory;            // the manager's category for assignments

    // Attachments.
    QString SelectedFileName;  // the files tree's remembered selection
    QString PicturePath;       // the picture shown in the editor
    qint16 SelectedLinkIndex = 0;

    // The library-name dialog's caller: 0 for a new file, 1 for the tab-delimited import.
    int ImportMode = 0;

    // Password prompt mode: 0 for the main window, 1 while opening a merge source.
    int MergePasswordMode = 0;
};

// The one state of this process.
AppState& state();
// Starts the state afresh (a new run, as tests need it).
void resetState();

// Computes CurrentFileDir, NoteFolderName and NoteFolder from CurrentFilePath and
// CurrentFileName.
void DeriveNames(AppState& s);

}  // namespace kavrix
