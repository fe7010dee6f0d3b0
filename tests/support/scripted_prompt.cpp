/*
 * Stands in as the installed Prompt for the object's lifetime. Each dialog call logs its arguments
 * and takes its answer from the front of the matching queue, falling back to a default once that
 * queue is empty.
 */
#include "scripted_prompt.h"

#include <QPrinter>

namespace kavrix::test {

// setPrompt's return value is kept so the destructor can put that prompt back.
ScriptedPrompt::ScriptedPrompt() : previous_(setPrompt(this)) {}

ScriptedPrompt::~ScriptedPrompt() {
    setPrompt(previous_);
}

PromptAnswer ScriptedPrompt::message(QWidget*, const QString& text, const QString& title,
                                     PromptButtons buttons, PromptIcon) {
    messages.append({text, title, buttons});
    // A scripted answer is used whatever buttons were asked for.
    if (!answers.isEmpty()) return answers.takeFirst();
    return (buttons == PromptButtons::YesNoCancel || buttons == PromptButtons::YesNo)
               ? PromptAnswer::Cancel
               : PromptAnswer::Ok;
}

QString ScriptedPrompt::openFileName(QWidget*, const QString& title, const QString& dir,
                                     const QString& filter) {
    fileDialogTitles << title;
    fileDialogDirs << dir;
    fileDialogFilters << filter;
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString ScriptedPrompt::saveFileName(QWidget* w, const QString& title, const QString& dir,
                                     const QString& filter) {
    // Save dialogs share the open dialog's logs and fileNames queue, so a single script serves
    // both in call order.
    return openFileName(w, title, dir, filter);
}

QColor ScriptedPrompt::color(QWidget*, const QColor& initial, bool* accepted) {
    if (colors.isEmpty()) {
        // accepted may be null; the initial colour counts as a cancel.
        if (accepted) *accepted = false;
        return initial;
    }
    if (accepted) *accepted = true;
    return colors.takeFirst();
}

bool ScriptedPrompt::print(QWidget*, QPrinter* printer) {
    ++printDialogs;
    if (printer) printProposals << printer->outputFileName();
    // With no scripted answer, the print dialog is accepted.
    const bool accepted = printAnswers.isEmpty() ? true : printAnswers.takeFirst();
    // The printer is sent to a PDF only when the dialog is accepted and a file is left; otherwise
    // it keeps its settings.
    if (accepted && printer && !printFiles.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printFiles.takeFirst());
    }
    return accepted;
}

}  // namespace kavrix::test
