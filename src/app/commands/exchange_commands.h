#pragma once
// The commands that exchange notes with text: the tab-delimited export, the Markdown and HTML
// folders, and the file and paste imports (and what an import cut short left): the user's
// questions and messages around the exchange library's work, which runs as long work.

#include <QObject>
#include <QString>

class QWidget;

namespace kavrix {

enum class MarkupFormat;
class NoteDocument;
class FileCommandsHost;

class ExchangeCommands : public QObject {
    Q_OBJECT
  public:
    // `host` parents the dialogs, settles the shown note's edits and closes the merge pane.
    ExchangeCommands(NoteDocument& doc, FileCommandsHost& host, QObject* parent = nullptr);

    // File > Export > "&Export Tab Delimited File": every note of the open file into a text.
    void ExportTabFile();
    // File > Export > "Markdown folder…" and "HTML folder…": every note of the open file as a
    // page in a new folder, with its attached files and an index by category.
    void ExportMarkupFolder(MarkupFormat format);
    // File > Import > "&Import Tab Delimited File": asks for the new file's library name, then
    // runs ImportTabFile with it.
    void ImportTabFileCommand();
    // Makes the note file `libraryName`.kvx in the UserFiles folder from a chosen text file and
    // opens it.
    void ImportTabFile(const QString& libraryName);
    // File > Import > "&Paste Copied Text": fills the open file (one note at most) from the
    // clipboard's text.
    void ImportPastedText();

  private:
    QWidget* owner() const;
    NoteDocument* doc_;
    FileCommandsHost& host_;
};

}  // namespace kavrix
