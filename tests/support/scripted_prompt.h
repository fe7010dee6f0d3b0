#pragma once
// A Prompt that answers from a script and records what was asked, so tests can check the
// program's exact messages. Installed for its lifetime; the one it replaced comes back after.
// Every TestEnv installs one too, so no test ever waits on a real dialog.

#include <QColor>
#include <QList>
#include <QString>

#include "app/desktop/prompt.h"

namespace kavrix::test {

struct AskedMessage {
    QString text;
    QString title;
    PromptButtons buttons;
};

class ScriptedPrompt : public Prompt {
  public:
    ScriptedPrompt();
    ~ScriptedPrompt() override;

    // Answers given in order; when the script runs out, message boxes answer Ok (or Cancel
    // for questions without Ok) and dialogs are cancelled.
    QList<PromptAnswer> answers;
    QList<QString> fileNames;
    QList<QColor> colors;
    QList<bool> printAnswers;
    // A print dialog answered with Print sends the job to the next of these PDF files (when
    // one is left); printDialogs counts the dialogs shown.
    QStringList printFiles;
    int printDialogs = 0;
    // The PDF file each print dialog was opened with (the printer's output file name).
    QStringList printProposals;

    QList<AskedMessage> messages;
    QStringList fileDialogTitles;
    QStringList fileDialogDirs;
    QStringList fileDialogFilters;

    PromptAnswer message(QWidget*, const QString& text, const QString& title, PromptButtons buttons,
                         PromptIcon) override;
    QString openFileName(QWidget*, const QString& title, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(QWidget*, const QString& title, const QString& dir,
                         const QString& filter) override;
    QColor color(QWidget*, const QColor& initial, bool* accepted) override;
    bool print(QWidget*, QPrinter*) override;

    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
    QString lastTitle() const { return messages.isEmpty() ? QString() : messages.last().title; }

  private:
    Prompt* previous_;
};

}  // namespace kavrix::test
