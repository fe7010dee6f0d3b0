#pragma once
// The in-memory table of the open file's notes, and its title sort.

#include <QByteArray>
#include <QString>
#include <vector>

#include "text_encoding.h"

namespace kavrix {

// One row of NoteTable: record number, title, body, category, attachment flag, folder name.
// Texts stay UTF-8 until a widget needs them.
struct NoteRow {
    qint16 Record = 0;
    QByteArray Title;
    QByteArray Body;
    QByteArray Category;
    qint16 HasAttachFolder = 0;
    QByteArray AttachFolder;
};

// Rows are numbered from 1 as the program speaks of them; row r is rows[r - 1].
struct NoteRows {
    std::vector<NoteRow> rows;
    // The texts of the last load, packed into a few large blocks that the rows' fields share
    // (each field a counted reference into a block, its text followed by a NUL; the bodies in
    // blocks of their own). A field changed later gets a buffer of its own; a block lives as
    // long as a field refers to it, and one that nothing else refers to any more is reused by
    // the next load.
    std::vector<QByteArray> textBlocks;
    // The encoding of the file the rows were read from (their texts are UTF-8 all the same):
    // what every write to that file keeps.
    TextEncoding encoding = TextEncoding::Utf8;
    int count() const { return int(rows.size()); }
    NoteRow& row(int r) { return rows[size_t(r - 1)]; }
    const NoteRow& row(int r) const { return rows[size_t(r - 1)]; }
    bool hasRow(int r) const { return r >= 1 && r <= count(); }
};

// One row of FilterTable: the NoteTable row shown at that list position, and its title.
struct FilterRow {
    int NoteRow = 0;
    QByteArray Title;
};

struct FilterRows {
    std::vector<FilterRow> rows;
    int count() const { return int(rows.size()); }
    FilterRow& row(int r) { return rows[size_t(r - 1)]; }
    const FilterRow& row(int r) const { return rows[size_t(r - 1)]; }
    bool hasRow(int r) const { return r >= 1 && r <= count(); }
};

// Sorts rows low..high (1-based) by title, by byte value (so "Banana" < "apple"), in place:
// a quicksort with Hoare partitioning whose pivot is the middle row, halves rounded to even.
// Equal titles are ordered by record number, so every sort of the same notes lists them
// alike (a reload and a table kept up to date row by row show the same list). Rows outside
// the table are left out; a range that degenerates (titles made to defeat the pivot) is
// finished by another sort.
void SortNoteTable(NoteRows& table, int low, int high);

// The order SortNoteTable gives: whether row a is listed before row b.
bool listsBefore(const NoteRow& a, const NoteRow& b);
// Puts `row` into a sorted table at its place; returns its row number.
int insertSortedRow(NoteRows& table, NoteRow row);
// Moves row `row` (its title changed) to its place in a table sorted apart from it; returns
// its row number now. Only the rows between its old and its new place move.
int resortRow(NoteRows& table, int row);
// Puts the rows of a table that holds records 2..count + 1 in record order (row r is record
// r + 1). False, with the table as it was, when it holds other records.
bool orderRowsByRecord(NoteRows& table);
// The record numbers of the table's rows in their order.
std::vector<qint16> recordsInRowOrder(const NoteRows& table);
// Lists the rows of a table in record order (see orderRowsByRecord) again in `order`, taken
// by recordsInRowOrder while the table was sorted; rows it does not name go to their sorted
// places. False, with the table as it was, when `order` does not fit the table.
bool restoreRowOrder(NoteRows& table, const std::vector<qint16>& order);

// Reads the notes at records 2..lastRecord of the note file into `table` (row i is record
// i + 1; lastRecord is taken as at most 32767). Records beyond the end of the file read as
// empty notes. The notes are only read, but an interrupted change is undone first (see
// RecordFile). A reload reuses the text blocks `table` held. Returns false, with a
// reason in `error` and `table` empty, when the file can not be read.
// The file's encoding is decided on the way (table.encoding): a text that is not UTF-8 makes
// it a single-byte (Windows-1252) file, whose texts are then read as such.
bool readNoteRows(const QString& path, int lastRecord, NoteRows& table, QString* error);

// The encoding of the texts of notes 2..lastRecord of the note file, as readNoteRows decides
// it, without keeping them.
bool readNoteFileEncoding(const QString& path, int lastRecord, TextEncoding& encoding,
                          QString* error);

// Reads note record `record` into `row` as readNoteRows reads it (a record beyond the end of the
// file reads as an empty note): for a table kept up to date after one record was written.
// `encoding` is the file's, as the table was read.
bool readNoteRow(const QString& path, qint16 record, NoteRow& row, QString* error,
                 TextEncoding encoding = TextEncoding::Utf8);

// The same rows with their record numbers and titles only (the other fields empty), for a
// list that shows nothing else: each record's title is read by itself, so the rest of the
// file is neither copied nor decoded.
bool readNoteTitles(const QString& path, int lastRecord, NoteRows& table, QString* error);

}  // namespace kavrix
