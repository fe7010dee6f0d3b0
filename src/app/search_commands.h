#pragma once
// Search over all notes of the open file.

namespace kavrix {

// Searches every note of the open file for SearchKey: its record number, title, body and
// category, the names of its attached files and the texts of its links, letter case ignored,
// any part of a word. The matching notes are listed in List1 in NoteTable order (FilterTable
// behind it) and the first is shown; when none matches, "Sorry! Search key not found." and
// the full list comes back. The "Notes" panel then tells how many were found.
//
// Pending edits of the shown note are saved before the search, so that the search sees them
// and its rows stay those of the table it searched; when they can not be saved, the search
// does not run (the edits stay in the editor).
//
// An empty key is not searched for: "Please type a search key." is shown, and the lists, the
// editor and the status bar stay as they were. A file without notes: List1 is emptied and
// nothing else happens.
void SearchNotes();

}  // namespace kavrix
