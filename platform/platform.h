// The stand-in for the Windows shell, COM and the C runtime calls that the setup program makes.
// The program keeps Windows paths ("c:\Program Files", "\" joins); only this layer knows the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

typedef std::int32_t HRESULT;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)

// The system error codes that the layer's failures carry, and their HRESULT form (0x8007xxxx).
constexpr unsigned long ERROR_PATH_NOT_FOUND = 3;
constexpr unsigned long ERROR_ACCESS_DENIED = 5;
constexpr unsigned long ERROR_SHARING_VIOLATION = 32;
constexpr unsigned long ERROR_DISK_FULL = 112;
constexpr unsigned long ERROR_INSUFFICIENT_BUFFER = 122;
constexpr unsigned long ERROR_FILENAME_EXCED_RANGE = 206;

constexpr HRESULT HRESULT_FROM_WIN32(unsigned long error)
{
    return static_cast<HRESULT>(error) <= 0
               ? static_cast<HRESULT>(error)
               : static_cast<HRESULT>((error & 0xFFFFu) | (7u << 16) | 0x80000000u);
}

constexpr int CSIDL_DESKTOP = 0;
constexpr int CSIDL_STARTMENU = 11;
constexpr int SW_SHOWNORMAL = 1;
constexpr int MAX_PATH = 260;

namespace platform
{

// Windows path -> host path (UTF-8). Empty when the path names nothing here (unknown drive, no drive).
// "\" and "/" both separate, repeated ones count as one, ".." stops at the drive's root.
std::string HostPath(const std::string& windowsPath);

// Host path -> Windows path: "C:\..." under the system drive's folder, "Z:\..." anywhere else.
// Empty for a host name that holds a "\", which no Windows path can name.
std::string WindowsPath(const std::string& hostPath);

// The Windows path of the current user's Desktop or Start Menu folder; empty for anything else.
std::string SpecialFolderPath(int csidl);

// The runtime's _mkdir: makes one folder level of a Windows path; 0 on success.
int MakeDirectory(const char* windowsPath);

// What became of a whole-file write.
struct FileWrite
{
    bool opened;    // a new file was made for the bytes; false leaves everything as it was
    HRESULT result; // S_OK: the target holds the bytes whole, under a name that survives a power cut
};

// Writes a file at a Windows path whole or not at all: the bytes go into a new file under a fixed
// temporary name beside the target, which is flushed and renamed over the target, and then the
// folder is flushed. A target that is read-only (no write bit) or not a regular file (a folder, a
// link, ...) is not opened and stays as it is. A stale temporary file of an earlier, interrupted
// write is cleared first. When the bytes were not all placed, the temporary file is gone again.
// Writes into one folder, from any process, take turns; one that another write keeps waiting for
// more than a few seconds is not opened (ERROR_SHARING_VIOLATION).
FileWrite WriteFileWhole(const char* windowsPath, const void* bytes, std::size_t size);

// Clears what an interrupted WriteFileWhole of this Windows path may have left: its temporary file.
// While a write into the folder is going on, nothing is cleared: the file may be that write's.
void DiscardUnfinishedWrite(const char* windowsPath);

// MultiByteToWideChar from the host's code page (UTF-8), the whole string with its NUL: the number
// of wide characters written, NUL included, or 0 when they do not fit into wideSize.
int MultiByteToWide(const char* text, char16_t* wide, int wideSize);

// WideCharToMultiByte to the host's code page (UTF-8), up to the NUL.
std::string WideToMultiByte(const char16_t* wide);

// The shell's link object: its properties are kept in memory until Save writes a Shell Link (.lnk)
// file. A string that does not fit MAX_PATH wide characters is refused, and the refusal makes Save
// fail too, so that no shortcut is written without a property that was asked for.
class ShellLink
{
public:
    HRESULT SetPath(const char* path);
    HRESULT SetArguments(const char* arguments);
    HRESULT SetDescription(const char* description);
    HRESULT SetShowCmd(int showCmd);
    HRESULT SetWorkingDirectory(const char* folder);
    HRESULT SetIconLocation(const char* iconFile, int iconIndex);

    // The persistence side: writes the link at a NUL-terminated wide Windows path, whole or not at all.
    HRESULT Save(const char16_t* linkFile);

private:
    // The bytes of the .lnk file; the target's attributes, size and times as the host reported them.
    struct TargetFacts
    {
        std::uint32_t attributes = 0;
        std::uint32_t size = 0;
        std::uint64_t creationTime = 0; // FILETIME; 0 is "not set"
        std::uint64_t accessTime = 0;
        std::uint64_t writeTime = 0;
    };
    std::string Encode(const TargetFacts& target) const;

    HRESULT Store(std::u16string& field, const char* text);

    std::u16string m_path;
    std::u16string m_arguments;
    std::u16string m_description;
    std::u16string m_workingDirectory;
    std::u16string m_iconFile;
    int m_iconIndex = 0;
    int m_showCmd = SW_SHOWNORMAL;
    HRESULT m_refused = S_OK;
};

} // namespace platform
