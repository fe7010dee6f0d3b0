#include "search_commands.h"

namespace kavrix {

void SearchNotes() {}

}  // namespace kavrix
