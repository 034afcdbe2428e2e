// Puts the carried application image at a host path whole, or leaves what was there untouched.
#include "actions/application_file.h"

#include "resources/application_image.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

ImageWrite WriteApplicationFile(const std::string& hostTarget)
{
    const std::string folder = hostTarget.substr(0, hostTarget.rfind('/') + 1);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
    {
        temporary = folder + ".Quorvane-101.exe." + std::to_string(getpid()) + "." +
                    std::to_string(attempt);
        // O_EXCL: never write through a name that is already there (a stale file, a link).
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return ImageWrite::NotOpened;

    // One write straight from the carried data.
    const std::size_t size = ApplicationImageSize();
    const ssize_t written = ::write(fd, ApplicationImage, size);
    bool whole = written >= 0 && static_cast<std::size_t>(written) == size;
    whole = ::fsync(fd) == 0 && whole;
    whole = ::close(fd) == 0 && whole;
    if (whole && std::rename(temporary.c_str(), hostTarget.c_str()) == 0)
        return ImageWrite::Written;
    ::unlink(temporary.c_str());
    return ImageWrite::Failed;
}
