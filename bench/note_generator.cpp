/*
 * Writes the benchmark note file as one header record counting all records, then notes numbered 2
 * to BenchNotes + 1, each packed into RecordLength bytes. Titles and bodies are drawn from a fixed
 * word list by a fixed-seed generator. isGeneratedNoteFile recognises the result by size and
 * header count, not content.
 */
#include "note_generator.h"

#include <QFile>
#include <QRandomGenerator>

#include "store/note_record.h"

namespace kavrix::bench {

namespace {
const char* const Words[] = {"note",    "meeting", "garden", "invoice", "recipe", "travel",
                             "project", "idea",    "café",   "book",    "letter", "plan",
                             "budget",  "music",   "naïve",  "weekend", "doctor", "report"};
constexpr int WordCount = int(sizeof(Words) / sizeof(Words[0]));

// Words are joined by a space, or by CRLF about one time in twelve, until the text reaches
// `bytes`. It is then cut and trimmed, so it may be shorter: "note idea book" cut to 10 becomes
// "note idea".
QByteArray words(QRandomGenerator& rng, int bytes) {
    QByteArray text;
    text.reserve(bytes + 16);
    while (text.size() < bytes) {
        if (!text.isEmpty()) text += rng.bounded(12) == 0 ? "\r\n" : " ";
        text += Words[rng.bounded(WordCount)];
    }
    return text.left(bytes).trimmed();
}

NoteRecord makeNote(QRandomGenerator& rng, int number) {
    NoteRecord n;
    n.RecordNumber = qint16(number);
    n.Title = words(rng, int(rng.bounded(8, 50)));
    // Capitalises the first byte of about one title in three.
    if (rng.bounded(3) == 0) n.Title[0] = char(QChar::toUpper(uint(n.Title[0])));
    // Numbers divisible by 20 get 12,000-byte bodies. Numbers ending in 3 get one of 25
    // categories, and those leaving 7 mod 20 (such as 27) get a folder.
    n.Body = number % 20 == 0 ? words(rng, 12000) : words(rng, int(rng.bounded(200, 2001)));
    if (number % 10 == 3) n.Category = "Category " + QByteArray::number(rng.bounded(25));
    if (number % 20 == 7) {
        n.AttachFolder = "2024-05-01 10." + QByteArray::number(number);
        n.HasAttachFolder = 1;
    }
    return n;
}
}  // namespace

bool generateNoteFile(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error) *error = f.errorString();
        return false;
    }
    QRandomGenerator rng(20240501);
    NoteRecord header;
    header.RecordNumber = qint16(BenchNotes + 1);
    QByteArray chunk = packNoteRecord(header);
    for (int n = 2; n <= BenchNotes + 1; ++n) {
        chunk += packNoteRecord(makeNote(rng, n));
        // Writes once about 64 records have built up, and after the last note.
        if (chunk.size() >= 64 * RecordLength || n == BenchNotes + 1) {
            if (f.write(chunk) != chunk.size()) {
                if (error) *error = f.errorString();
                return false;
            }
            chunk.clear();
        }
    }
    return f.flush();
}

bool isGeneratedNoteFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() != qint64(BenchNotes + 1) * RecordLength)
        return false;
    return unpackNoteRecord(f.read(RecordLength)).RecordNumber == BenchNotes + 1;
}

}  // namespace kavrix::bench
