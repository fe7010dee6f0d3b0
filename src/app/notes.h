#pragma once
// Operations on the open note file that also move the view: creating and opening files,
// loading the note list, showing the picked note, and editing. The file work itself is done by
// the store; the panes are reached through the main window that owns them.

#include <QString>

namespace kavrix {

// Creating and opening.
void CreateNoteFile();
void CreateTempFile();
void OpenNoteFile();
// The part of opening shared by start-up and "&Open File": reads the header of the file named
// by the globals (its count, its password), loads the notes and the category list.
enum class OpenResult { Loaded, NoNotes, Gated, Failed };
OpenResult ReadHeaderAndLoad();
// Shows the panes and the main window.
void ShowPanes();

// Loading. LoadNotes returns false when the file could not be read or has no note to show
// (its callers that open a file then fall back to the temporary file).
bool LoadNotes();
void FillNoteList();

// The selection handlers of the two lists of F1.
void Combo1Click();
void List1Click();
// Shows NoteTable row `row` in the editor (the shared steps of both handlers).
void ShowNoteRow(int row, bool hidePicture);

// The caption "Kavrix - " + file name.
void SetCaption();

// Editing.
void AddNote();
void SaveNote();
void DeleteNote();
void CopyText();
void PasteText();
// The counter in the "Notes" panel.
void ShowCounter(int used, int limit);
// The length of the body box's text as it is stored (bytes, line breaks as CR LF).
int storedLength(const QString& editorText);
// Asked before the program ends: true when it may end (the shown note's unsaved edits were
// saved or the user chose not to save them), false to keep it open.
bool ConfirmUnsavedEdits();

}  // namespace kavrix
