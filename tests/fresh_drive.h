// A fresh drive C: per test: the platform layer's data folder points into a new temporary folder.
#pragma once

#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class FreshDrive
{
public:
    // mkdtemp fills in the XXXXXX in place, so the name must sit in a writable array; the old
    // XDG_DATA_HOME is saved before it is overwritten so the destructor can put it back.
    FreshDrive()
    {
        char folder[] = "/tmp/quorvane-test-XXXXXX";
        root_ = mkdtemp(folder);
        const char* old = std::getenv("XDG_DATA_HOME");
        // Kept apart from old_ so that a variable that was unset is unset again, not set to an
        // empty string.
        hadOld_ = old != nullptr;
        if (hadOld_)
            old_ = old;
        setenv("XDG_DATA_HOME", root_.c_str(), 1);
    }
    ~FreshDrive()
    {
        if (hadOld_)
            setenv("XDG_DATA_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        // Errors are collected here and dropped, so cleanup never throws from a destructor.
        std::error_code ignored;
        // Gives the owner full rights on the root first, so remove_all can delete its entries even
        // if a test closed the root for writing.
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would restore the variable and remove the same folder a second time.
    FreshDrive(const FreshDrive&) = delete;
    FreshDrive& operator=(const FreshDrive&) = delete;

    // The host form of a Windows path on this drive.
    static std::filesystem::path Host(const std::string& windowsPath)
    {
        return platform::HostPath(windowsPath);
    }

    const std::string& Root() const { return root_; }

private:
    std::string root_;
    std::string old_;
    bool hadOld_ = false;
};

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    // Truncates, so a shorter content replaces a longer file whole.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
