#pragma once
// The category writes of a note file (assigning categories to notes, renaming a category that
// holds every note), at 1,000 and at 32,766 notes, each beside the least it must do measured in
// the same run (one write + sync of the file, or of the one record), with the peak resident
// memory beside the file's size.

#include <QString>

namespace kavrix::bench {

enum class CategoryWrite { AssignAll, AssignOne, RenameAll };

// Measures on scratch copies of the benchmark's note file `benchFile` (made beside it and
// removed at the end); 0 when every write succeeded.
int measureCategoryWrite(const QString& benchFile, CategoryWrite what);

}  // namespace kavrix::bench
