// Reads a shortcut back with liblnk's lnkinfo, an independent reader of the format.
#pragma once

#include <cstdio>
#include <map>
#include <string>

// The "Field : value" lines that lnkinfo prints, keyed by field; empty when lnkinfo failed.
inline std::map<std::string, std::string> LnkInfo(const std::string& hostPath)
{
    std::map<std::string, std::string> fields;
    std::string quoted = "'";
    for (char c : hostPath)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    FILE* pipe = popen(("lnkinfo " + quoted + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return fields;
    std::string output;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    if (pclose(pipe) != 0)
        return {};

    auto trim = [](std::string s) {
        const auto first = s.find_first_not_of(" \t");
        const auto last = s.find_last_not_of(" \t\r");
        return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    };
    size_t start = 0;
    while (start < output.size())
    {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        const std::string line = output.substr(start, end - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            fields[trim(line.substr(0, colon))] = trim(line.substr(colon + 1));
        start = end + 1;
    }
    return fields;
}
