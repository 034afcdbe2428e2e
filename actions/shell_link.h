// The shortcut writer: one .lnk file through the shell's link object.
#pragma once

#include "platform/platform.h"

// Writes a shortcut at linkFile that starts target. The strings are the host's 8-bit (UTF-8) Windows
// paths and texts; empty arguments, description, workingDir and iconFile leave those properties out,
// showCmd 0 keeps the default. A success code means that the file was written.
HRESULT CreateShellLink(const char* target, const char* arguments, const char* linkFile,
                        const char* description, int showCmd, const char* workingDir,
                        const char* iconFile, int iconIndex);
