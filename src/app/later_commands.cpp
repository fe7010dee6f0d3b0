/*
 * Stands in for four File menu commands, each of which only shows the same information box saying
 * the named feature is not available yet.
 */
#include "later_commands.h"

#include "app/prompt.h"

namespace kavrix {

namespace {
// The name is Latin-1 text put in place of %1.
void notYet(QWidget* owner, const char* what) {
    prompt().message(owner, QStringLiteral("%1 is not available in this version yet.").arg(QLatin1String(what)),
                     QStringLiteral("Kavrix"), PromptButtons::Ok, PromptIcon::Information);
}
}  // namespace

void ShowMergePane(QWidget* owner) { notYet(owner, "Adding notes from another file"); }
void ImportPastedText(QWidget* owner) { notYet(owner, "Importing pasted text"); }
void ImportTabFile(QWidget* owner) { notYet(owner, "Importing a tab-delimited file"); }
void ExportTabFile(QWidget* owner) { notYet(owner, "Exporting a tab-delimited file"); }

}  // namespace kavrix
