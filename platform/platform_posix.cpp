// The host side of the layer: drive C: as a per-user folder, Z: as "/", and the file writes.
#include "platform/platform.h"
#include "platform/posix_errors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <pwd.h>
#include <sys/file.h>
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

// Removes a folder and all it holds, never following a link out of it.
void RemoveTree(const std::string& root)
{
    ::nftw(
        root.c_str(),
        [](const char* path, const struct stat*, int type, FTW*) {
            if (type == FTW_DP || type == FTW_DNR)
                ::rmdir(path);
            else
                ::unlink(path);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

const char BUILDING_PREFIX[] = "drive_c.new-";

// Clears the build folders of starts that ended before theirs was renamed into place. A live build
// holds a lock on its folder, and the lock goes with its process however that ends.
void ClearStaleBuilds(const std::string& parent)
{
    DIR* folder = ::opendir(parent.c_str());
    if (!folder)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder))
        if (std::string_view(entry->d_name).substr(0, sizeof BUILDING_PREFIX - 1) == BUILDING_PREFIX)
            names.push_back(entry->d_name);
    ::closedir(folder);
    for (const std::string& name : names)
    {
        const std::string path = Join(parent, {name}, '/');
        const int lock = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0)
            continue;
        if (::flock(lock, LOCK_EX | LOCK_NB) == 0)
            RemoveTree(path);
        ::close(lock);
    }
}

// The host folder of drive C:, made with a fresh profile's folders when it does not exist yet.
// It is built beside its place and renamed into it only when every folder could be made, so that
// neither a failure nor an interrupted start leaves a half drive; the next use tries again.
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

    ClearStaleBuilds(parent);
    std::string building = drive + ".new-XXXXXX";
    if (!::mkdtemp(&building[0]))
        return drive;
    const int lock = ::open(building.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool whole = lock >= 0 && ::flock(lock, LOCK_EX) == 0;
    const std::string login = LoginName();
    for (std::string folder : SKELETON)
    {
        if (folder.find("<login>") != std::string::npos)
        {
            if (login.empty())
                continue;
            folder.replace(folder.find("<login>"), 7, login);
        }
        whole = whole && MakeFolders(Join(building, {folder}, '/'));
    }
    // Not renamed when someone else made the drive meanwhile, either.
    if (!whole || ::rename(building.c_str(), drive.c_str()) != 0)
        RemoveTree(building);
    if (lock >= 0)
        ::close(lock);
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

} // namespace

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
    const std::string linkPath = WideToMultiByte(linkFile);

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
    const std::string bytes = Encode(target);
    return WriteFileWhole(linkPath.c_str(), bytes.data(), bytes.size()).result;
}

} // namespace platform
