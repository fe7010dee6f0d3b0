#pragma once
// The panes' fonts and colours as the appearance settings give them.

#include "app/panes/panes.h"
#include "app/settings/appearance.h"

namespace kavrix {

// The fonts and colours the panes take from these settings.
NoteEditorPane::Look lookFor(const AppearanceSettings& settings);

}  // namespace kavrix
