#include "note_search.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <mutex>
#include <system_error>
#include <thread>

#include "caseless_text.h"
#include "search_matcher.h"
#include "store/note_fields.h"
#include "store/record_file.h"

namespace kavrix {

namespace {

// The record number as text, in `digits`.
QByteArrayView numberText(qint16 number, char (&digits)[8]) {
    const auto end = std::to_chars(digits, digits + sizeof digits, int(number)).ptr;
    return QByteArrayView(digits, end - digits);
}

// One note's search text, searched as it grows: first the note's own parts, then (only when
// they do not hold the key) the texts of its attachment folder. The text is searched as it
// stands where the matcher allows (see SearchMatcher), and folded only where it must be.
class NoteScan {
  public:
    explicit NoteScan(const SearchMatcher& matcher)
        : matcher_(matcher), overlap_(matcher.caselessKey().size() - 1) {}

    void start() {
        plain_.clear();
        first_ = true;
        plainSearched_ = folded_ = caselessSearched_ = 0;
        apart_ = true;
        caseless_.clear();
    }

    // Appends a blank (unless this is the first part) and the part.
    void add(QByteArrayView part) {
        if (!first_) plain_.append(' ');
        first_ = false;
        if (!plain_.append(part)) apart_ = false;
    }

    // Whether the key stands in the text as far as it goes. The text added since the last
    // call begins with the blank that joins it on.
    bool holdsKey() {
        const QByteArrayView all = plain_.view();
        if (matcher_.isAscii()) {
            // A place found in the plain text is a match unless a combining mark follows it;
            // where the plain text keeps its ASCII apart, no place found is no match.
            switch (matcher_.findInPlain(all.sliced(plainSearched_))) {
                case SearchMatcher::Plain::Found:
                    return true;
                case SearchMatcher::Plain::Unsure:
                    apart_ = false;
                    break;
                case SearchMatcher::Plain::NotFound:
                    break;
            }
            // A match may still begin in the last few bytes searched.
            plainSearched_ = qMax(plainSearched_, all.size() - overlap_);
            if (apart_) return false;
        }
        // The caseless form grows by the text added since it was last made: that begins
        // with an ASCII blank, so it folds as it would as part of the whole.
        caseless_.append(all.sliced(folded_));
        folded_ = all.size();
        const bool found = matcher_.foundIn(caseless_.data() + caselessSearched_,
                                            caseless_.size() - caselessSearched_);
        caselessSearched_ = qMax(caselessSearched_, caseless_.size() - overlap_);
        return found;
    }

  private:
    const SearchMatcher& matcher_;
    const qsizetype overlap_;
    PlainText plain_;
    bool first_ = true;
    qsizetype plainSearched_ = 0;  // plain text searched up to here (less the overlap)
    bool apart_ = true;            // the plain text keeps its ASCII apart (asciiStaysApart)
    CaselessText caseless_;
    qsizetype folded_ = 0;  // plain text folded up to here
    qsizetype caselessSearched_ = 0;
};

// The rows 1..rows in the order their texts were read from the file, which is the order they
// lie in memory: by record number (the table itself is sorted by title, and visiting its rows
// in that order would jump about in memory for every note). Table order when the record
// numbers are not those of one load.
std::vector<int> loadOrder(const NoteRows& table, int rows) {
    std::vector<int> byRecord(size_t(rows) + 2, 0);
    bool usable = true;
    for (int r = 1; r <= rows && usable; ++r) {
        const int record = table.row(r).Record;
        usable = record >= 2 && record <= rows + 1 && byRecord[size_t(record)] == 0;
        if (usable) byRecord[size_t(record)] = r;
    }
    std::vector<int> order;
    order.reserve(size_t(rows));
    if (usable) {
        order.assign(byRecord.begin() + 2, byRecord.end());
    } else {
        for (int r = 1; r <= rows; ++r) order.push_back(r);
    }
    return order;
}

void prefetchStart(const NoteRow& row) {
    constexpr qsizetype Line = 64, Lines = 8;
    __builtin_prefetch(row.Title.constData());
    const char* body = row.Body.constData();
    for (qsizetype at = 0; at < qMin(row.Body.size(), Line * Lines); at += Line)
        __builtin_prefetch(body + at);
}

}  // namespace

void appendSearchText(QByteArray& out, const NoteRow& row, const AttachmentTexts* texts) {
    char digits[8];
    out += numberText(row.Record, digits).toByteArray() + ' ' + row.Title + ' ' + row.Body + ' ' +
           row.Category;
    if (!texts) return;
    for (const QByteArray& name : texts->FileNames) out += ' ' + name;
    for (const QByteArray& link : texts->LinkTexts) out += ' ' + link;
}

namespace {
// Whether a note's search text, its attachment texts included, holds the key.
class KeyTest {
  public:
    KeyTest(const SearchMatcher& matcher, AttachmentTextSource* source)
        : scan_(matcher), source_(source) {}
    bool operator()(const NoteRow& row) {
        scan_.start();
        char digits[8];
        scan_.add(numberText(row.Record, digits));
        scan_.add(row.Title);
        scan_.add(row.Body);
        scan_.add(row.Category);
        if (scan_.holdsKey()) return true;
        const AttachmentTexts* texts = source_ ? source_->textsOf(row) : nullptr;
        if (!texts || (texts->FileNames.empty() && texts->LinkTexts.empty())) return false;
        for (const QByteArray& name : texts->FileNames) scan_.add(name);
        for (const QByteArray& link : texts->LinkTexts) scan_.add(link);
        return scan_.holdsKey();
    }

  private:
    NoteScan scan_;
    AttachmentTextSource* source_;
};
}  // namespace

FilterRows searchNoteTable(const NoteRows& table, int rows, const SearchMatcher& matcher,
                           AttachmentTextSource* source) {
    FilterRows found;
    if (matcher.isEmpty()) return found;
    rows = qMin(rows, table.count());
    if (rows <= 0) return found;
    KeyTest holdsKey(matcher, source);
    const std::vector<int> order = loadOrder(table, rows);
    std::vector<bool> holds(size_t(rows) + 1, false);
    for (size_t k = 0; k < order.size(); ++k) {
        // Ask early for the next notes' rows and the start of their texts, so that the wait
        // for memory overlaps this note's work.
        if (k + 2 < order.size()) __builtin_prefetch(&table.row(order[k + 2]));
        if (k + 1 < order.size()) prefetchStart(table.row(order[k + 1]));
        holds[size_t(order[k])] = holdsKey(table.row(order[k]));
    }
    for (int r = 1; r <= rows; ++r)
        if (holds[size_t(r)]) found.rows.push_back({r, table.row(r).Title});
    return found;
}

namespace {

// The search of a note file shared among threads: each takes the next window of records,
// reads it with its own file handle and tests its notes with its own attachment source.
class FileSearch {
  public:
    FileSearch(const SearchMatcher& matcher, int notes, NoteRows& titles)
        : matcher_(matcher),
          notes_(notes),
          encoding_(titles.encoding),
          titles_(titles),
          holds_(size_t(notes) + 2, 0) {}

    // Searches windows until none is left or a read fails.
    void run(RecordFile& f, AttachmentTextSource* source) {
        KeyTest holdsKey(matcher_, source);
        // The titles are kept, as a list shows them; each note's other texts only pass
        // through `note`.
        NoteRow note;
        QByteArray buf;
        for (;;) {
            const int row = 1 + Window * next_.fetch_add(1, std::memory_order_relaxed);
            if (row > notes_ || failed_.load(std::memory_order_relaxed)) return;
            const int count = qMin(Window, notes_ - row + 1);
            if (!f.readWindow(row + 1, count, buf)) {
                fail(f.errorString());
                return;
            }
            for (int k = 0; k < count; ++k) {
                const StoredNote stored = StoredNote::inWindow(buf, k);
                NoteRow& listed = titles_.row(row + k);
                listed.Record = qint16(row + k + 1);
                listed.Title = stored.text(NoteField::Title, encoding_);
                if (matcher_.isEmpty()) continue;  // an empty key finds nothing
                note.Record = listed.Record;
                note.Title = listed.Title;
                // The body and the category only pass through `note`: their buffers keep
                // their room from note to note.
                stored.textInto(note.Body, NoteField::Body, encoding_);
                stored.textInto(note.Category, NoteField::Category, encoding_);
                note.HasAttachFolder = stored.hasAttachFolder();
                note.AttachFolder = stored.text(NoteField::AttachFolder);
                holds_[size_t(note.Record)] = holdsKey(note) ? 1 : 0;
            }
        }
    }

    void fail(const QString& error) {
        const std::lock_guard<std::mutex> hold(lock_);
        if (!failed_.exchange(true)) error_ = error;
    }
    bool failed() const { return failed_; }
    QString error() const { return error_; }
    // Whether the note at `record` holds the key (one byte each: the threads write apart).
    bool holds(int record) const { return holds_[size_t(record)] != 0; }

  private:
    static constexpr int Window = 32;  // records a read: decoded while in the processor's cache
    const SearchMatcher& matcher_;
    const int notes_;
    const TextEncoding encoding_;  // the file's, decided before the search
    NoteRows& titles_;
    std::vector<unsigned char> holds_;
    std::atomic<int> next_{0};
    std::atomic<bool> failed_{false};
    std::mutex lock_;
    QString error_;
};

int noteCount(int lastRecord) {
    return qBound(1, lastRecord, MaxLastRecord) - 1;
}

// The search on as many threads as `sources` has sources (the caller's thread among them).
bool searchFileOn(const QString& path, int lastRecord, const SearchMatcher& matcher,
                  const std::vector<AttachmentTextSource*>& sources, NoteRows& titles,
                  std::vector<bool>& holds, QString* error) {
    holds.assign(size_t(MaxLastRecord) + 2, false);
    titles.rows.clear();
    const int notes = noteCount(lastRecord);
    // The texts are searched in the file's encoding, which every text of it decides.
    if (!readNoteFileEncoding(path, lastRecord, titles.encoding, error)) return false;
    RecordFile f(path, RecordLength);
    if (!f.openReadOnly()) {
        if (error) *error = f.errorString();
        return false;
    }
    titles.rows.resize(size_t(notes));
    FileSearch search(matcher, notes, titles);
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < sources.size(); ++t) {
        try {
            helpers.emplace_back([&search, &path, source = sources[t]] {
                RecordFile own(path, RecordLength);
                if (own.openReadOnly())
                    search.run(own, source);
                else
                    search.fail(own.errorString());
            });
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the windows are shared by those running
        }
    }
    search.run(f, sources.empty() ? nullptr : sources.front());
    for (std::thread& t : helpers) t.join();
    if (search.failed()) {
        if (error) *error = search.error();
        titles.rows.clear();
        return false;
    }
    for (int record = 2; record <= notes + 1; ++record)
        if (search.holds(record)) holds[size_t(record)] = true;
    return true;
}

}  // namespace

bool searchNoteFile(const QString& path, int lastRecord, const SearchMatcher& matcher,
                    AttachmentTextSource* source, NoteRows& titles, std::vector<bool>& holds,
                    QString* error) {
    return searchFileOn(path, lastRecord, matcher, {source}, titles, holds, error);
}

bool searchNoteFile(const QString& path, int lastRecord, const SearchMatcher& matcher,
                    const AttachmentSourceMaker& makeSource, int threads, NoteRows& titles,
                    std::vector<bool>& holds, QString* error) {
    // A thread for every 128 notes at most: a small file is not worth starting one.
    threads = qBound(1, qMin(threads, noteCount(lastRecord) / 128), 16);
    std::vector<std::unique_ptr<AttachmentTextSource>> owned;
    std::vector<AttachmentTextSource*> sources;
    for (int t = 0; t < threads; ++t) {
        owned.push_back(makeSource ? makeSource() : nullptr);
        sources.push_back(owned.back().get());
    }
    return searchFileOn(path, lastRecord, matcher, sources, titles, holds, error);
}

std::vector<const NoteRow*> foundInTitleOrder(NoteRows& titles, const std::vector<bool>& holds) {
    const auto holdsKey = [&holds](const NoteRow& r) {
        return r.Record >= 0 && size_t(r.Record) < holds.size() && holds[size_t(r.Record)];
    };
    std::vector<const NoteRow*> found;
    // Many notes found: most likely some share a title, and sorting them would be wasted.
    if (std::count_if(titles.rows.begin(), titles.rows.end(), holdsKey) <= titles.count() / 4) {
        for (const NoteRow& r : titles.rows)
            if (holdsKey(r)) found.push_back(&r);
        // QByteArray orders as the title sort does: bytes unsigned, a prefix first.
        std::sort(found.begin(), found.end(),
                  [](const NoteRow* a, const NoteRow* b) { return a->Title < b->Title; });
        const auto sameTitle = [](const NoteRow* a, const NoteRow* b) {
            return a->Title == b->Title;
        };
        if (std::adjacent_find(found.begin(), found.end(), sameTitle) == found.end()) return found;
        found.clear();
    }
    SortNoteTable(titles, 1, titles.count());
    for (const NoteRow& r : titles.rows)
        if (holdsKey(r)) found.push_back(&r);
    return found;
}

}  // namespace kavrix
