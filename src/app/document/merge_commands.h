#pragma once
// Merging as the program works on it: the source file of the merge pane, its notes
// (SourceTable) and the chosen one (SourceRow), and the appending of that note to the open
// file. Nothing here touches a widget; MainWindow connects it to the pane F3.

#include <QObject>
#include <QStringList>

#include "exchange/merge_source.h"
#include "store/note_table.h"

namespace kavrix {

class NoteDocument;

class NoteMerge : public QObject {
    Q_OBJECT
  public:
    explicit NoteMerge(NoteDocument* doc, QObject* parent = nullptr);

    const MergeSource& source() const { return Source_; }
    const NoteRows& SourceTable() const { return SourceTable_; }
    int SourceRow() const { return SourceRow_; }

    enum class OpenResult { Loaded, NeedsPassword, Failed };
    // Reads the header of the source at `path` (read only). A source without a password is
    // loaded at once; one with a password waits for loadPending() once it was answered. The
    // source shown before stays until then.
    OpenResult openSource(const QString& path);
    // The source whose password was just answered.
    const MergeSource& pending() const { return pending_; }
    // LoadSourceFile: takes the pending source and lists its notes by title.
    bool loadPending();

    // A title was chosen at list position `pos` (from 0).
    void pickTitle(int pos);
    // AppendSourceNote: the chosen note is added to the open file in the current category.
    // False when nothing was added. The command that runs it shows the wait cursor.
    bool AppendSourceNote();
    // The pane closes: the source is let go.
    void close();

  signals:
    // The source's titles in list order (SourceTable's order).
    void titlesListed(const QStringList& titles);
    void failed(const QString& what, const QString& detail);
    void notice(const QString& text);

  private:
    NoteDocument* doc_;
    MergeSource Source_;
    MergeSource pending_;
    NoteRows SourceTable_;
    int SourceRow_ = 0;
};

}  // namespace kavrix
