// The stand-in for the Windows shell, COM and the C runtime calls that the setup program makes.
// The program keeps Windows paths ("c:\Program Files", "\" joins); only this layer knows the host.
#pragma once

#include <cstdint>
#include <string>

typedef std::int32_t HRESULT;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)

constexpr int CSIDL_DESKTOP = 0;
constexpr int CSIDL_STARTMENU = 11;
constexpr int SW_SHOWNORMAL = 1;
constexpr int MAX_PATH = 260;

namespace platform
{

// Windows path -> host path (UTF-8). Empty when the path names nothing here (unknown drive, no drive).
std::string HostPath(const std::string& windowsPath);

// Host path -> Windows path: "C:\..." under the system drive's folder, "Z:\..." anywhere else.
std::string WindowsPath(const std::string& hostPath);

// The Windows path of the current user's Desktop or Start Menu folder; empty for anything else.
std::string SpecialFolderPath(int csidl);

// The runtime's _mkdir: makes one folder level of a Windows path; 0 on success.
int MakeDirectory(const char* windowsPath);

} // namespace platform
