#pragma once
// The example library that ships with the program: its readable source (example/notes.txt)
// and the writer that turns it into a note file with its note folder.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace kavrix::example {

constexpr char AllRecords[] = "All Records";
constexpr char NoteFileName[] = "Example.kvx";
constexpr char NoteFolderName[] = "Example Library";
constexpr int LinkRecordLength = 300;
constexpr int LinkTextWidth = 250;
constexpr int CategoryListWidth = 30;

enum LinkKind : qint16 { WebLink = 1, EmailLink = 2 };

struct ExampleLink {
    qint16 Kind = WebLink;
    QByteArray Text;
    bool operator==(const ExampleLink&) const = default;
};

struct ExampleNote {
    QByteArray Title;
    QByteArray Category;         // empty: none
    QByteArray Folder;           // empty: no attachment folder
    QByteArray Body;             // line breaks are CR LF
    std::vector<QString> Files;  // as named in the source, beside notes.txt
    std::vector<ExampleLink> Links;
    int Line = 0;  // where the note starts in the source, for messages
};

struct ExampleSource {
    std::vector<QByteArray> Categories;  // the list after "All Records"
    std::vector<ExampleNote> Notes;
};

// Parses the text of notes.txt. On failure returns false with "line N: reason" in `error`.
bool parseExampleSource(const QByteArray& text, ExampleSource& out, QString* error);

// The name under which an attached file is stored: pictures in XPM become BMP.
QString storedFileName(const QString& sourceName);

// Packs the link list of Links.log: record 1 carries the count, each record a kind and the
// encoded text, blank padded.
QByteArray packLinkList(const std::vector<ExampleLink>& links);

// Writes `outDir`/Example.kvx and `outDir`/Example Library/ from `source`, reading attached
// files from `sourceDir`. Replaces what an earlier run left there; on failure the earlier
// content stays as it was.
bool writeExampleLibrary(const ExampleSource& source, const QString& sourceDir,
                         const QString& outDir, QString* error);

}  // namespace kavrix::example
