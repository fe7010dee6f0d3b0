#pragma once
// Titles that defeat SortNoteTable's middle pivot, made by McIlroy's adversary ("A killer
// adversary for quicksort", 1999): the benchmark sorts them to show the worst case stays fast.

#include "store/note_table.h"

namespace kavrix::bench {

// A table of `rows` rows whose titles drive the plain quicksort to quadratic time.
NoteRows adversaryTable(int rows);

}  // namespace kavrix::bench
