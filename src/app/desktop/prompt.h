#pragma once
// Every message box, question and file or colour dialog goes through Prompt, so that tests can
// answer them from a script and read back exactly what the user would have been told.

#include <QColor>
#include <QString>

class QWidget;
class QPrinter;

namespace kavrix {

enum class PromptButtons { Ok, OkCancel, YesNoCancel, YesNo };
enum class PromptAnswer { Ok, Cancel, Yes, No };
enum class PromptIcon { None, Information, Warning, Critical, Question };

class Prompt {
  public:
    virtual ~Prompt() = default;
    virtual PromptAnswer message(QWidget* parent, const QString& text, const QString& title,
                                 PromptButtons buttons, PromptIcon icon) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& dir,
                                 const QString& filter) = 0;
    // The colour the user chose; `accepted` tells whether the dialog was confirmed.
    virtual QColor color(QWidget* parent, const QColor& initial, bool* accepted) = 0;
    // Shows the print dialog for `printer`; false when the user cancelled.
    virtual bool print(QWidget* parent, QPrinter* printer) = 0;
};

// The prompt in force; the Qt dialogs unless a test installed its own.
Prompt& prompt();
// Installs `p` (not owned) as the prompt and returns the one it replaces; nullptr restores
// the Qt dialogs.
Prompt* setPrompt(Prompt* p);

// Converts a dialog filter in the "Description (*.ext)|*.ext" form to Qt's form.
QString qtFilterFrom(const QString& filter);

// The file dialogs' filter of note files, translated.
QString kavrixFileFilter();

}  // namespace kavrix
