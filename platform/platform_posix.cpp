// The host side of the layer: drive C: as a per-user folder, Z: as "/", and the file writes.
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace platform
{

namespace
{

// Folders that a fresh Windows profile has; "<login>" stands for the user's login name.
const char* const SKELETON[] = {
    "Program Files",
    "Users/<login>/Desktop",
    "Users/<login>/AppData/Roaming/Microsoft/Windows/Start Menu",
};

struct SpecialFolder
{
    int csidl;
    const char* path; // below the user's profile folder
};

const SpecialFolder SPECIAL_FOLDERS[] = {
    {CSIDL_DESKTOP, "Desktop"},
    {CSIDL_STARTMENU, "AppData\\Roaming\\Microsoft\\Windows\\Start Menu"},
};

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string LoginName()
{
    const passwd* entry = ::getpwuid(::getuid());
    if (entry && entry->pw_name && *entry->pw_name)
        return entry->pw_name;
    return Environment("USER");
}

// $XDG_DATA_HOME, or ~/.local/share when it is unset, empty or relative (the XDG rules ignore those).
std::string DataHome()
{
    const std::string data = Environment("XDG_DATA_HOME");
    if (!data.empty() && data[0] == '/')
        return data;
    std::string home = Environment("HOME");
    if (home.empty())
    {
        const passwd* entry = ::getpwuid(::getuid());
        if (entry && entry->pw_dir)
            home = entry->pw_dir;
    }
    if (home.empty())
        return std::string();
    return home + "/.local/share";
}

std::vector<std::string> Split(const std::string& path, std::string_view separators)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path)
    {
        if (separators.find(c) != std::string_view::npos)
        {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        }
        else
            part += c;
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

// "." goes, ".." takes the previous name away but never climbs above the root.
std::vector<std::string> Normalise(const std::vector<std::string>& parts)
{
    std::vector<std::string> names;
    for (const std::string& part : parts)
    {
        if (part == ".")
            continue;
        if (part == "..")
        {
            if (!names.empty())
                names.pop_back();
            continue;
        }
        names.push_back(part);
    }
    return names;
}

std::string Join(const std::string& root, const std::vector<std::string>& names, char separator)
{
    std::string path = root;
    for (const std::string& name : names)
    {
        if (path.empty() || path.back() != separator)
            path += separator;
        path += name;
    }
    return path;
}

bool MakeFolders(const std::string& path)
{
    std::string made;
    for (const std::string& name : Split(path, "/"))
    {
        made += "/" + name;
        if (::mkdir(made.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

void RemoveTree(const std::string& root, const std::vector<std::string>& folders)
{
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
    {
        std::string path = *it;
        while (path.size() > root.size())
        {
            ::rmdir(path.c_str());
            path.erase(path.rfind('/'));
        }
    }
    ::rmdir(root.c_str());
}

// The host folder of drive C:, made with a fresh profile's folders when it does not exist yet.
// It is built beside its place and renamed into it, so that an interrupted start leaves no half drive.
std::string SystemDrive()
{
    const std::string dataHome = DataHome();
    if (dataHome.empty())
        return std::string();
    const std::string parent = Join(dataHome, {"quorvane-setup"}, '/');
    const std::string drive = Join(parent, {"drive_c"}, '/');
    struct stat info;
    if (::stat(drive.c_str(), &info) == 0 || !MakeFolders(parent))
        return drive;

    std::string building = drive + ".new-XXXXXX";
    if (!::mkdtemp(&building[0]))
        return drive;
    const std::string login = LoginName();
    std::vector<std::string> made;
    for (std::string folder : SKELETON)
    {
        if (folder.find("<login>") != std::string::npos)
        {
            if (login.empty())
                continue;
            folder.replace(folder.find("<login>"), 7, login);
        }
        made.push_back(Join(building, {folder}, '/'));
        MakeFolders(made.back());
    }
    if (::rename(building.c_str(), drive.c_str()) != 0)
        RemoveTree(building, made); // someone else made the drive meanwhile
    return drive;
}

// FILETIME: 100-nanosecond steps since 1601-01-01 UTC; 0 when the host does not know the time.
std::uint64_t FileTime(const struct statx_timestamp& time)
{
    constexpr std::int64_t FROM_1601 = 11644473600;
    if ((time.tv_sec == 0 && time.tv_nsec == 0) || time.tv_sec < -FROM_1601)
        return 0;
    return static_cast<std::uint64_t>(time.tv_sec + FROM_1601) * 10000000u + time.tv_nsec / 100;
}

HRESULT FromErrno(int error)
{
    switch (error)
    {
    case ENOENT:
    case ENOTDIR:
        return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
    case ENOSPC:
    case EDQUOT:
        return HRESULT_FROM_WIN32(ERROR_DISK_FULL);
    case ENAMETOOLONG:
        return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    default:
        return E_FAIL;
    }
}

// Writes a new file beside the target and renames it into place: the target is whole or untouched.
HRESULT ReplaceFile(const std::string& target, const std::string& bytes)
{
    static unsigned serial = 0;
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt)
    {
        // A short name of its own: the link's name plus a suffix could exceed the host's name limit.
        temporary = folder + ".quorvane-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return FromErrno(errno);
    }
    if (fd < 0)
        return E_FAIL;

    int error = 0;
    std::size_t done = 0;
    while (!error && done < bytes.size())
    {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno != EINTR)
            error = errno;
        else if (written > 0)
            done += static_cast<std::size_t>(written);
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (!error)
        return S_OK;
    ::unlink(temporary.c_str());
    return FromErrno(error);
}

} // namespace

std::string HostPath(const std::string& windowsPath)
{
    // A drive letter, then the rest; "C:" alone and "C:name" start at the root (no per-drive folder).
    if (windowsPath.size() < 2 || windowsPath[1] != ':')
        return std::string();
    const char letter = windowsPath[0];
    std::string root;
    if (letter == 'c' || letter == 'C')
        root = SystemDrive();
    else if (letter == 'z' || letter == 'Z')
        root = "/";
    if (root.empty())
        return std::string();
    return Join(root, Normalise(Split(windowsPath.substr(2), "\\/")), '/');
}

std::string WindowsPath(const std::string& hostPath)
{
    if (hostPath.empty() || hostPath.find('\\') != std::string::npos)
        return std::string();
    std::string absolute = hostPath;
    if (absolute[0] != '/')
    {
        char* folder = ::getcwd(nullptr, 0);
        if (!folder)
            return std::string();
        absolute = std::string(folder) + "/" + absolute;
        std::free(folder);
    }
    const std::vector<std::string> names = Normalise(Split(absolute, "/"));
    const std::string drive = SystemDrive();
    const std::vector<std::string> driveNames = Normalise(Split(drive, "/"));
    if (!drive.empty() && names.size() >= driveNames.size()
        && std::equal(driveNames.begin(), driveNames.end(), names.begin()))
        return Join("C:\\", {names.begin() + driveNames.size(), names.end()}, '\\');
    return Join("Z:\\", names, '\\');
}

std::string SpecialFolderPath(int csidl)
{
    for (const SpecialFolder& folder : SPECIAL_FOLDERS)
    {
        if (folder.csidl != csidl)
            continue;
        const std::string login = LoginName();
        if (login.empty() || SystemDrive().empty())
            return std::string();
        const std::string path = "C:\\Users\\" + login + "\\" + folder.path;
        // The shell hands the path over in a buffer of MAX_PATH characters.
        if (path.size() >= static_cast<std::size_t>(MAX_PATH))
            return std::string();
        return path;
    }
    return std::string();
}

int MakeDirectory(const char* windowsPath)
{
    const std::string host = windowsPath ? HostPath(windowsPath) : std::string();
    if (host.empty())
    {
        errno = ENOENT;
        return -1;
    }
    return ::mkdir(host.c_str(), 0777);
}

HRESULT ShellLink::Save(const char16_t* linkFile)
{
    if (!SUCCEEDED(m_refused))
        return m_refused;
    const std::string host = HostPath(WideToMultiByte(linkFile));
    if (host.empty())
        return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);

    // The shell keeps the target's attributes, size and times in the link, when the target exists.
    TargetFacts target;
    struct statx info;
    const std::string targetHost = HostPath(WideToMultiByte(m_path.c_str()));
    if (!targetHost.empty()
        && ::statx(AT_FDCWD, targetHost.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) == 0)
    {
        const bool folder = S_ISDIR(info.stx_mode);
        target.attributes = folder ? 0x10 : 0x20; // DIRECTORY or ARCHIVE
        target.size = folder ? 0 : static_cast<std::uint32_t>(info.stx_size);
        target.accessTime = FileTime(info.stx_atime);
        target.writeTime = FileTime(info.stx_mtime);
        if (info.stx_mask & STATX_BTIME)
            target.creationTime = FileTime(info.stx_btime);
    }
    return ReplaceFile(host, Encode(target));
}

} // namespace platform
