#include "later_commands.h"

#include "app/main_window.h"
#include "app/prompt.h"

namespace kavrix {

namespace {
void notYet(const char* what) {
    prompt().message(mainForm(), QStringLiteral("%1 is not available in this version yet.").arg(QLatin1String(what)),
                     QStringLiteral("Kavrix"), PromptButtons::Ok, PromptIcon::Information);
}
}  // namespace

void ShowMergePane() { notYet("Adding notes from another file"); }
void ImportPastedText() { notYet("Importing pasted text"); }
void ImportTabFile() { notYet("Importing a tab-delimited file"); }
void ImportTabFileNamed(const QString&) { notYet("Importing a tab-delimited file"); }
void ExportTabFile() { notYet("Exporting a tab-delimited file"); }
void PrintCurrentNote() { notYet("Printing"); }
void ShowToolsPad() { notYet("The tools pad"); }
bool ToolsPadVisible() { return false; }
void HideToolsPad() {}
void PrintToolsPadPage() {}

}  // namespace kavrix
