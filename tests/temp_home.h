// A fresh home and data folder per test, so that drive C: starts from nothing every time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

// The names in a folder, sorted: a leftover temporary file shows here.
inline std::vector<std::string> Entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class TempHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/quorvane-platform-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_root = folder;
        m_home = m_root + "/home";
        m_data = m_root + "/data";
        std::filesystem::create_directories(m_home);
        m_oldHome = Saved("HOME");
        m_oldData = Saved("XDG_DATA_HOME");
        setenv("HOME", m_home.c_str(), 1);
        setenv("XDG_DATA_HOME", m_data.c_str(), 1);
    }

    void TearDown() override
    {
        Restore("HOME", m_oldHome);
        Restore("XDG_DATA_HOME", m_oldData);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // The host folder of drive C: for the data folder set up here.
    std::string Drive() const { return m_data + "/quorvane-setup/drive_c"; }

    static std::string Login()
    {
        const passwd* entry = getpwuid(getuid());
        return entry ? entry->pw_name : std::getenv("USER");
    }

    // A data home so deep that a drive built in it can make its Desktop folder but not its Start Menu
    // folder, whose path passes the host's path limit: the real shape of a profile folder that fails.
    std::string DataHomeWhereTheStartMenuCannotBeMade() const
    {
        const std::string building = "/quorvane-setup/drive_c.new-XXXXXX";
        const std::string desktop = "/Users/" + Login() + "/Desktop";
        const std::size_t wanted = PATH_MAX - 2 - building.size() - desktop.size();
        std::string data = m_root + "/deep";
        while (wanted - data.size() > 200)
            data += "/" + std::string(100, 'd');
        data += "/" + std::string(wanted - data.size() - 1, 'd');
        // The Desktop fits, by one byte; the Start Menu's longer path does not.
        EXPECT_EQ(data.size() + building.size() + desktop.size(), std::size_t(PATH_MAX - 2));
        std::filesystem::create_directories(data);
        return data;
    }

    std::string m_root;
    std::string m_home;
    std::string m_data;

private:
    static std::optional<std::string> Saved(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::optional<std::string> m_oldHome;
    std::optional<std::string> m_oldData;
};
