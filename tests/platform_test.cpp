// The platform layer on the host: path mapping, drive C:, the shell folders and folder creation.
#include "platform/platform.h"

#include "temp_home.h"

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// "<C>" in an expected host path stands for the drive C: folder of the test.
std::string Expand(std::string path, const std::string& drive)
{
    const std::size_t at = path.find("<C>");
    if (at != std::string::npos)
        path.replace(at, 3, drive);
    return path;
}

} // namespace

class PathMapping : public TempHome
{
};

// Guards against case-sensitive drive letters, a lost or doubled separator, ".." escaping a drive,
// and paths on unknown drives (or with no drive) landing somewhere on the host.
TEST_F(PathMapping, WindowsToHost)
{
    const struct
    {
        const char* windows;
        const char* host;
    } cases[] = {
        {"C:\\Program Files", "<C>/Program Files"},
        {"c:\\Program Files", "<C>/Program Files"},
        {"C:\\Program Files\\\\\\Quorvane-101", "<C>/Program Files/Quorvane-101"},
        {"C:\\Program Files\\", "<C>/Program Files"},
        {"C:/Program Files/Quorvane-101", "<C>/Program Files/Quorvane-101"},
        {"C:\\Program Files/\\Quorvane-101", "<C>/Program Files/Quorvane-101"},
        {"C:\\", "<C>"},
        {"C:", "<C>"},
        {"C:Program Files", "<C>/Program Files"},
        {"C:\\.\\Program Files\\.", "<C>/Program Files"},
        {"C:\\Program Files\\Quorvane-101\\..\\Other", "<C>/Program Files/Other"},
        {"C:\\Program Files\\..\\..\\..\\Users", "<C>/Users"},
        {"C:\\..", "<C>"},
        {"C:\\Ordnér 测试\\𝄞", "<C>/Ordnér 测试/𝄞"},
        {"Z:\\", "/"},
        {"z:\\usr\\share", "/usr/share"},
        {"Z:\\..\\..\\etc\\", "/etc"},
        {"Z:", "/"},
        {"D:\\Program Files", ""},
        {"d:\\", ""},
        {"1:\\x", ""},
        {"Program Files\\Quorvane-101", ""},
        {"\\Program Files", ""},
        {"\\\\server\\share\\file", ""},
        {"C", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::HostPath(c.windows), Expand(c.host, Drive())) << c.windows;
}

// Guards against a folder beside drive C: whose name merely starts with it passing for drive C:,
// against unnormalised results, and against a host path that does not come back the same way.
TEST_F(PathMapping, HostToWindowsAndBack)
{
    const struct
    {
        const char* host;
        const char* windows;
        const char* back; // the host path that the Windows path names
    } cases[] = {
        {"<C>/Program Files/Quorvane-101", "C:\\Program Files\\Quorvane-101", "<C>/Program Files/Quorvane-101"},
        {"<C>", "C:\\", "<C>"},
        {"<C>/", "C:\\", "<C>"},
        {"<C>//Users/./x/../y/", "C:\\Users\\y", "<C>/Users/y"},
        {"<C>/Ordnér 测试", "C:\\Ordnér 测试", "<C>/Ordnér 测试"},
        {"/", "Z:\\", "/"},
        {"/usr/share/", "Z:\\usr\\share", "/usr/share"},
        {"/usr//share/../lib", "Z:\\usr\\lib", "/usr/lib"},
        {"/../etc", "Z:\\etc", "/etc"},
        {"/tmp/Ünï 测试", "Z:\\tmp\\Ünï 测试", "/tmp/Ünï 测试"},
    };
    for (const auto& c : cases)
    {
        const std::string windows = platform::WindowsPath(Expand(c.host, Drive()));
        EXPECT_EQ(windows, c.windows) << c.host;
        EXPECT_EQ(platform::HostPath(windows), Expand(c.back, Drive())) << c.host;
    }

    // Beside the drive, not on it: only Z: names it.
    const std::string sibling = Drive() + "x/Program Files";
    const std::string windows = platform::WindowsPath(sibling);
    EXPECT_EQ(windows.substr(0, 3), "Z:\\") << windows;
    EXPECT_EQ(platform::HostPath(windows), sibling);
}

// Guards against a host name with a "\" turning into a different Windows path.
TEST_F(PathMapping, HostNamesWithABackslashHaveNoWindowsPath)
{
    EXPECT_EQ(platform::WindowsPath("/tmp/a\\b"), "");
    EXPECT_EQ(platform::WindowsPath(Drive() + "/a\\b"), "");
    EXPECT_EQ(platform::WindowsPath(""), "");
}

// Guards against a relative host path being taken as if it started at the root.
TEST_F(PathMapping, RelativeHostPathsStartAtTheWorkingFolder)
{
    const fs::path previous = fs::current_path();
    fs::current_path(m_home);
    const std::string windows = platform::WindowsPath("sub/../folder");
    fs::current_path(previous);
    EXPECT_EQ(platform::HostPath(windows), m_home + "/folder") << windows;
}

class SystemDrive : public TempHome
{
};

// Guards against a drive without the folders a fresh profile has, and against the skeleton being
// made again later, which would bring back a folder that the user removed (the folder check must fail).
TEST_F(SystemDrive, SkeletonIsMadeOnFirstUseOnly)
{
    const std::string profile = Drive() + "/Users/" + Login();
    ASSERT_FALSE(fs::exists(Drive()));

    EXPECT_EQ(platform::HostPath("C:\\Program Files"), Drive() + "/Program Files");
    EXPECT_TRUE(fs::is_directory(Drive() + "/Program Files"));
    EXPECT_TRUE(fs::is_directory(profile + "/Desktop"));
    EXPECT_TRUE(fs::is_directory(profile + "/AppData/Roaming/Microsoft/Windows/Start Menu"));
    EXPECT_FALSE(fs::exists(profile + "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"));

    fs::remove(profile + "/Desktop");
    const std::string desktop = platform::SpecialFolderPath(CSIDL_DESKTOP);
    EXPECT_EQ(desktop, "C:\\Users\\" + Login() + "\\Desktop");
    EXPECT_EQ(platform::HostPath(desktop), profile + "/Desktop");
    platform::WindowsPath(Drive());
    EXPECT_FALSE(fs::exists(profile + "/Desktop"));
    EXPECT_TRUE(fs::is_directory(Drive() + "/Program Files"));
    // Nothing half-built is left beside the drive.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_data + "/quorvane-setup"), fs::directory_iterator()), 1);
}

// Guards against the XDG rules being misread: unset, empty and relative values mean ~/.local/share.
TEST_F(SystemDrive, LivesUnderTheDataHome)
{
    const struct
    {
        const char* xdgDataHome; // nullptr: unset
        const char* drive;       // below the test's root
    } cases[] = {
        {"<root>/elsewhere", "/elsewhere/quorvane-setup/drive_c"},
        {nullptr, "/home/.local/share/quorvane-setup/drive_c"},
        {"", "/home/.local/share/quorvane-setup/drive_c"},
        {"relative/data", "/home/.local/share/quorvane-setup/drive_c"},
    };
    for (const auto& c : cases)
    {
        if (c.xdgDataHome)
        {
            std::string value = c.xdgDataHome;
            if (value.rfind("<root>", 0) == 0)
                value.replace(0, 6, m_root);
            setenv("XDG_DATA_HOME", value.c_str(), 1);
        }
        else
            unsetenv("XDG_DATA_HOME");
        // Asked anew every time: nothing of an earlier case may stick.
        EXPECT_EQ(platform::HostPath("C:\\"), m_root + c.drive) << (c.xdgDataHome ? c.xdgDataHome : "unset");
        EXPECT_TRUE(fs::is_directory(m_root + c.drive + "/Program Files"));
    }
}

// Guards against a drive whose profile folders could not all be made being kept for good (its
// missing folder would never come back, and no later start would say why), and against the
// half-built drive staying beside it. The next start with the folders in reach builds it whole.
TEST_F(SystemDrive, AHalfMadeDriveIsNotKept)
{
    const std::string data = DataHomeWhereTheStartMenuCannotBeMade();
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::string drive = data + "/quorvane-setup/drive_c";
    EXPECT_EQ(platform::HostPath("C:\\Program Files"), drive + "/Program Files");
    EXPECT_FALSE(fs::exists(drive));
    EXPECT_TRUE(fs::is_empty(data + "/quorvane-setup"));
    // What the folder check then sees: no base folder, no Desktop.
    EXPECT_FALSE(fs::exists(platform::HostPath(platform::SpecialFolderPath(CSIDL_DESKTOP))));

    // The same folder by a short name: every path now fits, and the drive is made whole.
    fs::create_directory_symlink(data, m_root + "/short");
    setenv("XDG_DATA_HOME", (m_root + "/short").c_str(), 1);
    EXPECT_TRUE(fs::is_directory(platform::HostPath(platform::SpecialFolderPath(CSIDL_STARTMENU))));
    EXPECT_TRUE(fs::is_directory(drive + "/Program Files"));
    EXPECT_EQ(std::distance(fs::directory_iterator(data + "/quorvane-setup"), fs::directory_iterator()), 1);
}

// Guards against the build folders of starts that were killed piling up beside the drive, and
// against a build that is still going on being taken away from its process.
TEST_F(SystemDrive, StaleBuildsAreClearedLiveOnesKept)
{
    const fs::path parent = m_data + "/quorvane-setup";
    fs::create_directories(parent / "drive_c.new-Ab12Cd/Users/someone/Desktop");
    fs::create_directories(parent / "drive_c.new-Ef34Gh/Program Files");
    fs::create_directories(parent / "drive_c.new-Live01");
    fs::create_directories(parent / "other");
    const int live = open((parent / "drive_c.new-Live01").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(live, 0);
    // Held through an open of its own, as a live build's process holds it.
    ASSERT_EQ(flock(live, LOCK_EX), 0);

    EXPECT_TRUE(fs::is_directory(platform::HostPath("C:\\Program Files")));
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(parent))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"drive_c", "drive_c.new-Live01", "other"}));

    close(live);
}

class SpecialFolders : public TempHome
{
};

// Guards against the Programs folder standing in for the Start Menu, a wrong CSIDL value answering,
// and a looked-up path that names no folder of a fresh drive.
TEST_F(SpecialFolders, DesktopAndStartMenuOnly)
{
    const std::string profile = "C:\\Users\\" + Login();
    const struct
    {
        int csidl;
        std::string windows;
    } cases[] = {
        {CSIDL_DESKTOP, profile + "\\Desktop"},
        {CSIDL_STARTMENU, profile + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu"},
        {2, ""},  // the Programs folder
        {16, ""}, // the Desktop's file-system folder by its other number
        {-1, ""},
    };
    for (const auto& c : cases)
    {
        const std::string path = platform::SpecialFolderPath(c.csidl);
        EXPECT_EQ(path, c.windows) << c.csidl;
        if (!path.empty())
        {
            EXPECT_TRUE(fs::is_directory(platform::HostPath(path))) << path;
        }
    }
}

class MakeDirectory : public TempHome
{
};

// Guards against creating more than one level, reporting an existing folder as made, and making
// anything for a path that names nothing.
TEST_F(MakeDirectory, MakesOneLevel)
{
    const struct
    {
        const char* windows;
        bool made;
        const char* host; // what exists afterwards; nullptr when nothing may
    } cases[] = {
        {"c:\\Program Files\\Quorvane-101", true, "<C>/Program Files/Quorvane-101"},
        {"C:\\Program Files\\Quorvane-101", false, "<C>/Program Files/Quorvane-101"},
        {"C:\\Program Files\\Ünï 测试\\", true, "<C>/Program Files/Ünï 测试"},
        {"C:\\Missing\\Quorvane-101", false, nullptr},
        {"D:\\Quorvane-101", false, nullptr},
        {"Quorvane-101", false, nullptr},
        {"", false, nullptr},
        {nullptr, false, nullptr},
    };
    for (const auto& c : cases)
    {
        const char* name = c.windows ? c.windows : "(null)";
        EXPECT_EQ(platform::MakeDirectory(c.windows) == 0, c.made) << name;
        if (c.host)
        {
            EXPECT_TRUE(fs::is_directory(Expand(c.host, Drive()))) << name;
        }
    }
    EXPECT_FALSE(fs::exists(Drive() + "/Missing"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "Quorvane-101"));
}
