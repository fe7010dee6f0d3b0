#pragma once
// The attachment folders of the benchmark's note file: every note that records a folder gets
// it, with two files and a link list of three links.

#include <QString>

namespace kavrix::bench {

// The word that only a few link texts hold (one folder in forty).
constexpr char RareWord[] = "zanzibar";

// Makes the folders in `noteFolder` for the notes of the file at `notePath` that record one,
// unless they are there already. Returns the number of folders, or -1 on failure.
int makeBenchAttachments(const QString& notePath, const QString& noteFolder, QString* error);

}  // namespace kavrix::bench
