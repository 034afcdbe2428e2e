// The shortcut writer: what it writes, read back by liblnk's lnkinfo, and what it refuses.
#include "actions/shell_link.h"
#include "tests/lnkinfo.h"

#include "temp_home.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{

// Reads the whole file as raw bytes. A missing file reads as an empty string, as when nothing
// stands at the link path yet.
std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian 32-bit read: the highest byte is shifted in first, so bytes 01 00 00 00 give 1.
// bytes.at throws when fewer than four bytes remain, which is why the header length is asserted
// before these reads.
std::uint32_t U32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// The IsUnicode bit of the link-flags word, which sits at offset 0x14 of the shell link header.
constexpr std::uint32_t IS_UNICODE = 0x80;

// Collects the names of the folder's direct entries, files and folders alike. It shows that
// nothing but the expected entries was written next to a shortcut.
std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A string of exactly `units` UTF-16 units from `piece` (worth pieceUnits units), topped up with 'a'.
std::string Text(std::size_t units, const std::string& piece, std::size_t pieceUnits)
{
    // Whole pieces are added while they fit, then 'a' fills the rest, so a two-unit piece can
    // still reach an odd count. Example: Text(5, "𝄞", 2) gives two 𝄞 (4 units) plus "a".
    std::string text;
    std::size_t length = 0;
    while (length + pieceUnits <= units)
        text += piece, length += pieceUnits;
    return text + std::string(units - length, 'a');
}

// A link path on drive C: of exactly `units` UTF-16 units, in folders short enough for the host.
std::string LongLinkPath(std::size_t units, const std::string& piece, std::size_t pieceUnits)
{
    std::string path = "C:\\";
    std::size_t length = path.size();
    // "C:\\" is 3 units and ".lnk" is 4, and rest covers the folders and the file name. Example
    // for 259: rest is 252, written as six 40-unit segments and a 12-unit name, so 3 + 240 + 12 +
    // 4 = 259.
    const std::size_t rest = units - length - 4; // ".lnk"
    for (std::size_t done = 0; done < rest;)
    {
        // Capping each segment at 40 units keeps every folder name short enough for the host file
        // system while the whole path grows to the length under test.
        const std::size_t segment = std::min<std::size_t>(40, rest - done);
        done += segment;
        // A folder's separator counts as one of its segment's units.
        path += done < rest ? Text(segment - 1, piece, pieceUnits) + "\\" : Text(segment, piece, pieceUnits);
    }
    return path + ".lnk";
}

// Windows paths used as target, working folder and icon. The target exists only where a test
// creates it.
const char* const APPLICATION = "c:\\Program Files\\Quorvane-101\\Quorvane-101.exe";
const char* const PRODUCT_FOLDER = "c:\\Program Files\\Quorvane-101";
const char* const DESCRIPTION = "Software for Quorvane 2-axis inclinometer";

} // namespace

class ShellLinkTest : public TempHome
{
protected:
    // The Windows-style Desktop path, as passed to CreateShellLink.
    std::string Desktop() const { return platform::SpecialFolderPath(CSIDL_DESKTOP); }
    // The same folder in the host file system, where the tests look at what was written.
    std::string DesktopHost() const { return platform::HostPath(Desktop()); }
};

// Guards against any property being lost or garbled on its way into the file, properties appearing
// that were not set, a wrong show command, ANSI strings, and stray files beside the shortcut.
TEST_F(ShellLinkTest, ShortcutsReadBackAsWritten)
{
    const std::string desktop = Desktop();
    const std::string startMenu = platform::SpecialFolderPath(CSIDL_STARTMENU);
    const struct
    {
        const char* name;
        std::string target;
        std::string arguments;
        std::string linkFile;
        std::string description;
        int showCmd;
        std::string workingDir;
        std::string iconFile;
        int iconIndex;
        // The value expected at offset 0x3C of the file. It is not always the showCmd passed: 0 is
        // stored as 1, while 3 and 7 are stored as given.
        std::uint32_t storedShowCmd;
    } cases[] = {
        {"the install step's shortcut", APPLICATION, "", desktop + "\\Quorvane(101).lnk", DESCRIPTION,
         SW_SHOWNORMAL, PRODUCT_FOLDER, APPLICATION, 0, 1},
        {"every property", APPLICATION, "--port COM3 --rate 100", startMenu + "\\Quorvane(101).lnk",
         DESCRIPTION, 3, PRODUCT_FOLDER, "C:\\Windows\\System32\\shell32.dll", 17, 3},
        {"only the target; showCmd 0 keeps the default", APPLICATION, "", desktop + "\\bare.lnk", "", 0,
         "", "", 0, 1},
        {"working folder and show command alone", APPLICATION, "", desktop + "\\folder.lnk", "", 7,
         PRODUCT_FOLDER, "", 5, 7},
        {"non-ASCII folder names", "C:\\Program Files\\Quorvane-101 Ünï 测试\\Quorvane-101.exe", "-n ø",
         desktop + "\\Ordnér 测试\\Snelkoppeling é.lnk", "Software für €", SW_SHOWNORMAL,
         "C:\\Program Files\\Quorvane-101 Ünï 测试", "C:\\Program Files\\Quorvane-101 Ünï 测试\\ïcon.ico",
         2, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string host = platform::HostPath(c.linkFile);
        // The non-ASCII case needs the folder "Ordnér 测试" to exist before the save.
        fs::create_directories(fs::path(host).parent_path());
        ASSERT_EQ(CreateShellLink(c.target.c_str(), c.arguments.c_str(), c.linkFile.c_str(),
                                  c.description.c_str(), c.showCmd, c.workingDir.c_str(),
                                  c.iconFile.c_str(), c.iconIndex),
                  S_OK);
        // The name must match exactly, so a shortcut saved under a differently encoded name fails
        // here.
        EXPECT_EQ(Names(fs::path(host).parent_path()).count(fs::path(host).filename()), 1u);

        const LnkInfo info = ReadWithLnkinfo(host);
        ASSERT_EQ(info.status, 0) << info.output;
        // The target comes back exactly as passed, down to the lowercase drive letter of
        // APPLICATION.
        EXPECT_EQ(info.fields.at("Local path"), c.target);
        const struct
        {
            const char* field;
            const char* contains;
            const std::string& value;
        } strings[] = {
            {"Description", "Contains a description string", c.description},
            {"Working directory", "Contains a working directory string", c.workingDir},
            {"Command line arguments", "Contains a command line arguments string", c.arguments},
            {"Icon location", "Contains an icon location string", c.iconFile},
        };
        for (const auto& s : strings)
        {
            // lnkinfo lists each string present in the file by its flag text in info.contains. An
            // empty value must leave out both the flag and the field, so empty strings are not
            // written at all.
            EXPECT_EQ(info.contains.count(s.contains), s.value.empty() ? 0u : 1u) << s.field;
            if (!s.value.empty())
                EXPECT_EQ(info.fields.count(s.field) ? info.fields.at(s.field) : "(none)", s.value);
            else
                EXPECT_EQ(info.fields.count(s.field), 0u) << s.field;
        }
        // The index counts only together with an icon file. The "working folder and show command
        // alone" case passes 5 without an icon and expects 0.
        EXPECT_EQ(info.fields.at("Icon index"), std::to_string(c.iconFile.empty() ? 0 : c.iconIndex));
        EXPECT_EQ(info.fields.at("File size"), "0 bytes"); // no such target on the drive

        // lnkinfo shows neither the show command nor the string encoding: read the bytes.
        const std::string bytes = ReadBytes(host);
        // 0x4C is the header size. Four more bytes ensure a terminal block can exist and keep
        // every U32 read in range.
        ASSERT_GE(bytes.size(), 0x4Cu + 4);
        EXPECT_EQ(U32(bytes, 0x3C), c.storedShowCmd);
        // The low 16 bits of the word at 0x40 are the hot key, which must be none.
        EXPECT_EQ(U32(bytes, 0x40) & 0xFFFF, 0u) << "hot key";
        EXPECT_EQ(U32(bytes, 0x14) & IS_UNICODE, IS_UNICODE);
        // The file must end in a four-byte zero terminal block.
        EXPECT_EQ(U32(bytes, bytes.size() - 4), 0u) << "terminal block";
    }
    // Nothing but the shortcuts: no temporary file is left beside them.
    EXPECT_EQ(Names(DesktopHost()),
              (std::set<std::string>{"Quorvane(101).lnk", "bare.lnk", "folder.lnk", "Ordnér 测试"}));
    // The desktop holds exactly the three shortcuts written there plus the non-ASCII folder,
    // because the Start Menu case wrote elsewhere.
    EXPECT_EQ(Names(DesktopHost() + "/Ordnér 测试"), std::set<std::string>{"Snelkoppeling é.lnk"});
}

// Guards against characters beyond the Basic Multilingual Plane losing their surrogate pairs (this
// lnkinfo decodes such pairs wrongly, so the bytes are checked instead), and against malformed UTF-8
// reaching the file as anything but U+FFFD.
TEST_F(ShellLinkTest, StringsAreUtf16InTheFile)
{
    const std::string link = Desktop() + "\\music.lnk";
    // U+1D11E lies outside the Basic Multilingual Plane. In UTF-16 it becomes the pair D834 DD1E.
    ASSERT_EQ(CreateShellLink("C:\\𝄞\\a.exe", "", link.c_str(), "a𝄞", 0, "", "", 0), S_OK);
    const std::string bytes = ReadBytes(platform::HostPath(link));
    // Description: three UTF-16 units, then 'a', U+D834, U+DD1E.
    const std::string description("\x03\x00" "a\x00" "\x34\xD8" "\x1E\xDD", 8);
    // The explicit length of 8 keeps the embedded zero bytes in the pattern. The count 3 shows the
    // length is in UTF-16 units (one for 'a' and two for the pair), not UTF-8 bytes (5) or code
    // points (2).
    EXPECT_NE(bytes.find(description), std::string::npos);
    // The target's Unicode copy in the link information.
    const std::string target("\\\x00" "\x34\xD8" "\x1E\xDD" "\\\x00", 8);
    // Each backslash around the sign is followed by a zero byte in UTF-16LE, so the pattern finds
    // the pair between the two backslashes of "C:\\𝄞\\a.exe".
    EXPECT_NE(bytes.find(target), std::string::npos);
    // lnkinfo must still parse the file, even though it prints such pairs wrongly.
    EXPECT_EQ(ReadWithLnkinfo(platform::HostPath(link)).status, 0);

    // "\xFF" is never valid UTF-8 and "\xC3" is a lead byte with nothing after it, so each must
    // become exactly one U+FFFD.
    ASSERT_EQ(CreateShellLink(APPLICATION, "", link.c_str(), "a\xFF" "b\xC3", 0, "", "", 0), S_OK);
    const LnkInfo info = ReadWithLnkinfo(platform::HostPath(link));
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_EQ(info.fields.at("Description"), "a\uFFFD" "b\uFFFD");
}

// Guards against a link that does not carry what the shell stores about an existing target.
TEST_F(ShellLinkTest, ExistingTargetsSizeAndTimesAreStored)
{
    // Creates the product folder on the test drive, then a 12345-byte file at the target's host
    // path, so the target exists when the link is saved.
    ASSERT_EQ(platform::MakeDirectory(PRODUCT_FOLDER), 0);
    std::ofstream(platform::HostPath(APPLICATION), std::ios::binary) << std::string(12345, 'x');
    const std::string link = Desktop() + "\\Quorvane(101).lnk";
    ASSERT_EQ(CreateShellLink(APPLICATION, "", link.c_str(), DESCRIPTION, SW_SHOWNORMAL, PRODUCT_FOLDER,
                              APPLICATION, 0),
              S_OK);
    const LnkInfo info = ReadWithLnkinfo(platform::HostPath(link));
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_EQ(info.fields.at("File size"), "12345 bytes");
    // 0x20 is FILE_ATTRIBUTE_ARCHIVE, the only attribute expected for the plain file written
    // above.
    EXPECT_EQ(info.fields.at("File attribute flags"), "0x00000020");
    EXPECT_NE(info.fields.at("Modification time"), "Not set (0)");
    // The show command at 0x3C must stay 1 even though the target now has a size.
    EXPECT_EQ(U32(ReadBytes(platform::HostPath(link)), 0x3C), 1u); // not the file size
}

// Guards against an argument check missing or too strict: every rejected case gives E_INVALIDARG
// before anything is written.
TEST_F(ShellLinkTest, ArgumentChecks)
{
    const std::string linkFile = Desktop() + "\\Quorvane(101).lnk";
    const char* const link = linkFile.c_str();
    const struct
    {
        const char* name;
        const char* target;
        const char* arguments;
        const char* linkFile;
        const char* description;
        int showCmd;
        const char* workingDir;
        const char* iconFile;
        int iconIndex;
    } cases[] = {
        {"target NULL", nullptr, "", link, DESCRIPTION, 1, PRODUCT_FOLDER, APPLICATION, 0},
        {"target empty", "", "", link, DESCRIPTION, 1, PRODUCT_FOLDER, APPLICATION, 0},
        {"arguments NULL", APPLICATION, nullptr, link, DESCRIPTION, 1, PRODUCT_FOLDER, APPLICATION, 0},
        {"linkFile NULL", APPLICATION, "", nullptr, DESCRIPTION, 1, PRODUCT_FOLDER, APPLICATION, 0},
        {"linkFile empty", APPLICATION, "", "", DESCRIPTION, 1, PRODUCT_FOLDER, APPLICATION, 0},
        {"description NULL", APPLICATION, "", link, nullptr, 1, PRODUCT_FOLDER, APPLICATION, 0},
        {"showCmd negative", APPLICATION, "", link, DESCRIPTION, -1, PRODUCT_FOLDER, APPLICATION, 0},
        {"workingDir NULL", APPLICATION, "", link, DESCRIPTION, 1, nullptr, APPLICATION, 0},
        {"iconFile NULL", APPLICATION, "", link, DESCRIPTION, 1, PRODUCT_FOLDER, nullptr, 0},
        {"iconIndex negative", APPLICATION, "", link, DESCRIPTION, 1, PRODUCT_FOLDER, APPLICATION, -1},
        {"iconIndex negative without icon", APPLICATION, "", link, DESCRIPTION, 1, PRODUCT_FOLDER, "", -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CreateShellLink(c.target, c.arguments, c.linkFile, c.description, c.showCmd,
                                  c.workingDir, c.iconFile, c.iconIndex),
                  E_INVALIDARG)
            << c.name;
        // The desktop is checked after every case, so a rejected call must not leave a partial or
        // temporary file behind.
        EXPECT_TRUE(Names(DesktopHost()).empty()) << c.name;
    }
    // The same call with the empty strings that are allowed does write.
    EXPECT_EQ(CreateShellLink(APPLICATION, "", link, "", 0, "", "", 0), S_OK);
    // The call with the allowed empty strings writes exactly one file.
    EXPECT_EQ(Names(DesktopHost()), std::set<std::string>{"Quorvane(101).lnk"});
}

// Guards against strings that do not fit MAX_PATH wide characters being cut or overrun, and against
// counting bytes or code points where UTF-16 units count.
TEST_F(ShellLinkTest, StringsMustFitMaxPath)
{
    enum Field { LINK_FILE, TARGET, ARGUMENTS, DESCRIPTION_TEXT, WORKING_DIR, ICON_FILE };
    // MAX_PATH is 260 wide characters including the terminating null, so 259 units is the longest
    // string accepted and 260 must fail with this code.
    const HRESULT TOO_LONG = HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
    const struct
    {
        const char* name;
        Field field;
        std::size_t units;
        const char* piece;
        std::size_t pieceUnits;
        bool fits;
    } cases[] = {
        {"link path, 259 ASCII", LINK_FILE, 259, "a", 1, true},
        {"link path, 260 ASCII", LINK_FILE, 260, "a", 1, false},
        {"link path, 259 two-byte", LINK_FILE, 259, "é", 1, true},
        {"link path, 259 with surrogate pairs", LINK_FILE, 259, "𝄞", 2, true},
        {"link path, 260 with surrogate pairs", LINK_FILE, 260, "𝄞", 2, false},
        {"target, 259", TARGET, 259, "t", 1, true},
        {"target, 260", TARGET, 260, "t", 1, false},
        {"arguments, 259", ARGUMENTS, 259, "-", 1, true},
        {"arguments, 260", ARGUMENTS, 260, "-", 1, false},
        {"description, 259 three-byte", DESCRIPTION_TEXT, 259, "测", 1, true},
        {"description, 260 three-byte", DESCRIPTION_TEXT, 260, "测", 1, false},
        {"working folder, 260", WORKING_DIR, 260, "w", 1, false},
        {"icon file, 260", ICON_FILE, 260, "i", 1, false},
    };
    // Multi-byte pieces separate units from bytes: 259 '测' are 777 UTF-8 bytes but only 259 units,
    // so they must be accepted. Each 𝄞 counts as two units, so 130 of them reach 260 and must be
    // refused.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string linkFile = Desktop() + "\\Quorvane(101).lnk";
        // The array follows the Field order, so values[c.field] replaces exactly the string under
        // test while the others keep ordinary values.
        std::string values[] = {linkFile, APPLICATION, "--port COM3", DESCRIPTION, PRODUCT_FOLDER, APPLICATION};
        // The target is given "C:\\" in front, so it still totals c.units: 3 + (units - 3).
        const std::string value = c.field == LINK_FILE ? LongLinkPath(c.units, c.piece, c.pieceUnits)
                                  : c.field == TARGET  ? "C:\\" + Text(c.units - 3, c.piece, c.pieceUnits)
                                                       : Text(c.units, c.piece, c.pieceUnits);
        values[c.field] = value;
        const std::string host = platform::HostPath(values[LINK_FILE]);
        const std::string folder = fs::path(host).parent_path();
        // Long link paths need their folders to exist, so that a refusal can only come from the
        // length and not from a missing folder.
        fs::create_directories(folder);

        const HRESULT result =
            CreateShellLink(values[TARGET].c_str(), values[ARGUMENTS].c_str(), values[LINK_FILE].c_str(),
                            values[DESCRIPTION_TEXT].c_str(), 1, values[WORKING_DIR].c_str(),
                            values[ICON_FILE].c_str(), 0);
        if (!c.fits)
        {
            EXPECT_EQ(result, TOO_LONG);
            // A refused string must leave the folder empty.
            EXPECT_TRUE(Names(folder).empty());
            continue;
        }
        ASSERT_EQ(result, S_OK);
        const LnkInfo info = ReadWithLnkinfo(host);
        ASSERT_EQ(info.status, 0) << info.output;
        // There is no entry for LINK_FILE because lnkinfo reports nothing about the link's own
        // path. That case only checks that the save succeeded and the file reads back.
        const char* const fields[] = {nullptr, "Local path", "Command line arguments", "Description",
                                      "Working directory", "Icon location"};
        if (fields[c.field])
        {
            EXPECT_EQ(info.fields.at(fields[c.field]), value);
        }
        // Removing the link leaves the folder empty, which the refused cases check.
        fs::remove(host);
    }
}

// Guards against a link in a folder that does not exist (or on no drive) being reported as written,
// and against a failed save leaving anything behind.
TEST_F(ShellLinkTest, LinkFolderMustExist)
{
    const struct
    {
        const char* name;
        std::string linkFile;
        HRESULT result;
    } cases[] = {
        {"missing folder", "C:\\No Such Folder\\Quorvane(101).lnk", HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)},
        {"missing folder under the desktop", Desktop() + "\\Gone\\Quorvane(101).lnk",
         HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)},
        {"unknown drive", "D:\\Quorvane(101).lnk", HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)},
        {"no drive", "Quorvane(101).lnk", HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)},
        {"a folder in the way", Desktop(), HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CreateShellLink(APPLICATION, "", c.linkFile.c_str(), DESCRIPTION, SW_SHOWNORMAL,
                                  PRODUCT_FOLDER, APPLICATION, 0),
                  c.result)
            << c.name;
        // A missing folder must not be created on demand.
        EXPECT_FALSE(fs::exists(Drive() + "/No Such Folder")) << c.name;
        EXPECT_TRUE(Names(DesktopHost()).empty()) << c.name;
        EXPECT_TRUE(fs::is_directory(DesktopHost())) << c.name;
        // The desktop's parent must still hold only AppData and Desktop, so nothing is created
        // beside the desktop either.
        EXPECT_EQ(Names(fs::path(DesktopHost()).parent_path()), (std::set<std::string>{"AppData", "Desktop"}))
            << c.name;
    }
    // The no-drive case must not fall back to the process's current directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "Quorvane(101).lnk"));
}

// Guards against a second save appending to or mixing with the shortcut that is already there.
TEST_F(ShellLinkTest, SavingAgainReplacesTheShortcutWhole)
{
    const std::string link = Desktop() + "\\Quorvane(101).lnk";
    ASSERT_EQ(CreateShellLink(APPLICATION, "--first run", link.c_str(), "A much longer first description",
                              3, PRODUCT_FOLDER, APPLICATION, 4),
              S_OK);
    // The second save passes empty strings and showCmd 0 where the first passed values.
    ASSERT_EQ(CreateShellLink(APPLICATION, "", link.c_str(), DESCRIPTION, 0, "", "", 0), S_OK);
    const LnkInfo info = ReadWithLnkinfo(platform::HostPath(link));
    ASSERT_EQ(info.status, 0) << info.output;
    EXPECT_EQ(info.fields.at("Description"), DESCRIPTION);
    // The strings left empty in the second save must be absent, not carried over from the first
    // save.
    EXPECT_EQ(info.fields.count("Command line arguments"), 0u);
    EXPECT_EQ(info.fields.count("Working directory"), 0u);
    // showCmd 0 is stored as 1, replacing the 3 from the first save.
    EXPECT_EQ(U32(ReadBytes(platform::HostPath(link)), 0x3C), 1u);
    EXPECT_EQ(Names(DesktopHost()), std::set<std::string>{"Quorvane(101).lnk"});
}

// Guards against a read-only shortcut or a link at the shortcut's name being written over or
// through, and against the stale temporary file of an interrupted save blocking the next one.
TEST_F(ShellLinkTest, WhatStandsAtTheLinkPath)
{
    const std::string link = Desktop() + "\\Quorvane(101).lnk";
    const fs::path host = platform::HostPath(link);
    // Where the stale-temporary case places its file: in the link's folder, with a dot before the
    // link's name and ".partial" after it.
    const fs::path temporary = host.parent_path() / ".Quorvane(101).lnk.partial";
    const fs::path elsewhere = m_root + "/elsewhere";
    const struct
    {
        const char* name;
        // Captureless lambdas convert to this plain function pointer. Each one prepares what
        // stands at the link path before the save.
        void (*place)(const fs::path& host, const fs::path& temporary, const fs::path& elsewhere);
        HRESULT result;
    } cases[] = {
        {"a read-only shortcut",
         [](const fs::path& host, const fs::path&, const fs::path&) {
             std::ofstream(host) << "an older shortcut";
             // Read-only for everyone, so writing into the file must be refused.
             fs::permissions(host, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)},
        {"a link to a file elsewhere",
         [](const fs::path& host, const fs::path&, const fs::path& elsewhere) { fs::create_symlink(elsewhere, host); },
         HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)},
        {"a stale temporary file",
         [](const fs::path&, const fs::path& temporary, const fs::path&) { std::ofstream(temporary) << "L"; },
         S_OK},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The outside file is rewritten before each case, so the check after the save sees only
        // what this case did to it.
        std::ofstream(elsewhere) << "not ours";
        c.place(host, temporary, elsewhere);
        // symlink_status does not follow a symbolic link, so the snapshot records the link itself
        // and not the file elsewhere.
        const fs::file_status before = fs::symlink_status(host);
        // Through a symlink this reads the file elsewhere. With nothing at the path it gives an
        // empty string.
        const std::string bytesBefore = ReadBytes(host);
        EXPECT_EQ(CreateShellLink(APPLICATION, "", link.c_str(), DESCRIPTION, SW_SHOWNORMAL, PRODUCT_FOLDER,
                                  APPLICATION, 0),
                  c.result);
        // A refused save must leave type, permissions and bytes exactly as placed. A successful
        // save must give a shortcut that lnkinfo reads.
        if (SUCCEEDED(c.result))
            EXPECT_EQ(ReadWithLnkinfo(host).status, 0);
        else
        {
            EXPECT_EQ(fs::symlink_status(host).type(), before.type());
            EXPECT_EQ(fs::symlink_status(host).permissions(), before.permissions());
            EXPECT_EQ(ReadBytes(host), bytesBefore);
        }
        // The file a symlink points to must never be written through.
        EXPECT_EQ(ReadBytes(elsewhere), "not ours");
        // After the stale-temporary case the shortcut is the only entry, so the old temporary file
        // is gone.
        EXPECT_EQ(Names(DesktopHost()), std::set<std::string>{"Quorvane(101).lnk"});
        // fs::remove deletes a symlink itself, not the file it points to, so each case starts with
        // nothing at the link path.
        fs::remove(host);
    }
}
