#pragma once
// Search over all notes of the open file.

namespace kavrix {

// Searches for SearchKey and shows the matching notes in the filtered list.
void SearchNotes();

}  // namespace kavrix
