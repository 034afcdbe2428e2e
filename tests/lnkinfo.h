// Reads a shortcut back with liblnk's lnkinfo, an independent reader of the format.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

// What lnkinfo prints for one file: its exit status, the "Field : value" lines and the
// "Contains a ... string" lines.
struct LnkInfo
{
    // Stays -1 if popen fails or lnkinfo does not exit normally, for example when a signal kills
    // it.
    int status = -1;
    // Holds stdout and stderr together, because the command adds 2>&1.
    std::string output;
    // Keyed by the trimmed text before the first colon; if a name repeats, the last value wins.
    std::map<std::string, std::string> fields;
    std::set<std::string> contains;
};

// Strips spaces and tabs from both ends, so "  a b\t" gives "a b"; an all-blank line gives an
// empty string.
inline std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

inline LnkInfo ReadWithLnkinfo(const std::string& file)
{
    // Puts single quotes around the name and turns each quote inside into '\'', so it's becomes
    // 'it'\''s' and the shell reads it as one word.
    std::string quoted = "'";
    for (char c : file)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    LnkInfo info;
    FILE* pipe = popen(("lnkinfo " + quoted + " 2>&1").c_str(), "r");
    if (!pipe)
        return info;
    char buffer[4096];
    std::size_t read;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        info.output.append(buffer, read);
    const int status = pclose(pipe);
    info.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

    std::size_t start = 0;
    while (start < info.output.size())
    {
        std::size_t end = info.output.find('\n', start);
        if (end == std::string::npos)
            end = info.output.size();
        const std::string line = Trim(info.output.substr(start, end - start));
        // The +1 skips the newline; after a last line with no newline, start passes the size and
        // the loop ends.
        start = end + 1;
        const std::size_t colon = line.find(':');
        // Tested before the colon, so a "Contains" line that has a colon never becomes a field.
        if (line.rfind("Contains ", 0) == 0)
            info.contains.insert(line);
        else if (colon != std::string::npos)
            info.fields[Trim(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    return info;
}

