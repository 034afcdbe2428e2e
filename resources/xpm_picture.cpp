// Turns the program's XPM pictures into images quickly.
#include "resources/xpm_picture.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// The colour of "rrggbb", or false when it is not six hexadecimal digits.
bool ParseHexColour(const char* text, unsigned char rgb[3])
{
    // A line such as "ff0000 s" fails the length check, and a shorter hex run fails the %n count,
    // so only six hex digits and nothing more get through.
    unsigned int value = 0;
    int consumed = 0;
    if (std::strlen(text) != 6 || std::sscanf(text, "%6x%n", &value, &consumed) != 1 || consumed != 6)
        return false;
    // For example, "1a2b3c" gives value 0x1A2B3C, so rgb becomes 0x1A, 0x2B, 0x3C.
    rgb[0] = static_cast<unsigned char>(value >> 16);
    rgb[1] = static_cast<unsigned char>(value >> 8);
    rgb[2] = static_cast<unsigned char>(value);
    return true;
}

} // namespace

wxImage XpmPicture(const char* const* xpm)
{
    int width = 0, height = 0, colours = 0, keyLength = 0;
    // A header that is not four positive numbers with a one- or two-character key goes to the
    // toolkit's reader.
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &keyLength) != 4 ||
        width <= 0 || height <= 0 || colours <= 0 || keyLength < 1 || keyLength > 2)
        return wxImage(xpm);

    // One entry per possible key: 65536 for two characters.
    const int keys = keyLength == 1 ? 256 : 65536;
    std::vector<unsigned char> table(3 * keys);
    // A pixel whose key has no colour line is caught through this flag, since the table alone
    // cannot tell a missing colour from black.
    std::vector<bool> known(keys, false);
    auto keyOf = [keyLength](const char* at) {
        const unsigned char first = static_cast<unsigned char>(at[0]);
        // Two characters pack the first into the high byte: "ab" gives 0x6162.
        return keyLength == 1 ? first : first << 8 | static_cast<unsigned char>(at[1]);
    };
    for (int i = 1; i <= colours; ++i)
    {
        const char* line = xpm[i];
        if (std::strlen(line) < static_cast<std::size_t>(keyLength) + 5 ||
            std::strncmp(line + keyLength, " c #", 4) != 0)
            return wxImage(xpm);
        const int key = keyOf(line);
        if (!ParseHexColour(line + keyLength + 4, &table[3 * key]))
            return wxImage(xpm);
        known[key] = true;
    }

    // Without alpha, the data holds three bytes per pixel, row by row, which out walks through in
    // order.
    wxImage image(width, height, false);
    unsigned char* out = image.GetData();
    for (int y = 0; y < height; ++y)
    {
        const char* row = xpm[1 + colours + y];
        // A row must be exactly width times keyLength characters, so the 16-wide frame icon needs
        // 16.
        if (std::strlen(row) != static_cast<std::size_t>(width * keyLength))
            return wxImage(xpm);
        for (int x = 0; x < width; ++x, out += 3)
        {
            const int key = keyOf(row + x * keyLength);
            if (!known[key])
                return wxImage(xpm);
            std::memcpy(out, &table[3 * key], 3);
        }
    }
    return image;
}
