#pragma once
// The File menu's commands that change which note file is open are members of the main
// window (MDIForm1::OpenFileCommand, SaveFileAsCommand, NewFileCommand), implemented in
// file_commands.cpp beside the copying they need.
