// Whole-or-nothing file writes under faults: a failed or a killed call at each step of the write,
// and writes of one target from several processes at once.
// This binary's own write, fsync and rename stand before the C library's, so that a test can
// watch the calls of the layer and make a chosen one fail, or kill or stop the process there.
#include "actions/shell_link.h"
#include "platform/platform.h"

#include "temp_home.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// The calls seen while armed, and the one to fail (or to die in).
struct Faults
{
    bool armed = false;
    std::vector<std::string> calls; // "write <path>", "fsync <path>", "rename <from> <to>"
    std::string failCall;           // "write", "fsync" or "rename"
    int failAt = 0;                 // the how-many-th of that call, from 1; 0: none
    int failError = EIO;
    bool kill = false; // die there instead, as at a power cut (a write gets half its bytes first)
    bool stop = false; // stop there, as a hung writer would, and carry on when continued
    int seen = 0;
} g_faults;

std::string PathOf(int fd)
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// True when this call is to fail; it has been recorded.
bool Fails(const char* call, const std::string& what)
{
    if (!g_faults.armed)
        return false;
    g_faults.calls.push_back(std::string(call) + " " + what);
    if (g_faults.failCall != call || ++g_faults.seen != g_faults.failAt)
        return false;
    if (g_faults.stop)
    {
        ::raise(SIGSTOP);
        return false;
    }
    return true;
}

template <typename Function> Function Real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    if (!Fails("write", g_faults.armed ? PathOf(fd) : std::string()))
        return real(fd, bytes, size);
    if (g_faults.kill)
    {
        real(fd, bytes, size / 2);
        ::raise(SIGKILL);
    }
    errno = g_faults.failError;
    return -1;
}

extern "C" int fsync(int fd)
{
    static const auto real = Real<int (*)(int)>("fsync");
    if (!Fails("fsync", g_faults.armed ? PathOf(fd) : std::string()))
        return real(fd);
    if (g_faults.kill)
        ::raise(SIGKILL);
    errno = g_faults.failError;
    return -1;
}

extern "C" int rename(const char* from, const char* to)
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    if (!Fails("rename", g_faults.armed ? std::string(from) + " " + to : std::string()))
        return real(from, to);
    if (g_faults.kill)
        ::raise(SIGKILL);
    errno = g_faults.failError;
    return -1;
}

namespace
{

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Bytes that a half-written file cannot pass for: large enough to take several blocks.
std::string NewBytes()
{
    std::string bytes(1 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 131 + 7);
    return bytes;
}

// Runs a write in a child process that is killed at the given call, as at a power cut.
::testing::AssertionResult KilledAt(const char* call, int at, const std::function<void()>& write)
{
    const pid_t child = ::fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "fork failed";
    if (child == 0)
    {
        g_faults = Faults();
        g_faults.failCall = call;
        g_faults.failAt = at;
        g_faults.kill = true;
        g_faults.armed = true;
        write();
        ::_exit(0); // not killed: reported below
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return ::testing::AssertionFailure() << "the write was not killed at " << call << " " << at;
    return ::testing::AssertionSuccess();
}

// Runs a write in a child process, which exits with 0 when the write reported success.
pid_t WriteInChild(const std::function<HRESULT()>& write)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(write() == S_OK ? 0 : 1);
    return child;
}

// True while the child has not ended; it is left to be reaped.
bool Running(pid_t child)
{
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

bool SucceededInChild(pid_t child)
{
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A write in another process, held stopped at a chosen call, as a slow or a hung writer would be.
class HeldWrite
{
public:
    HeldWrite(const char* call, int at, const std::function<HRESULT()>& write)
    {
        m_child = WriteInChild([&] {
            g_faults = Faults();
            g_faults.failCall = call;
            g_faults.failAt = at;
            g_faults.stop = true;
            g_faults.armed = true;
            return write();
        });
        int status = 0;
        m_held = m_child > 0 && ::waitpid(m_child, &status, WUNTRACED) == m_child && WIFSTOPPED(status);
    }
    ~HeldWrite()
    {
        if (m_child > 0)
            Kill();
    }
    HeldWrite(const HeldWrite&) = delete;
    HeldWrite& operator=(const HeldWrite&) = delete;

    bool Held() const { return m_held; }
    void Continue() const { ::kill(m_child, SIGCONT); }
    // True when the write went on to report success.
    bool Succeeded()
    {
        const bool succeeded = SucceededInChild(m_child);
        m_child = -1;
        return succeeded;
    }
    void Kill()
    {
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }

private:
    pid_t m_child = -1;
    bool m_held = false;
};

} // namespace

class FileWriteTest : public TempHome
{
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        m_folder = platform::HostPath("C:\\Program Files");
        m_target = m_folder + "/Quorvane-101.exe";
        std::ofstream(m_target, std::ios::binary) << "an older file";
        g_faults = Faults();
    }

    void TearDown() override
    {
        g_faults = Faults();
        TempHome::TearDown();
    }

    platform::FileWrite Write(const std::string& bytes)
    {
        g_faults.armed = true;
        const platform::FileWrite written =
            platform::WriteFileWhole("C:\\Program Files\\Quorvane-101.exe", bytes.data(), bytes.size());
        g_faults.armed = false;
        return written;
    }

    std::string m_folder;
    std::string m_target;
};

// Guards against a power cut right after a reported success losing the new name: the folder is
// flushed after the rename, and the file before it.
TEST_F(FileWriteTest, FlushesTheFileThenRenamesThenFlushesTheFolder)
{
    const platform::FileWrite written = Write(NewBytes());
    EXPECT_TRUE(written.opened);
    EXPECT_EQ(written.result, S_OK);
    const std::string temporary = m_folder + "/.Quorvane-101.exe.partial";
    ASSERT_FALSE(g_faults.calls.empty());
    std::vector<std::string> calls = g_faults.calls;
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end()); // one line for all the writes
    EXPECT_EQ(calls, (std::vector<std::string>{"write " + temporary, "fsync " + temporary,
                                               "rename " + temporary + " " + m_target, "fsync " + m_folder}));
    EXPECT_EQ(ReadBytes(m_target), NewBytes());
    EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"Quorvane-101.exe"});
}

// Guards against a fault at any step being reported as success, against an older file being lost
// to a write that did not complete, and against a temporary file staying behind.
TEST_F(FileWriteTest, AFailedStepIsNeverASuccess)
{
    const struct
    {
        const char* name;
        const char* call;
        int at;
        int error;
        HRESULT result;
        bool replaced; // the new bytes stand at the name all the same
    } cases[] = {
        {"disk full while writing", "write", 1, ENOSPC, HRESULT_FROM_WIN32(ERROR_DISK_FULL), false},
        {"the file cannot be flushed", "fsync", 1, EIO, E_FAIL, false},
        {"the rename fails", "rename", 1, EIO, E_FAIL, false},
        // The rename has happened and cannot be taken back; the name may not survive a power cut.
        {"the folder cannot be flushed", "fsync", 2, EIO, E_FAIL, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::ofstream(m_target, std::ios::binary | std::ios::trunc) << "an older file";
        g_faults = Faults();
        g_faults.failCall = c.call;
        g_faults.failAt = c.at;
        g_faults.failError = c.error;
        const platform::FileWrite written = Write(NewBytes());
        EXPECT_TRUE(written.opened);
        EXPECT_EQ(written.result, c.result);
        EXPECT_TRUE(ReadBytes(m_target) == (c.replaced ? NewBytes() : "an older file")); // no 1 MiB dump
        EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"Quorvane-101.exe"});
    }
}

// Guards against a process killed mid-write leaving a file that no later run clears: the next
// write and a removal's clean-up both find it under its fixed name. The older file is never lost.
TEST_F(FileWriteTest, AKilledWriteLeavesNothingThatALaterRunCannotClear)
{
    const struct
    {
        const char* name;
        const char* call;
        int at;
        bool replaced;
    } cases[] = {
        {"killed while writing", "write", 1, false},
        {"killed before the file was flushed", "fsync", 1, false},
        {"killed before the rename", "rename", 1, false},
        {"killed before the folder was flushed", "fsync", 2, true},
    };
    for (const bool writeAgain : {false, true})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.name << (writeAgain ? ", then written again" : ", then cleared"));
            std::ofstream(m_target, std::ios::binary | std::ios::trunc) << "an older file";
            ASSERT_TRUE(KilledAt(c.call, c.at, [this] { Write(NewBytes()); }));
            // Killed before the rename, the temporary file is still there: what a later run must clear.
            EXPECT_EQ(Entries(m_folder).size(), c.replaced ? 1u : 2u);
            EXPECT_TRUE(ReadBytes(m_target) == (c.replaced ? NewBytes() : "an older file")); // no 1 MiB dump

            if (writeAgain)
            {
                const platform::FileWrite written = Write("the next run");
                EXPECT_TRUE(written.opened);
                EXPECT_EQ(written.result, S_OK);
                EXPECT_EQ(ReadBytes(m_target), "the next run");
            }
            else
                platform::DiscardUnfinishedWrite("C:\\Program Files\\Quorvane-101.exe");
            EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"Quorvane-101.exe"});
        }
}

// Guards against the fixed temporary name passing the host's limit for a long target name, which
// would make such a target impossible to write, and against its clean-up missing it.
TEST_F(FileWriteTest, TemporaryNamesStayWithinTheNameLimit)
{
    for (const std::size_t length : {std::size_t(1), std::size_t(NAME_MAX - 9), std::size_t(NAME_MAX - 8),
                                     std::size_t(NAME_MAX)})
    {
        SCOPED_TRACE(length);
        const std::string name(length, 'q');
        const std::string windows = "C:\\Program Files\\" + name;
        const std::string bytes = NewBytes();
        ASSERT_EQ(platform::WriteFileWhole(windows.c_str(), bytes.data(), bytes.size()).result, S_OK);
        EXPECT_EQ(ReadBytes(m_folder + "/" + name), bytes);

        // A stale temporary file of this name, whatever it is called, is cleared.
        const std::vector<std::string> before = Entries(m_folder);
        ASSERT_TRUE(KilledAt("rename", 1, [&] {
            platform::WriteFileWhole(windows.c_str(), bytes.data(), bytes.size());
        }));
        const auto names = Entries(m_folder);
        ASSERT_EQ(names.size(), before.size() + 1); // the stale one
        for (const std::string& entry : names)
            EXPECT_LE(entry.size(), std::size_t(NAME_MAX));
        platform::DiscardUnfinishedWrite(windows.c_str());
        EXPECT_EQ(Entries(m_folder), before);
        fs::remove(m_folder + "/" + name);
    }
}

namespace
{

// One writer's bytes for the application file: its number in every byte, so that a mix shows.
std::string ImageOfWriter(int writer)
{
    std::string bytes = NewBytes();
    for (std::size_t i = 0; i < bytes.size(); i += 64)
        bytes[i] = static_cast<char>('0' + writer);
    return bytes;
}

HRESULT WriteImageOfWriter(const std::string& windowsPath, int writer)
{
    const std::string bytes = ImageOfWriter(writer);
    return platform::WriteFileWhole(windowsPath.c_str(), bytes.data(), bytes.size()).result;
}

// One writer's shortcut: its description names it.
HRESULT SaveShortcutOfWriter(const std::string& windowsPath, int writer)
{
    const std::string description = "Software for Quorvane 2-axis inclinometer, writer " + std::to_string(writer);
    return CreateShellLink("c:\\Program Files\\Quorvane-101\\Quorvane-101.exe", "", windowsPath.c_str(),
                           description.c_str(), SW_SHOWNORMAL, "c:\\Program Files\\Quorvane-101",
                           "c:\\Program Files\\Quorvane-101\\Quorvane-101.exe", 0);
}

} // namespace

// Guards against two wizards writing one file at once: one clearing the other's temporary file
// while it is being filled, then renaming a file into place that a third is still filling (a
// reader finds it short or mixed), or reporting a failure although its bytes are in place.
TEST_F(FileWriteTest, WritesOfOneTargetAtOnceEachEndWhole)
{
    constexpr int WRITERS = 4;
    constexpr int ROUNDS = 100;
    const struct
    {
        const char* name;
        const char* target;
        HRESULT (*write)(const std::string& windowsPath, int writer);
    } cases[] = {
        {"the application file", "C:\\Program Files\\Quorvane-101.exe", WriteImageOfWriter},
        {"a shortcut", "C:\\Program Files\\Quorvane(101).lnk", SaveShortcutOfWriter},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string target = platform::HostPath(c.target);
        // What a reader may find: the older file, or one writer's bytes whole, as a lone write leaves them.
        std::vector<std::string> whole = {"an older file"};
        for (int writer = 0; writer < WRITERS; ++writer)
        {
            const std::string alone = "C:\\alone-" + std::to_string(writer);
            ASSERT_EQ(c.write(alone, writer), S_OK);
            whole.push_back(ReadBytes(platform::HostPath(alone)));
            fs::remove(platform::HostPath(alone));
        }
        std::ofstream(target, std::ios::binary | std::ios::trunc) << whole.front();
        const std::vector<std::string> before = Entries(m_folder);

        std::vector<pid_t> writers;
        for (int writer = 0; writer < WRITERS; ++writer)
            writers.push_back(WriteInChild([&] {
                HRESULT failed = S_OK; // every round runs, so that the others keep meeting this one
                for (int round = 0; round < ROUNDS; ++round)
                    if (const HRESULT result = c.write(c.target, writer); result != S_OK)
                        failed = result;
                return failed;
            }));

        int reads = 0;
        int broken = 0;
        for (bool writing = true; writing;)
        {
            writing = false;
            for (const pid_t writer : writers)
                writing = writing || Running(writer);
            const std::string found = ReadBytes(target);
            ++reads;
            if (std::find(whole.begin(), whole.end(), found) == whole.end())
                ++broken;
        }
        for (int writer = 0; writer < WRITERS; ++writer)
            EXPECT_TRUE(SucceededInChild(writers[writer])) << "writer " << writer << " reported a failure";
        EXPECT_EQ(broken, 0) << "of " << reads << " reads";
        EXPECT_GT(reads, 10); // the reader really read while they wrote
        EXPECT_NE(ReadBytes(target), whole.front());
        EXPECT_EQ(Entries(m_folder), before); // nothing beside the target
    }
}

// Guards against a write clearing or overtaking the temporary file of a write that is still going
// on in another process, and against the removal's clean-up taking it: the later write waits its turn.
TEST_F(FileWriteTest, ALiveWriteIsNeitherClearedNorOvertaken)
{
    const std::string temporary = m_folder + "/.Quorvane-101.exe.partial";
    HeldWrite earlier("fsync", 1, [this] { return Write(NewBytes()).result; });
    ASSERT_TRUE(earlier.Held());
    ASSERT_TRUE(fs::exists(temporary));

    platform::DiscardUnfinishedWrite("C:\\Program Files\\Quorvane-101.exe");
    EXPECT_TRUE(fs::exists(temporary)) << "the clean-up cleared a live write's file";

    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        earlier.Continue();
    });
    const platform::FileWrite written = Write("the later write");
    later.join();
    EXPECT_TRUE(earlier.Succeeded());
    EXPECT_TRUE(written.opened);
    EXPECT_EQ(written.result, S_OK);
    EXPECT_EQ(ReadBytes(m_target), "the later write");
    EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"Quorvane-101.exe"});
}

// Guards against a hung write hanging every later one, and against the later one then placing or
// reporting anything: it gives up as for a file in use. Once the hung writer is gone, its file is
// stale and the next write clears it.
TEST_F(FileWriteTest, AWriteHeldUpTooLongIsNotOpened)
{
    HeldWrite hung("fsync", 1, [this] { return Write(NewBytes()).result; });
    ASSERT_TRUE(hung.Held());

    const platform::FileWrite written = Write("the later write");
    EXPECT_FALSE(written.opened);
    EXPECT_EQ(written.result, HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(ReadBytes(m_target), "an older file");

    hung.Kill();
    EXPECT_EQ(Entries(m_folder).size(), 2u); // its temporary file, stale now
    EXPECT_EQ(Write("the next write").result, S_OK);
    EXPECT_EQ(ReadBytes(m_target), "the next write");
    EXPECT_EQ(Entries(m_folder), std::vector<std::string>{"Quorvane-101.exe"});
}
