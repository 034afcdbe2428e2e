// The removal steps, run through the wizard on a fresh drive.
#include "resources/language_table.h"
#include "tests/wizard_on_drive.h"

#include <wx/log.h>

#include <set>

namespace fs = std::filesystem;

namespace
{

const char PRODUCT_FOLDER[] = "c:\\Program Files\\Quorvane-101";

wxString ClosingLine(int language)
{
    return LanguageTable[ROW_REMOVE_CLOSING_LINE][language];
}

// Every name on the drive, with a mark for folders: what a removal must leave as it found it.
std::set<std::string> Tree(const fs::path& drive)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(drive))
        names.insert(fs::relative(entry.path(), drive).string() + (entry.is_directory() ? "/" : ""));
    return names;
}

// Where an install killed in the middle of a write leaves its temporary file.
fs::path TemporaryOf(const fs::path& target)
{
    return target.parent_path() / ("." + target.filename().string() + ".partial");
}

} // namespace

class RemovalSteps : public WizardOnDrive
{
protected:
    wxString LinkLine(const wxString& link, bool removed)
    {
        return "File " + link + (removed ? " removed !\r\n" : " not removed !\r\n");
    }
    fs::path ProductFolder() { return Host(PRODUCT_FOLDER); }
};

// After a full install with the data file beside the application: five removed lines, gauge 4 of 4.
TEST_F(RemovalSteps, AfterAFullInstallEverythingGoes)
{
    Install(true, true);
    WriteFile(ProductFolder() / "Quorvane-101.txt", "settings");
    Remove();
    EXPECT_EQ(frame->m_removeLog->GetValue(),
              wxString("File Quorvane-101.exe removed \r\n") + "File Quorvane-101.txt removed \r\n" +
                  "Directory Quorvane-101 removed \r\n" + LinkLine(DesktopLink(), true) +
                  LinkLine(StartMenuLink(), true) + ClosingLine(ENGLISH));
    EXPECT_EQ(frame->m_removeGauge->GetValue(), 4);
    EXPECT_EQ(frame->m_removeGauge->GetRange(), 4);
    EXPECT_FALSE(fs::exists(ProductFolder()));
    EXPECT_FALSE(fs::exists(Host(DesktopLink())));
    EXPECT_FALSE(fs::exists(Host(StartMenuLink())));
    Press(ID_NEXT);
    EXPECT_EQ(frame->m_state, STATE_REMOVE_DONE);
}

TEST_F(RemovalSteps, ReportsWhatItCouldNotRemove)
{
    struct Case
    {
        const char* name;
        bool dataFile, otherFile, startMenuLink;
        const char* folderLines;
        bool folderGone;
    };
    const Case cases[] = {
        {"data file absent", false, false, true,
         "File Quorvane-101.exe removed \r\nFile Quorvane-101.txt not removed \r\n"
         "Directory Quorvane-101 removed \r\n",
         true},
        {"another file in the folder", true, true, true,
         "File Quorvane-101.exe removed \r\nFile Quorvane-101.txt removed \r\n"
         "Directory Quorvane-101 not removed \r\n",
         false},
        {"only the desktop shortcut was made", true, false, false,
         "File Quorvane-101.exe removed \r\nFile Quorvane-101.txt removed \r\n"
         "Directory Quorvane-101 removed \r\n",
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Install(true, c.startMenuLink);
        if (c.dataFile)
            WriteFile(ProductFolder() / "Quorvane-101.txt", "settings");
        if (c.otherFile)
            WriteFile(ProductFolder() / "notes.txt", "mine");
        Remove();
        EXPECT_EQ(frame->m_removeLog->GetValue(), wxString(c.folderLines) +
                                                     LinkLine(DesktopLink(), true) +
                                                     LinkLine(StartMenuLink(), c.startMenuLink) +
                                                     ClosingLine(ENGLISH));
        EXPECT_EQ(frame->m_removeGauge->GetValue(), 4);
        EXPECT_EQ(fs::exists(ProductFolder()), !c.folderGone);
        fs::remove_all(ProductFolder());
    }
}

// Installed into another base folder: the fixed default folder is missing, so no file or folder
// lines and the installed files stay; the shortcuts are still removed.
TEST_F(RemovalSteps, InstalledElsewhereOnlyTheShortcutsGo)
{
    const fs::path elsewhere = Host("c:\\Tools");
    fs::create_directory(elsewhere);
    Install(true, true, "c:\\Tools");
    Remove();
    EXPECT_EQ(frame->m_removeLog->GetValue(), LinkLine(DesktopLink(), true) +
                                                  LinkLine(StartMenuLink(), true) + ClosingLine(ENGLISH));
    EXPECT_EQ(frame->m_removeGauge->GetValue(), 4);
    EXPECT_TRUE(fs::exists(elsewhere / "Quorvane-101" / "Quorvane-101.exe"));
}

// A second removal finds nothing: no file or folder lines, both shortcuts not removed.
TEST_F(RemovalSteps, SecondRemovalFindsNothing)
{
    Install(true, true);
    Remove();
    Remove();
    EXPECT_EQ(frame->m_removeLog->GetValue(), LinkLine(DesktopLink(), false) +
                                                  LinkLine(StartMenuLink(), false) + ClosingLine(ENGLISH));
    EXPECT_EQ(frame->m_removeGauge->GetValue(), 4);
}

// A missing shell folder: its shortcut step writes nothing and still moves the gauge.
TEST_F(RemovalSteps, MissingShellFolderWritesNoShortcutLine)
{
    fs::remove_all(Host(frame->GetSpecialFolderPath(CSIDL_STARTMENU)));
    Remove();
    EXPECT_EQ(frame->m_removeLog->GetValue(), LinkLine(DesktopLink(), false) + ClosingLine(ENGLISH));
    EXPECT_EQ(frame->m_removeGauge->GetValue(), 4);
}

// The closing line follows the language chosen on the first page; the step lines stay English.
TEST_F(RemovalSteps, ClosingLineInTheChosenLanguage)
{
    ChooseLanguage(DUTCH);
    Remove();
    EXPECT_EQ(frame->m_removeLog->GetValue(), LinkLine(DesktopLink(), false) +
                                                  LinkLine(StartMenuLink(), false) + ClosingLine(DUTCH));
}

// What could not be removed is told by the log alone: no toolkit message box on top of it.
TEST_F(RemovalSteps, NothingReportedTwice)
{
    struct CountingLog : wxLog
    {
        int messages = 0;
        void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++messages; }
    };
    Install(true, false);
    WriteFile(ProductFolder() / "notes.txt", "mine");
    CountingLog* counting = new CountingLog;
    wxLog* previous = wxLog::SetActiveTarget(counting);
    Remove();
    wxLog::SetActiveTarget(previous);
    EXPECT_EQ(counting->messages, 0);
    delete counting;
    EXPECT_TRUE(frame->m_removeLog->GetValue().Contains("not removed"));
}

// Guards against the temporary files of an install that was killed mid-write staying on the drive
// for good: hidden files on the Desktop and in the Start Menu, and a product folder that no
// removal can take away. Cleared quietly, with no line of their own.
TEST_F(RemovalSteps, AfterAnInterruptedInstallTheDriveIsAsBefore)
{
    const struct
    {
        const char* name;
        bool installAgain; // the user installs again before removing
        wxString folderLines;
        bool linksRemoved;
    } cases[] = {
        {"removed at once", false,
         "File Quorvane-101.exe not removed \r\nFile Quorvane-101.txt not removed \r\n"
         "Directory Quorvane-101 removed \r\n",
         false},
        {"installed again, then removed", true,
         "File Quorvane-101.exe removed \r\nFile Quorvane-101.txt not removed \r\n"
         "Directory Quorvane-101 removed \r\n",
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Drive()); // made afresh on its next use
        const std::set<std::string> before = Tree(Host("C:\\"));

        // The killed install: its folder made, the image and both shortcuts caught in writing.
        fs::create_directory(ProductFolder());
        WriteFile(TemporaryOf(ProductFolder() / "Quorvane-101.exe"), "the first megabyte");
        WriteFile(TemporaryOf(Host(DesktopLink())), "L");
        WriteFile(TemporaryOf(Host(StartMenuLink())), "L");

        if (c.installAgain)
            Install(true, true);
        Remove();
        EXPECT_EQ(frame->m_removeLog->GetValue().utf8_string(),
                  (c.folderLines + LinkLine(DesktopLink(), c.linksRemoved) +
                   LinkLine(StartMenuLink(), c.linksRemoved) + ClosingLine(ENGLISH))
                      .utf8_string());
        EXPECT_EQ(Tree(Host("C:\\")), before);
    }
}
