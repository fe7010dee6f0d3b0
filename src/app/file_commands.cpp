#include "file_commands.h"

namespace kavrix {

void OpenFileCommand() {}
void SaveFileAsCommand() {}
void NewFileCommand() {}

}  // namespace kavrix
