// Whole-or-nothing file writes on the host: one write per folder at a time, a fixed temporary name,
// flush, rename, flush the folder.
#include "platform/platform.h"
#include "platform/posix_errors.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

struct Split
{
    std::string folder; // "/" for a name in the root
    std::string name;
};

Split SplitName(const std::string& hostPath)
{
    const std::size_t slash = hostPath.rfind('/');
    if (slash == std::string::npos)
        return {".", hostPath};
    return {slash == 0 ? "/" : hostPath.substr(0, slash), hostPath.substr(slash + 1)};
}

// One fixed name per target, so that a later run finds what an interrupted one left. Where "." +
// name + ".partial" would pass the host's name limit, a hash of the name stands in for it.
std::string TemporaryPath(const Split& target)
{
    std::string name = "." + target.name + ".partial";
    if (name.size() > NAME_MAX)
    {
        std::uint64_t hash = 14695981039346656037u; // FNV-1a
        for (unsigned char c : target.name)
            hash = (hash ^ c) * 1099511628211u;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        name = ".quorvane-" + std::string(hex) + ".partial";
    }
    return (target.folder == "/" ? "" : target.folder) + "/" + name;
}

// What stands at the target's name decides whether it may be replaced at all: only a regular file
// that may be written. A file without any write bit is read-only for everyone, root included.
int Replaceable(const std::string& target)
{
    struct stat existing;
    if (::lstat(target.c_str(), &existing) != 0)
        return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(existing.st_mode))
        return EISDIR;
    if (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0
        || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return EACCES;
    return 0;
}

int WriteAll(int fd, const void* bytes, std::size_t size)
{
    const char* data = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < size)
    {
        const ssize_t written = ::write(fd, data + done, size - done);
        if (written < 0 && errno != EINTR)
            return errno;
        if (written == 0)
            return EIO; // no progress and no reason: do not spin
        if (written > 0)
            done += static_cast<std::size_t>(written);
    }
    return 0;
}

// How long a write waits for another one in the same folder: far longer than writing the image
// takes, short enough that a writer that hangs does not hang this one.
constexpr long LOCK_WAIT_MS = 5000;

long MillisecondsSince(const timespec& start)
{
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
}

// Writes into one folder take turns: each holds the folder's lock from before it looks at the
// temporary name until its new name is flushed, so that a temporary file found under the lock is
// a stale one, whose writer is gone (the lock goes with its process, however that ended). Another
// wizard, or a second start of this one, waits here instead of clearing a live write's file.
class FolderLock
{
public:
    // waitMs: how long to wait for another write to end; 0 only tries.
    FolderLock(const std::string& folder, long waitMs)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
        {
            m_error = errno;
            return;
        }
        timespec start;
        ::clock_gettime(CLOCK_MONOTONIC, &start);
        long pause = 1;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
        {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK)
                return; // a file system that keeps no locks (some network ones): go on as before
            if (MillisecondsSince(start) >= waitMs)
            {
                m_busy = true;
                return;
            }
            const timespec nap{0, pause * 1000000};
            ::nanosleep(&nap, nullptr);
            pause = pause < 16 ? pause * 2 : pause;
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    int Error() const { return m_error; } // the folder could not be opened
    bool Busy() const { return m_busy; }  // another write held it throughout the wait

    // The new name lives in the folder: until the folder is flushed, a power cut may lose it.
    int SyncFolder() const
    {
        return ::fsync(m_fd) == 0 || errno == EINVAL ? 0 : errno; // EINVAL: the folder cannot be synced
    }

private:
    int m_fd;
    int m_error = 0;
    bool m_busy = false;
};

} // namespace

FileWrite WriteFileWhole(const char* windowsPath, const void* bytes, std::size_t size)
{
    const std::string target = windowsPath ? HostPath(windowsPath) : std::string();
    if (target.empty())
        return {false, HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)};
    const Split parts = SplitName(target);
    const FolderLock lock(parts.folder, LOCK_WAIT_MS);
    if (lock.Error())
        return {false, FromErrno(lock.Error())};
    // As Windows reports a file that another program is writing.
    if (lock.Busy())
        return {false, HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION)};
    if (const int error = Replaceable(target))
        return {false, FromErrno(error)};

    const std::string temporary = TemporaryPath(parts);
    // A stale temporary file goes as a name: unlink never follows a link.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return {false, FromErrno(errno)};
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return {false, FromErrno(errno)};

    int error = WriteAll(fd, bytes, size);
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error)
    {
        ::unlink(temporary.c_str());
        return {true, FromErrno(error)};
    }
    // The bytes are in place; a failed folder flush still means the name may not last.
    error = lock.SyncFolder();
    return {true, error ? FromErrno(error) : S_OK};
}

void DiscardUnfinishedWrite(const char* windowsPath)
{
    const std::string target = windowsPath ? HostPath(windowsPath) : std::string();
    const Split parts = SplitName(target);
    if (parts.name.empty())
        return;
    // A write that is going on now owns its temporary file and clears it itself.
    const FolderLock lock(parts.folder, 0);
    if (!lock.Error() && !lock.Busy())
        ::unlink(TemporaryPath(parts).c_str());
}

} // namespace platform
