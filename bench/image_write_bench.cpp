// The application file's whole write path against the least the file system needs for the same bytes.
// usage: image_write_bench [benchmark flags] [FOLDER]
// Both write into FOLDER (default: a new folder under the working folder), so one file system serves both.
#include "platform/platform.h"
#include "resources/application_image.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::string g_folder;

std::string TargetPath()
{
    return g_folder + "/Quorvane-101.exe";
}

// The wizard's own call: the Windows path of the target, mapped by the layer on every write.
bool WriteImage(const std::string& windowsTarget)
{
    const platform::FileWrite written =
        platform::WriteFileWhole(windowsTarget.c_str(), ApplicationImage, ApplicationImageSize());
    return written.opened && SUCCEEDED(written.result);
}

void RemoveOrFail(benchmark::State& state, const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        state.SkipWithError(("cannot remove " + path + ": " + std::strerror(errno)).c_str());
}

// The floor: one new file, one write of the whole image, flushed to disk.
bool PlainWrite(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const ssize_t written = ::write(fd, ApplicationImage, ApplicationImageSize());
    bool whole = written == static_cast<ssize_t>(ApplicationImageSize());
    whole = ::fsync(fd) == 0 && whole;
    return ::close(fd) == 0 && whole;
}

// Every iteration starts from the same empty folder; the removal afterwards is not timed.
void BM_PlainWriteFsync(benchmark::State& state)
{
    const std::string path = TargetPath();
    for (auto _ : state)
    {
        if (!PlainWrite(path))
        {
            state.SkipWithError("the plain write failed");
            break;
        }
        state.PauseTiming();
        RemoveOrFail(state, path);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ApplicationImageSize()));
}

// The same start: a new file takes the name (temporary file, write, flush, rename, flush the folder).
void BM_WriteFileWhole(benchmark::State& state)
{
    const std::string path = TargetPath();
    const std::string windows = platform::WindowsPath(path);
    for (auto _ : state)
    {
        if (!WriteImage(windows))
        {
            state.SkipWithError("WriteFileWhole did not write the file");
            break;
        }
        state.PauseTiming();
        RemoveOrFail(state, path);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ApplicationImageSize()));
}

// For information, the same two when an older file of the name is there: the floor removes it first.
void BM_PlainWriteFsyncOverOlder(benchmark::State& state)
{
    const std::string path = TargetPath();
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!PlainWrite(path))
            state.SkipWithError("the older file could not be made");
        state.ResumeTiming();
        if (::unlink(path.c_str()) != 0 || !PlainWrite(path))
        {
            state.SkipWithError("the plain write failed");
            break;
        }
        state.PauseTiming();
        RemoveOrFail(state, path);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ApplicationImageSize()));
}

void BM_WriteFileWholeOverOlder(benchmark::State& state)
{
    const std::string path = TargetPath();
    const std::string windows = platform::WindowsPath(path);
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!PlainWrite(path))
            state.SkipWithError("the older file could not be made");
        state.ResumeTiming();
        if (!WriteImage(windows))
        {
            state.SkipWithError("WriteFileWhole did not replace the file");
            break;
        }
        state.PauseTiming();
        RemoveOrFail(state, path);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ApplicationImageSize()));
}

// fsync waits for the disk, not the processor: wall time is the figure.
BENCHMARK(BM_PlainWriteFsync)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileWhole)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteFsyncOverOlder)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileWholeOverOlder)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (argc > 2)
    {
        std::fprintf(stderr, "usage: %s [benchmark flags] [FOLDER]\n", argv[0]);
        return 2;
    }
    bool madeFolder = false;
    if (argc == 2)
        g_folder = argv[1];
    else
    {
        char pattern[] = "image-write.XXXXXX";
        if (!::mkdtemp(pattern))
        {
            std::perror("mkdtemp");
            return 1;
        }
        g_folder = pattern;
        madeFolder = true;
    }
    struct stat existing;
    if (::stat(TargetPath().c_str(), &existing) == 0)
    {
        std::fprintf(stderr, "%s is already there; give an empty folder\n", TargetPath().c_str());
        return 1;
    }
    benchmark::AddCustomContext("folder", g_folder);
    benchmark::AddCustomContext("image_bytes", std::to_string(ApplicationImageSize()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (madeFolder)
        ::rmdir(g_folder.c_str());
    return 0;
}
