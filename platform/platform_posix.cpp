// Placeholder: identity mapping until the host layer is written.
#include "platform/platform.h"

namespace platform
{
std::string HostPath(const std::string& windowsPath) { return windowsPath; }
std::string WindowsPath(const std::string& hostPath) { return hostPath; }
std::string SpecialFolderPath(int) { return std::string(); }
int MakeDirectory(const char*) { return -1; }
} // namespace platform
