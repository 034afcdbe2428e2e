// The install steps and the folder check, run through the wizard on a fresh drive.
#include "resources/application_image.h"
#include "resources/language_table.h"
#include "tests/lnkinfo.h"
#include "tests/wizard_on_drive.h"

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace
{

const char FOLDER_CREATED[] = "Directory Quorvane-101 created \r\n";
const char FOLDER_EXISTS[] = "Directory Quorvane-101 already exists \r\n";
const char FILE_COPIED[] = "File copied : Quorvane-101.exe\r\n";
const char DESKTOP_CREATED[] = "Desktop shortcut created : Quorvane (1.0.1)\r\n";
const char START_MENU_CREATED[] = "Start Menu shortcut created : Quorvane (1.0.1)\r\n";
const char APPLICATION_FILE[] = "c:\\Program Files\\Quorvane-101\\Quorvane-101.exe";

std::string Image()
{
    return std::string(reinterpret_cast<const char*>(ApplicationImage), ApplicationImageSize());
}

wxString ClosingLine(int language)
{
    return LanguageTable[ROW_INSTALL_CLOSING_LINE][language];
}

// As root every folder is writable; the steps then run as an unprivileged user for the check.
class UnprivilegedWhileAlive
{
public:
    UnprivilegedWhileAlive()
    {
        if (geteuid() == 0)
            active_ = seteuid(65534) == 0;
    }
    ~UnprivilegedWhileAlive()
    {
        if (active_)
        {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    bool active_ = false;
};

} // namespace

class InstallSteps : public WizardOnDrive
{
};

TEST_F(InstallSteps, DefaultFolderWithShortcutsLogsEveryStepAndWritesTheImageWhole)
{
    struct Case
    {
        bool desktop, startMenu;
        int range;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {true, true, 4, {FOLDER_CREATED, FILE_COPIED, DESKTOP_CREATED, START_MENU_CREATED}},
        {true, false, 3, {FOLDER_CREATED, FILE_COPIED, DESKTOP_CREATED}},
        {false, true, 3, {FOLDER_CREATED, FILE_COPIED, START_MENU_CREATED}},
        {false, false, 2, {FOLDER_CREATED, FILE_COPIED}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "desktop " << c.desktop << ", start menu " << c.startMenu);
        fs::remove_all(Host("c:\\Program Files\\Quorvane-101"));
        fs::remove(Host(DesktopLink()));
        fs::remove(Host(StartMenuLink()));

        Install(c.desktop, c.startMenu);
        wxString expected;
        for (const char* line : c.lines)
            expected += line;
        EXPECT_EQ(frame->m_installLog->GetValue(), expected + ClosingLine(ENGLISH));
        EXPECT_EQ(frame->m_installGauge->GetRange(), c.range);
        EXPECT_EQ(frame->m_installGauge->GetValue(), c.range);
        EXPECT_EQ(ReadFile(Host(APPLICATION_FILE)) == Image(), true);
        EXPECT_EQ(fs::exists(Host(DesktopLink())), c.desktop);
        EXPECT_EQ(fs::exists(Host(StartMenuLink())), c.startMenu);
        EXPECT_EQ(Entries(Host("c:\\Program Files\\Quorvane-101")),
                  std::vector<std::string>{"Quorvane-101.exe"});

        Press(ID_NEXT);
        EXPECT_EQ(frame->m_state, STATE_INSTALL_DONE);
    }
}

// The shortcuts as an independent reader sees them: what starts, where, with which icon and text.
TEST_F(InstallSteps, ShortcutsNameTheInstalledFile)
{
    Install(true, true);
    for (const wxString& link : {DesktopLink(), StartMenuLink()})
    {
        SCOPED_TRACE(link.ToStdString());
        const fs::path host = Host(link);
        const LnkInfo info = ReadWithLnkinfo(host);
        ASSERT_EQ(info.status, 0) << info.output;
        auto fields = info.fields;
        EXPECT_EQ(fields["Local path"], APPLICATION_FILE);
        EXPECT_EQ(fields["Working directory"], "c:\\Program Files\\Quorvane-101");
        EXPECT_EQ(fields["Description"], "Software for Quorvane 2-axis inclinometer");
        EXPECT_EQ(fields["Icon location"], APPLICATION_FILE);
        EXPECT_EQ(fields["Icon index"], "0");
        EXPECT_EQ(fields.count("Command line arguments"), 0u);
        // lnkinfo misreports the show command; the header field is at offset 0x3C.
        const std::string bytes = ReadFile(host);
        ASSERT_GT(bytes.size(), 0x40u);
        EXPECT_EQ(bytes.substr(0x3C, 4), std::string("\x01\x00\x00\x00", 4));
    }
}

TEST_F(InstallSteps, ReinstallReplacesAnOlderLongerFileWhole)
{
    const fs::path folder = Host("c:\\Program Files\\Quorvane-101");
    fs::create_directory(folder);
    WriteFile(folder / "Quorvane-101.exe", std::string(ApplicationImageSize() + 4096, 'x'));

    Install(false, false);
    EXPECT_EQ(frame->m_installLog->GetValue(),
              wxString(FOLDER_EXISTS) + FILE_COPIED + ClosingLine(ENGLISH));
    EXPECT_TRUE(ReadFile(folder / "Quorvane-101.exe") == Image());
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"Quorvane-101.exe"});
}

// A base folder ending in "\" (a drive root, as the folder dialog gives it): only the application
// file's own path drops that one backslash; the doubled one elsewhere still names the same folder.
TEST_F(InstallSteps, BaseFolderEndingInBackslash)
{
    Install(true, false, "C:\\");
    EXPECT_EQ(frame->m_installLog->GetValue(),
              wxString(FOLDER_CREATED) + FILE_COPIED + DESKTOP_CREATED + ClosingLine(ENGLISH));
    EXPECT_TRUE(ReadFile(Host("C:\\Quorvane-101\\Quorvane-101.exe")) == Image());
    auto fields = ReadWithLnkinfo(Host(DesktopLink())).fields;
    EXPECT_EQ(fields["Local path"], "C:\\\\Quorvane-101\\Quorvane-101.exe");
    EXPECT_EQ(fields["Working directory"], "C:\\\\Quorvane-101");
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_INSTALL_DONE);
}

// The product folder cannot be made (a file stands in its place): no folder line, no file line,
// the gauge counts on from 1, and the user is told the install did not complete.
TEST_F(InstallSteps, ProductFolderThatCannotBeMadeEndsNotCompleted)
{
    WriteFile(Host("c:\\Program Files\\Quorvane-101"), "in the way");
    Install(true, true);
    EXPECT_EQ(frame->m_installLog->GetValue(),
              wxString(DESKTOP_CREATED) + START_MENU_CREATED + ClosingLine(ENGLISH));
    EXPECT_EQ(frame->m_installGauge->GetValue(), 3);
    EXPECT_EQ(frame->m_installGauge->GetRange(), 4);
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_NOT_COMPLETED);
    EXPECT_TRUE(frame->m_notCompletedPage->IsShown());
}

// The product folder is there but nothing can be written into it: the file is not reported
// copied, the gauge stays at 1 for it, and the install ends not completed.
TEST_F(InstallSteps, UnwritableProductFolderEndsNotCompleted)
{
    const fs::path folder = Host("c:\\Program Files\\Quorvane-101");
    fs::create_directory(folder);
    // Everyone may look around the drive; only the product folder is closed for writing.
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(m_root, open);
    for (const auto& entry : fs::recursive_directory_iterator(m_root))
        if (entry.is_directory())
            fs::permissions(entry.path(), open);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    {
        UnprivilegedWhileAlive unprivileged;
        Install(true, true);
    }
    // The shortcut steps fail here too and count on from 1.
    EXPECT_EQ(frame->m_installLog->GetValue(), wxString(FOLDER_EXISTS) + ClosingLine(ENGLISH));
    EXPECT_EQ(frame->m_installGauge->GetValue(), 3);
    EXPECT_EQ(frame->m_installGauge->GetRange(), 4);
    EXPECT_TRUE(Entries(folder).empty());
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_NOT_COMPLETED);
}

// A write cut short (here by a file-size limit) leaves no partial file and the older file as it was.
TEST_F(InstallSteps, ShortWriteKeepsTheOlderFileAndLeavesNoPartialFile)
{
    const fs::path folder = Host("c:\\Program Files\\Quorvane-101");
    fs::create_directory(folder);
    const std::string older = "an older Quorvane-101.exe";
    WriteFile(folder / "Quorvane-101.exe", older);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    OnOptionsPage(false, false);
    Press(ID_NEXT);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(frame->m_state, STATE_INSTALLING);
    EXPECT_EQ(frame->m_installLog->GetValue(), wxString(FOLDER_EXISTS) + ClosingLine(ENGLISH));
    EXPECT_EQ(frame->m_installGauge->GetValue(), 2);
    EXPECT_EQ(ReadFile(folder / "Quorvane-101.exe"), older);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"Quorvane-101.exe"});
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_NOT_COMPLETED);
}

// What stands at a target's name, as the file system shows it: kind, mode, bytes, where a link points.
std::string Describe(const fs::path& path)
{
    const fs::file_status status = fs::symlink_status(path);
    switch (status.type())
    {
    case fs::file_type::not_found:
        return "nothing";
    case fs::file_type::symlink:
        return "link to " + fs::read_symlink(path).string();
    case fs::file_type::directory:
        return "folder holding " + testing::PrintToString(Entries(path));
    case fs::file_type::regular:
        return "file " + std::to_string(static_cast<int>(status.permissions())) + " " +
               std::to_string(std::hash<std::string>()(ReadFile(path)));
    default:
        return "other";
    }
}

// A write into a folder that another wizard is writing into, and that never finishes: it holds
// the lock that writes into one folder take turns by.
class WriteGoingOnIn
{
public:
    explicit WriteGoingOnIn(const fs::path& folder) : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        EXPECT_EQ(::flock(m_fd, LOCK_EX | LOCK_NB), 0);
    }
    ~WriteGoingOnIn() { ::close(m_fd); }
    WriteGoingOnIn(const WriteGoingOnIn&) = delete;
    WriteGoingOnIn& operator=(const WriteGoingOnIn&) = delete;

private:
    int m_fd;
};

// Guards against a read-only file, a folder or a link at a target's name being written over or
// through, against a line or a gauge step for a file that was not written, against a stale
// temporary file of an interrupted install blocking the write or staying behind, and against a
// write that another wizard keeps waiting being reported as done.
TEST_F(InstallSteps, WhatStandsAtTheTargetsDecidesWhetherTheyAreWritten)
{
    enum Obstacle
    {
        NOTHING,
        OLDER_FILE,
        READ_ONLY_FILE,
        FOLDER,
        LINK,
        STALE_TEMPORARY,
        STALE_TEMPORARY_LINK,
        OLDER_FILE_BEING_WRITTEN
    };
    const struct
    {
        const char* name;
        Obstacle obstacle;
        bool written; // false: the obstacle is left exactly as it was
    } cases[] = {
        {"nothing", NOTHING, true},
        {"an older file", OLDER_FILE, true},
        {"a read-only file", READ_ONLY_FILE, false},
        {"a folder", FOLDER, false},
        {"a link to a file elsewhere", LINK, false},
        {"a stale temporary file", STALE_TEMPORARY, true},
        {"a stale temporary link to a file elsewhere", STALE_TEMPORARY_LINK, true},
        {"an older file that another wizard is writing for too long", OLDER_FILE_BEING_WRITTEN, false},
    };
    const fs::path folder = Host("c:\\Program Files\\Quorvane-101");
    const fs::path elsewhere = m_root + "/elsewhere";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directory(folder);
        WriteFile(elsewhere, "not ours");
        const fs::path application = Host(APPLICATION_FILE);
        const fs::path shortcut = Host(DesktopLink());
        fs::remove_all(shortcut);
        for (const fs::path& target : {application, shortcut})
        {
            const fs::path temporary = target.parent_path() / ("." + target.filename().string() + ".partial");
            fs::remove_all(temporary);
            switch (c.obstacle)
            {
            case NOTHING:
                break;
            case OLDER_FILE:
            case READ_ONLY_FILE:
            case OLDER_FILE_BEING_WRITTEN:
                WriteFile(target, "an older " + target.filename().string());
                if (c.obstacle == READ_ONLY_FILE)
                    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                break;
            case FOLDER:
                fs::create_directory(target);
                WriteFile(target / "inside", "mine");
                break;
            case LINK:
                fs::create_symlink(elsewhere, target);
                break;
            case STALE_TEMPORARY:
                WriteFile(temporary, "half a file");
                break;
            case STALE_TEMPORARY_LINK:
                fs::create_symlink(elsewhere, temporary);
                break;
            }
        }
        const std::string applicationBefore = Describe(application);
        const std::string shortcutBefore = Describe(shortcut);

        {
            std::vector<std::unique_ptr<WriteGoingOnIn>> others;
            if (c.obstacle == OLDER_FILE_BEING_WRITTEN)
                for (const fs::path& target : {application, shortcut})
                    others.push_back(std::make_unique<WriteGoingOnIn>(target.parent_path()));
            Install(true, false);
        }
        EXPECT_EQ(frame->m_installLog->GetValue().utf8_string(),
                  (wxString(FOLDER_EXISTS) + (c.written ? wxString(FILE_COPIED) + DESKTOP_CREATED : "") +
                   ClosingLine(ENGLISH))
                      .utf8_string());
        // Not opened: the image step leaves the gauge at 1, and the shortcut step counts on from there.
        EXPECT_EQ(frame->m_installGauge->GetValue(), c.written ? 3 : 2);
        if (c.written)
        {
            EXPECT_TRUE(ReadFile(application) == Image());
            EXPECT_EQ(ReadWithLnkinfo(shortcut).status, 0);
        }
        else
        {
            EXPECT_EQ(Describe(application), applicationBefore);
            EXPECT_EQ(Describe(shortcut), shortcutBefore);
        }
        EXPECT_EQ(ReadFile(elsewhere), "not ours");
        // No temporary file stays beside either target.
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"Quorvane-101.exe"});
        EXPECT_EQ(Entries(shortcut.parent_path()), std::vector<std::string>{"Quorvane(101).lnk"});
        Press(ID_NEXT);
        EXPECT_EQ(frame->m_state, c.written ? STATE_INSTALL_DONE : STATE_NOT_COMPLETED);
        fs::remove_all(shortcut);
    }
}

class FolderCheck : public WizardOnDrive
{
};

TEST_F(FolderCheck, ReportsEachMissingFolderAndHoldsTheInstall)
{
    struct Case
    {
        const char* name;
        bool removeBase, removeDesktop, removeStartMenu, desktopBox;
        bool passes;
    };
    const Case cases[] = {
        {"all there", false, false, false, true, true},
        {"base folder missing", true, false, false, true, false},
        {"desktop missing, desktop box clear", false, true, false, false, false},
        {"both missing", true, true, false, true, false},
        {"start menu missing", false, false, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Drive()); // made afresh on its next use
        const wxString base = "c:\\Program Files";
        const wxString desktop = frame->GetSpecialFolderPath(CSIDL_DESKTOP);
        const wxString startMenu = frame->GetSpecialFolderPath(CSIDL_STARTMENU);
        if (c.removeBase)
            fs::remove_all(Host(base));
        if (c.removeDesktop)
            fs::remove_all(Host(desktop));
        if (c.removeStartMenu)
            fs::remove_all(Host(startMenu));
        frame->m_desktopCheck->SetValue(c.desktopBox);
        frame->m_checkReport->ChangeValue("left over from an earlier check\r\n");

        wxString report;
        if (c.removeBase)
            report += "Directory not exists : " + base + "\r\n";
        if (c.removeDesktop)
            report += "Directory not exists : " + desktop + "\r\n";
        EXPECT_EQ(frame->CheckInstallFolders(), c.passes);
        EXPECT_EQ(frame->m_checkReport->GetValue(), report);
    }
}

// Guards against a drive that could not be made whole passing for one: the check reports its
// folders missing, as for any missing folder, and the install does not start.
TEST_F(FolderCheck, AHalfMadeDriveIsReportedMissing)
{
    fs::remove_all(Drive());
    setenv("XDG_DATA_HOME", DataHomeWhereTheStartMenuCannotBeMade().c_str(), 1);
    OnOptionsPage(true, true);
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_NOT_COMPLETED);
    EXPECT_EQ(frame->m_checkReport->GetValue(), "Directory not exists : c:\\Program Files\r\n"
                                                "Directory not exists : C:\\Users\\" +
                                                    Login() + "\\Desktop\r\n");
    EXPECT_TRUE(frame->m_installLog->IsEmpty());
}

// A failed check shows its report on the not-completed page, whose Next closes the wizard.
TEST_F(FolderCheck, FailedCheckShowsTheNotCompletedPage)
{
    const wxString desktop = frame->GetSpecialFolderPath(CSIDL_DESKTOP);
    fs::remove_all(Host(desktop));
    OnOptionsPage(true, false);
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_NOT_COMPLETED);
    EXPECT_TRUE(frame->m_notCompletedPage->IsShown());
    EXPECT_FALSE(frame->m_optionsPage->IsShown());
    EXPECT_EQ(frame->m_checkReport->GetValue(), "Directory not exists : " + desktop + "\r\n");
    EXPECT_FALSE(frame->m_previousButton->IsShown());
    EXPECT_FALSE(frame->m_cancelButton->IsShown());
    EXPECT_EQ(frame->m_nextButton->GetLabel(), wxString(LanguageTable[ROW_NEXT_FINISH][ENGLISH]));
    EXPECT_TRUE(frame->m_installLog->IsEmpty());
}
