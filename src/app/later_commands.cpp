#include "later_commands.h"

#include "app/prompt.h"

namespace kavrix {

namespace {
void notYet(QWidget* owner, const char* what) {
    prompt().message(owner, QStringLiteral("%1 is not available in this version yet.").arg(QLatin1String(what)),
                     QStringLiteral("Kavrix"), PromptButtons::Ok, PromptIcon::Information);
}
}  // namespace

void PrintCurrentNote(QWidget* owner) { notYet(owner, "Printing"); }
void ShowToolsPad(QWidget* owner) { notYet(owner, "The tools pad"); }
bool ToolsPadVisible() { return false; }
void HideToolsPad() {}
void PrintToolsPadPage() {}

}  // namespace kavrix
