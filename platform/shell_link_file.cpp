// The shell link object's properties and their Shell Link (.lnk) file form; no host calls here.
#include "platform/platform.h"

namespace platform
{

namespace
{

constexpr char16_t REPLACEMENT_CHARACTER = 0xFFFD;

// UTF-8 -> UTF-16; a byte that starts no valid sequence becomes U+FFFD, as the system conversion does.
std::u16string Utf8ToUtf16(const char* text)
{
    std::u16string wide;
    // Read as unsigned so that the comparisons with 0x80 and up hold whatever the signedness of
    // char.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p)
    {
        const unsigned char lead = *p;
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80)
        {
            wide += static_cast<char16_t>(lead);
            ++p;
            continue;
        }
        // 0xC0, 0xC1 and leads above 0xF4 leave length at 0; they and a stray continuation byte
        // become one U+FFFD each.
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, code = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, code = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, code = lead & 0x07, least = 0x10000;
        int taken = 1;
        // Takes continuation bytes until the sequence is full or a byte is not 10xxxxxx; a
        // terminating zero stops it too, so reading never passes the end.
        while (length && taken < length && (p[taken] & 0xC0) == 0x80)
            code = (code << 6) | (p[taken++] & 0x3F);
        // Rejects a short sequence, an overlong form (the code below least, e.g. C2 80 would pass
        // but E0 80 80 would not), anything above U+10FFFF and surrogate code points.
        const bool valid = length && taken == length && code >= least && code <= 0x10FFFF
                           && (code < 0xD800 || code > 0xDFFF);
        if (!valid)
        {
            wide += REPLACEMENT_CHARACTER;
            // A broken sequence is replaced once and skipped by the bytes taken: for E2 82 'A',
            // taken is 2, so 'A' is read next.
            p += length ? taken : 1;
            continue;
        }
        // Above the BMP the code splits into a pair: U+1F600 becomes 0xF600, then 0xD83D and
        // 0xDE00.
        if (code >= 0x10000)
        {
            code -= 0x10000;
            wide += static_cast<char16_t>(0xD800 + (code >> 10));
            wide += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
        else
            wide += static_cast<char16_t>(code);
        p += length;
    }
    return wide;
}

// Writes UTF-8. A high surrogate followed by a low one is joined; any other surrogate becomes
// U+FFFD, written as three bytes.
std::string Utf16ToUtf8(const std::u16string& wide)
{
    std::string text;
    for (std::size_t i = 0; i < wide.size(); ++i)
    {
        char32_t code = wide[i];
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; ++i consumes the low half.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00
            && wide[i + 1] <= 0xDFFF)
            code = 0x10000 + ((code - 0xD800) << 10) + (wide[++i] - 0xDC00);
        else if (code >= 0xD800 && code <= 0xDFFF)
            code = REPLACEMENT_CHARACTER;
        if (code < 0x80)
            text += static_cast<char>(code);
        else if (code < 0x800)
        {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
        else if (code < 0x10000)
        {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
        else
        {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

// Little-endian writers: the format has no padding anywhere.
void Put16(std::string& out, std::uint32_t value)
{
    // Only the low 16 bits are written, low byte first, so Put16(out, 0x1234) appends 34 12.
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void Put64(std::string& out, std::uint64_t value)
{
    Put32(out, static_cast<std::uint32_t>(value));
    Put32(out, static_cast<std::uint32_t>(value >> 32));
}

// Two bytes per UTF-16 unit and no terminator; callers add one or a length where the format needs
// it.
void PutWide(std::string& out, const std::u16string& text)
{
    for (char16_t c : text)
        Put16(out, c);
}

// Header flags (LinkFlags) and the LinkInfo's own values.
enum : std::uint32_t
{
    // Header flags and LinkInfo values share one enum; both groups are plain numbers written with
    // Put32.
    HAS_LINK_INFO = 0x02,
    HAS_NAME = 0x04,
    HAS_WORKING_DIR = 0x10,
    HAS_ARGUMENTS = 0x20,
    HAS_ICON_LOCATION = 0x40,
    IS_UNICODE = 0x80,
    VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01,
    DRIVE_FIXED = 3,
};

constexpr unsigned char LINK_CLSID[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// An empty text counts as ASCII.
bool IsAscii(const std::u16string& text)
{
    for (char16_t c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// The target's local path with a fixed-drive VolumeID and an empty common path suffix. A path beyond
// ASCII gets the Unicode copies too, so that readers on any code page see the same path.
std::string LinkInfo(const std::u16string& path)
{
    // The ANSI copy below is always written, as UTF-8 bytes; the Unicode copies and the two extra
    // offsets only when some unit is 0x80 or above.
    const bool unicode = !IsAscii(path);
    // 7 offsets and sizes of 4 bytes make 0x1C; the two Unicode offsets make 9, or 0x24.
    const std::uint32_t headerSize = unicode ? 0x24 : 0x1C;
    const std::string ansi = Utf16ToUtf8(path);

    std::string volume;
    // The volume is 17 bytes (four 32-bit fields and one label byte), so its first field is 0x11;
    // the label starts 16 bytes in, which is the 0x10.
    Put32(volume, 0x11);
    Put32(volume, DRIVE_FIXED);
    Put32(volume, 0); // serial number: only used for link tracking
    Put32(volume, 0x10);
    volume += '\0'; // empty label

    // Each offset counts from the start of LinkInfo. For the ASCII path C:\a: volume at 28, path
    // at 45, suffix at 45 + 4 + 1 = 50, size 51.
    const std::uint32_t volumeOffset = headerSize;
    const std::uint32_t localPathOffset = volumeOffset + static_cast<std::uint32_t>(volume.size());
    const std::uint32_t suffixOffset = localPathOffset + static_cast<std::uint32_t>(ansi.size()) + 1;
    const std::uint32_t localPathUnicodeOffset = suffixOffset + 1;
    const std::uint32_t suffixUnicodeOffset =
        localPathUnicodeOffset + 2 * static_cast<std::uint32_t>(path.size() + 1);
    // The sizes must match what is appended below byte for byte, or readers find the later strings
    // at wrong places.
    const std::uint32_t size = unicode ? suffixUnicodeOffset + 2 : suffixOffset + 1;

    std::string info;
    Put32(info, size);
    Put32(info, headerSize);
    Put32(info, VOLUME_ID_AND_LOCAL_BASE_PATH);
    Put32(info, volumeOffset);
    Put32(info, localPathOffset);
    Put32(info, 0); // no network part
    Put32(info, suffixOffset);
    if (unicode)
    {
        Put32(info, localPathUnicodeOffset);
        Put32(info, suffixUnicodeOffset);
    }
    info += volume;
    info += ansi;
    info += '\0';
    info += '\0'; // empty suffix
    if (unicode)
    {
        PutWide(info, path);
        Put16(info, 0);
        Put16(info, 0); // empty suffix
    }
    return info;
}

} // namespace

// Returns the units written with the terminator, or 0 without writing anything when the buffer is
// null or too small.
int MultiByteToWide(const char* text, char16_t* wide, int wideSize)
{
    const std::u16string converted = Utf8ToUtf16(text);
    const int needed = static_cast<int>(converted.size()) + 1;
    if (wide == nullptr || needed > wideSize)
        return 0;
    converted.copy(wide, converted.size());
    wide[converted.size()] = u'\0';
    return needed;
}

std::string WideToMultiByte(const char16_t* wide)
{
    return Utf16ToUtf8(std::u16string(wide));
}

// Refuses text of MAX_PATH UTF-16 units or more; the field keeps its old value and the refusal
// stays in m_refused, which Save returns instead of writing.
HRESULT ShellLink::Store(std::u16string& field, const char* text)
{
    std::u16string converted = Utf8ToUtf16(text);
    if (converted.size() >= static_cast<std::size_t>(MAX_PATH))
    {
        m_refused = HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
        return m_refused;
    }
    field = std::move(converted);
    return S_OK;
}

HRESULT ShellLink::SetPath(const char* path) { return Store(m_path, path); }
HRESULT ShellLink::SetArguments(const char* arguments) { return Store(m_arguments, arguments); }
HRESULT ShellLink::SetDescription(const char* description) { return Store(m_description, description); }
HRESULT ShellLink::SetWorkingDirectory(const char* folder) { return Store(m_workingDirectory, folder); }

HRESULT ShellLink::SetShowCmd(int showCmd)
{
    m_showCmd = showCmd;
    return S_OK;
}

// The index is kept only when the file name was stored.
HRESULT ShellLink::SetIconLocation(const char* iconFile, int iconIndex)
{
    const HRESULT result = Store(m_iconFile, iconFile);
    if (SUCCEEDED(result))
        m_iconIndex = iconIndex;
    return result;
}

std::string ShellLink::Encode(const TargetFacts& target) const
{
    // An empty string is left out with its flag: some readers reject a zero-length string.
    struct StringData
    {
        std::uint32_t flag;
        // A reference to the member, so the strings array copies no text.
        const std::u16string& text;
    };
    const StringData strings[] = {
        {HAS_NAME, m_description},
        {HAS_WORKING_DIR, m_workingDirectory},
        {HAS_ARGUMENTS, m_arguments},
        {HAS_ICON_LOCATION, m_iconFile},
    };

    // Every string below is written as UTF-16, so IS_UNICODE is always set.
    std::uint32_t flags = IS_UNICODE;
    if (!m_path.empty())
        flags |= HAS_LINK_INFO;
    for (const StringData& s : strings)
        if (!s.text.empty())
            flags |= s.flag;

    std::string out;
    // The header written next is 4 + 16 + 4 + 4 + 3×8 + 4 + 4 + 4 + 2 + 2 + 4 + 4 = 76 bytes,
    // which is 0x4C.
    Put32(out, 0x4C);
    out.append(reinterpret_cast<const char*>(LINK_CLSID), sizeof LINK_CLSID);
    Put32(out, flags);
    Put32(out, target.attributes);
    Put64(out, target.creationTime);
    Put64(out, target.accessTime);
    Put64(out, target.writeTime);
    Put32(out, target.size);
    // A negative index is written in two's complement, -1 as FF FF FF FF.
    Put32(out, static_cast<std::uint32_t>(m_iconIndex));
    Put32(out, static_cast<std::uint32_t>(m_showCmd));
    Put16(out, 0); // no hot key
    Put16(out, 0);
    Put32(out, 0);
    Put32(out, 0);

    if (flags & HAS_LINK_INFO)
        out += LinkInfo(m_path);
    // The strings follow in the order of the array, which must match the order of their flags in
    // the format; each count is in UTF-16 units, not bytes.
    for (const StringData& s : strings)
    {
        if (s.text.empty())
            continue;
        Put16(out, static_cast<std::uint32_t>(s.text.size()));
        PutWide(out, s.text);
    }
    // Four zero bytes end the extra data; readers stop at this block.
    Put32(out, 0); // terminal block
    return out;
}

} // namespace platform
