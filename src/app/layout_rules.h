#pragma once
// The pane geometry of the main window, as pure functions in twips.
// (Filled in by the layout work; see the brief.)
