/*
 * One function-local AppState for the process; resetState overwrites it with defaults.
 */
#include "app_state.h"

namespace kavrix {

AppState& state() {
    static AppState s;
    return s;
}

void resetState() {
    state() = AppState{};
}

}  // namespace kavrix
