#pragma once
// The one rule for a file written at a name the user gave (the tab-delimited export, the PDF of
// kavrix-cli pdf):
//
// - "-" is standard output, written through.
// - A FIFO, a character or a block device is written through: opened, never created, replaced
//   or removed.
// - A regular file, new or existing, is written whole under a scratch name beside it, synced,
//   and renamed to its name (as QSaveFile does); a failure leaves an existing file as it was.
//   An existing file keeps its permissions.
// - A symbolic link is never replaced by a file. One that leads to a FIFO or a device, or to
//   this process's own standard output or error (/dev/stdout), is written through. One that
//   leads to a regular file, a folder or nowhere is refused: a link planted in a shared folder
//   must not redirect the output onto another file, so the user names that file itself.
// - A note file is never an output: neither the note file the output is made from (the same
//   file on disk, by whatever name or link) nor any other file whose content is a note file.

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace kavrix {

enum class OutputRefusal {
    None,
    InputFile,     // the note file the output is made from
    NoteFile,      // another note file
    SymbolicLink,  // a link to a regular file, a folder or nothing
    Folder,
};

// Why `target` may not be written, or None. `input`, when given, is the note file the output is
// made from. Only regular files are read ("-", pipes and devices are never note files).
OutputRefusal outputRefusal(const QString& target, const QString& input = {});
// The refusal as an English sentence naming `target`, for kavrix-cli's messages.
QString outputRefusalText(OutputRefusal refusal, const QString& target);

// Whether `target` names this process's standard output: "-", or a name of the same file
// (/dev/stdout, a terminal's device, ...).
bool isStandardOutput(const QString& target);

// Whether the regular file at `path` holds a note file: its size is a whole number (at least
// one) of note records, no more than a note file holds, its header's last record number is one
// of them (or 0, never written), and the header's unused category and attachment folder fields
// hold only fill. A text file never passes: its first two bytes give a number far beyond its
// records.
bool holdsNoteFile(const QString& path);

class OutputFile {
  public:
    explicit OutputFile(QString target, QString input = {});
    ~OutputFile();  // an output not committed is dropped (its scratch file removed)
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Checks the target against the rule above and opens it; false, with a reason, when it is
    // refused or can not be opened.
    bool open();
    bool write(const char* data, qsizetype size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Finishes the output: syncs and renames a regular file into place; closes a device.
    bool commit();

    OutputRefusal refusal() const { return refusal_; }
    QString errorString() const { return error_; }

  private:
    bool fail(const QString& what);
    bool refuse(OutputRefusal r);
    bool openThrough(int fd, bool owned);
    bool openRegular(bool exists, mode_t mode, uid_t uid, gid_t gid);

    QString target_, input_;
    QString scratch_;
    int fd_ = -1;
    bool ownsFd_ = false;
    bool through_ = false;
    bool replaces_ = false;  // a regular file of the name existed when it was opened
    bool syncDevice_ = false;
    OutputRefusal refusal_ = OutputRefusal::None;
    QString error_;
};

// Writes `bytes` to `target` by the rule above. False, with a reason (and the refusal, when
// there was one), on any failure.
bool writeOutputFile(const QString& target, const QByteArray& bytes, QString* error,
                     const QString& input = {}, OutputRefusal* refusal = nullptr);

}  // namespace kavrix
