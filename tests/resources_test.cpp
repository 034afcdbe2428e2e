// The resources: every text of the language table and the two XPM pictures.
#include "resources/language_table.h"
#include "resources/pictures.h"
#include "resources/xpm_picture.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// Column indexes into LanguageTable, in the order the tests assume. Every loop runs from DUTCH
// through ITALIAN inclusive, so the table is read as having five language columns.
enum Language { DUTCH, ENGLISH, FRENCH, GERMAN, ITALIAN };

// Copies one cell into a std::string. Building a std::string from a null pointer is undefined, so
// a test that may meet a null cell checks the raw pointer before calling this.
std::string Cell(int row, int language)
{
    return LanguageTable[row][language];
}

// Counts non-overlapping occurrences, because each search resumes just past the previous match.
// Example: Count("\r\n x\r\n", "\r\n") finds index 0, resumes at 2 and finds 4, resumes at 6 and
// stops, giving 2.
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The size check comes first, so compare is never given a start position before the beginning of
// text. A text shorter than end gives false.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Splits on every occurrence and keeps empty parts. Example: Split("a--b--", "--") gives {"a",
// "b", ""}, and a text without the separator gives one part, the whole text. A trailing separator
// therefore yields an empty last part, so callers cut the final breaks off before splitting.
std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from))
    {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The label expected byte for byte in every column. Its breaks are bare "\n", which the line-break
// test allows for this row alone.
const char MAKER_LABEL[] = "Velmora\ninternet : www.velmora.example\nemail : info@velmora.example";
} // namespace

// A null cell would crash the fetch; a text outside 7-bit ASCII would show as garbage in the 8-bit build.
TEST(LanguageTable, EveryCellIsSevenBitTextAndDutchAndEnglishAreNeverEmpty)
{
    for (int row = 0; row < LANGUAGE_ROW_COUNT; ++row)
        for (int language = DUTCH; language <= ITALIAN; ++language)
        {
            SCOPED_TRACE(testing::Message() << "row " << row << ", language " << language);
            // ASSERT ends the test at the first null cell, before Cell would build a string from
            // it.
            ASSERT_NE(LanguageTable[row][language], nullptr);
            // Reading each byte as unsigned char keeps bytes of 0x80 and above from turning
            // negative, so they fail the range check. Only 0x20 to 0x7e, CR and LF are allowed, so
            // a tab also fails.
            for (const unsigned char c : Cell(row, language))
                EXPECT_TRUE((c >= 0x20 && c < 0x7f) || c == '\r' || c == '\n') << "byte " << int(c);
            // Only the Dutch and English columns must be filled. The other three may hold empty
            // cells, and their exact contents are fixed by OtherLanguagesHoldOnlyTheirListedTexts.
            if (language == DUTCH || language == ENGLISH)
            {
                EXPECT_FALSE(Cell(row, language).empty());
            }
        }
}

// Line breaks are "\r\n" everywhere but in the maker label, which uses "\n" alone.
TEST(LanguageTable, LineBreaksAreCarriageReturnLineFeedExceptInTheMakerLabel)
{
    for (int row = 0; row < LANGUAGE_ROW_COUNT; ++row)
        for (int language = DUTCH; language <= ITALIAN; ++language)
        {
            SCOPED_TRACE(testing::Message() << "row " << row << ", language " << language);
            const std::string text = Cell(row, language);
            // The maker label is the one row allowed bare line feeds, so it is only checked for
            // having no carriage return at all.
            if (row == ROW_MAKER_LABEL)
            {
                EXPECT_EQ(text.find('\r'), std::string::npos);
                continue;
            }
            // Each break is checked from both ends: an LF needs a CR just before it and a CR needs
            // an LF just after it. So "\r\n" passes, while a lone "\n", a lone "\r" or "\n\r"
            // fails.
            for (std::size_t i = 0; i < text.size(); ++i)
            {
                if (text[i] == '\n')
                {
                    EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
                }
                if (text[i] == '\r')
                {
                    EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare carriage return at " << i;
                }
            }
        }
}

// The maker label must not change when the language does, whichever column is read.
TEST(LanguageTable, MakerLabelIsTheSameThreeLinesInEveryLanguage)
{
    for (int language = DUTCH; language <= ITALIAN; ++language)
        EXPECT_EQ(Cell(ROW_MAKER_LABEL, language), MAKER_LABEL) << "language " << language;
}

// Texts that must match (or must differ) between rows: a row copied into the wrong place shows here.
TEST(LanguageTable, RowsThatShareTextsShareThemAndNoMore)
{
    // a and b are row indexes compared in one language, and equal says whether their texts must be
    // identical or must differ. Example: the window and choice titles match in English but differ
    // in Dutch ("deinstallatie" against "verwijderen").
    struct Case { int a, b, language; bool equal; };
    const Case cases[] = {
        {ROW_ACTION_INSTALL, ROW_NEXT_INSTALL, DUTCH, true},
        {ROW_ACTION_INSTALL, ROW_NEXT_INSTALL, ENGLISH, true},
        {ROW_WINDOW_TITLE, ROW_CHOICE_TITLE, ENGLISH, true},
        {ROW_WINDOW_TITLE, ROW_CHOICE_TITLE, DUTCH, false},
        {ROW_REMOVE_DONE_HINT, ROW_NOT_COMPLETED_HINT, DUTCH, true},
        {ROW_REMOVE_DONE_HINT, ROW_NOT_COMPLETED_HINT, ENGLISH, false},
        {ROW_REMOVE_DONE_TITLE, ROW_REMOVE_TITLE, DUTCH, true},
        {ROW_REMOVE_DONE_TITLE, ROW_REMOVE_TITLE, ENGLISH, true},
        {ROW_REMOVE_TITLE, ROW_CONFIRM_REMOVE_TITLE, DUTCH, true},
        {ROW_REMOVE_TITLE, ROW_CONFIRM_REMOVE_TITLE, ENGLISH, true},
        {ROW_INSTALL_DONE_TITLE, ROW_INSTALL_TITLE, DUTCH, true},
        {ROW_INSTALL_DONE_TITLE, ROW_INSTALL_TITLE, ENGLISH, true},
        {ROW_INSTALL_TITLE, ROW_INTRO_TITLE, DUTCH, true},
        {ROW_INSTALL_TITLE, ROW_INTRO_TITLE, ENGLISH, true},
        {ROW_REMOVE_DONE_TITLE, ROW_INSTALL_DONE_TITLE, DUTCH, false},
        {ROW_REMOVE_DONE_TITLE, ROW_INSTALL_DONE_TITLE, ENGLISH, false},
    };
    // Comparing the equality result with the expected flag lets one EXPECT cover both the
    // must-match and the must-differ cases.
    for (const Case& c : cases)
        EXPECT_EQ(Cell(c.a, c.language) == Cell(c.b, c.language), c.equal)
            << "rows " << c.a << " and " << c.b << ", language " << c.language;
}

// Texts that other code relies on byte for byte, including the spelling slips users already know.
TEST(LanguageTable, ChosenRowsHoldTheirExactTexts)
{
    struct Case { int row; const char* dutch; const char* english; };
    const Case cases[] = {
        {ROW_BANNER_CAPTION, "Quorvane hellingmeter (2 digitale uitgangen, USB interface)",
         "Quorvane tiltmeter (2 digital outputs, USB interface)"},
        {ROW_NEXT, "Volgende", "Next"},
        {ROW_INSTALL_DONE_NOTE,
         "Deze \"freeware\" geeft U een goede indruk van de mogelijkheden van de Quorvane 2-assige "
         "hellingmeter.\r\n\r\nVeel succes.",
         "This \"freeware\" gives you a good impression of the capabilities of the Quorvane 2-axis "
         "inclinometer.\r\n\r\nGood luck."},
        {ROW_OPTIONS_HINT,
         "Quorvane (1.0.1) staat op het punt te worden geinstalleerd in bovenstaande folder. "
         "Druk op \"Installeren\" om door te gaan",
         "Quorvane (1.0.1) is about te be installed in the folder above. Click \"Next\" to continue."},
        {ROW_WINDOW_TITLE, "Installatie, deinstallatie Quorvane (1.0.1)",
         "Install, uninstall Quorvane (1.0.1)"},
        {ROW_CHOICE_TITLE, "Installatie, verwijderen Quorvane (1.0.1)",
         "Install, uninstall Quorvane (1.0.1)"},
        {ROW_NEXT_FINISH, "Beeindigen", "Finish"},
        {ROW_REMOVE_CLOSING_LINE, "\r\n Verwijdering voltooid !\r\n",
         "\r\n Removal completed !\r\n"},
        {ROW_INSTALL_CLOSING_LINE, "\r\n Installatie gereed !\r\n",
         "\r\n Installation finished !\r\n"},
        {ROW_NEXT_INSTALL, "Installeren", "Install"},
        {ROW_PROGRESS_CAPTION, "Voortgang", "Progres"},
    };
    // Only the Dutch and English columns are pinned here; the other columns are checked by
    // OtherLanguagesHoldOnlyTheirListedTexts.
    for (const Case& c : cases)
    {
        EXPECT_EQ(Cell(c.row, DUTCH), c.dutch) << "row " << c.row;
        EXPECT_EQ(Cell(c.row, ENGLISH), c.english) << "row " << c.row;
    }
}

// The closing log lines are appended to the log: they must start a line of their own and end it.
TEST(LanguageTable, ClosingLogLinesStartWithABreakAndASpaceAndEndWithABreak)
{
    for (const int row : {ROW_REMOVE_CLOSING_LINE, ROW_INSTALL_CLOSING_LINE})
        for (const int language : {DUTCH, ENGLISH})
        {
            const std::string text = Cell(row, language);
            // rfind with start position 0 can only match at index 0, so the result is 0 exactly
            // when the text begins with "\r\n ".
            EXPECT_EQ(text.rfind("\r\n ", 0), 0u) << "row " << row << ", language " << language;
            EXPECT_TRUE(EndsWith(text, "\r\n")) << "row " << row << ", language " << language;
            // Exactly two breaks means only the leading and the trailing one, so the message
            // itself stays on a single line. Example: "\r\n Installatie gereed !\r\n" gives 2.
            EXPECT_EQ(Count(text, "\r\n"), 2u) << "row " << row << ", language " << language;
        }
}

// The French, German and Italian columns hold exactly these texts and are empty elsewhere: an
// unlisted empty cell gives an empty label (Next in French), a listed one its placeholder.
TEST(LanguageTable, OtherLanguagesHoldOnlyTheirListedTexts)
{
    struct Case { int row, language; const char* text; };
    const Case listed[] = {
        {ROW_LICENCE_TEXT, FRENCH, "french freeware text"},
        {ROW_LICENCE_TEXT, GERMAN, "german freeware text"},
        {ROW_LICENCE_TEXT, ITALIAN, "italian freeware text"},
        {ROW_ACTION_REMOVE, FRENCH, "???"}, {ROW_ACTION_INSTALL, FRENCH, "???"},
        {ROW_UNUSED_STORE, FRENCH, "???"}, {ROW_UNUSED_READ, FRENCH, "???"},
        {ROW_UNUSED_STORE, GERMAN, "Speichern"}, {ROW_UNUSED_READ, GERMAN, "Lesen"},
        {ROW_UNUSED_STORE, ITALIAN, "???"}, {ROW_UNUSED_READ, ITALIAN, "???"},
        {ROW_UNUSED_ITALIAN, ITALIAN, "??"}, {ROW_UNUSED_GERMAN, ITALIAN, "??"},
        {ROW_UNUSED_FRENCH, ITALIAN, "??"}, {ROW_LANGUAGE_ENGLISH, ITALIAN, "??"},
        {ROW_LANGUAGE_DUTCH, ITALIAN, "??"},
        {ROW_ACTION_CAPTION, FRENCH, "French"}, {ROW_ACTION_CAPTION, GERMAN, "German"},
        {ROW_ACTION_CAPTION, ITALIAN, "Italian"},
        {ROW_LANGUAGE_CAPTION, FRENCH, "Sprache"}, {ROW_LANGUAGE_CAPTION, GERMAN, "Langue"},
        {ROW_LANGUAGE_CAPTION, ITALIAN, "??"},
        {ROW_CONFIRM_REMOVE_TITLE, FRENCH, "Ferwiderje software."},
        {ROW_INTRO_TITLE, FRENCH, "Installaasje software."},
    };
    std::map<std::pair<int, int>, std::string> expected;
    for (const Case& c : listed)
        expected[{c.row, c.language}] = c.text;
    for (int row = 0; row < LANGUAGE_ROW_COUNT; ++row)
        for (int language = FRENCH; language <= ITALIAN; ++language)
        {
            if (row == ROW_MAKER_LABEL)
                continue;
            // The map's operator[] inserts an empty string for any pair not listed, so every
            // unlisted French, German or Italian cell is expected to be empty. The maker label row
            // is skipped because it holds the same label in all five columns.
            const std::string text = expected[std::make_pair(row, language)];
            EXPECT_EQ(Cell(row, language), text) << "row " << row << ", language " << language;
        }
    EXPECT_EQ(Cell(ROW_NEXT, FRENCH), "");
    EXPECT_EQ(Cell(ROW_ACTION_REMOVE, FRENCH), "???");
}

// The licence page shows this row: two separate agreements of the agreed shape, owned by the maker.
TEST(LanguageTable, LicenceTextsHaveTheirShape)
{
    const std::string dutch = Cell(ROW_LICENCE_TEXT, DUTCH);
    const std::string english = Cell(ROW_LICENCE_TEXT, ENGLISH);
    // Size windows: English between 5500 and 6500 bytes, Dutch above 4500 bytes and shorter than
    // English. The first 200 bytes must differ, so one language copied into the other's cell
    // fails.
    EXPECT_GT(english.size(), 5500u);
    EXPECT_LT(english.size(), 6500u);
    EXPECT_GT(dutch.size(), 4500u);
    EXPECT_LT(dutch.size(), english.size());
    EXPECT_NE(dutch.substr(0, 200), english.substr(0, 200));

    // The endings differ by language: English ends with exactly one break and Dutch with exactly
    // two. The splits below cut off 2 and 4 characters to match.
    EXPECT_TRUE(EndsWith(english, "\r\n"));
    EXPECT_FALSE(EndsWith(english, "\r\n\r\n"));
    EXPECT_TRUE(EndsWith(dutch, "\r\n\r\n"));
    EXPECT_FALSE(EndsWith(dutch, "\r\n\r\n\r\n"));
    EXPECT_GE(Count(english, "\"Velmora\""), 10u);
    EXPECT_GE(Count(dutch, "\"Velmora\""), 10u);

    // English: title, free-version line, then paragraphs; the numbered sections 1 to 5 in order,
    // each opened by a heading line of its own.
    const std::vector<std::string> paragraphs = Split(english.substr(0, english.size() - 2), "\r\n\r\n");
    // Cutting off the final "\r\n" keeps Split from yielding an empty last paragraph. Seven
    // paragraphs is the least that holds a title, the free-version line and five sections, and the
    // assert also guards indexes 0 and 1, which are read next.
    ASSERT_GE(paragraphs.size(), 7u);
    EXPECT_EQ(paragraphs[0].find("\r\n"), std::string::npos);
    EXPECT_NE(paragraphs[1].find("free version"), std::string::npos);
    // section counts the sections found so far, so the loop looks for "1. " first, then "2. ", and
    // so on. A paragraph whose number comes out of order is skipped, and the final count then
    // falls short of 5.
    int section = 0;
    for (const std::string& paragraph : paragraphs)
    {
        // An empty paragraph here would mean three breaks in a row somewhere in the English text.
        ASSERT_FALSE(paragraph.empty());
        const std::string number = std::to_string(section + 1) + ". ";
        if (paragraph.rfind(number, 0) != 0)
            continue;
        ++section;
        // The heading is the text before the paragraph's first break. It must be under 80
        // characters, and the paragraph must run more than 100 characters past it, so a heading
        // without a body fails.
        const std::size_t headingEnd = paragraph.find("\r\n");
        ASSERT_NE(headingEnd, std::string::npos) << "section " << section << " has no heading line";
        EXPECT_LT(headingEnd, 80u) << "section " << section;
        EXPECT_GT(paragraph.size(), headingEnd + 100) << "section " << section;
    }
    EXPECT_EQ(section, 5);

    // Dutch: one line a paragraph; after the opening ones, each begins with its heading word.
    const std::vector<std::string> dutchParagraphs = Split(dutch.substr(0, dutch.size() - 4), "\r\n\r\n");
    // The Dutch text ends with "\r\n\r\n", so 4 characters are cut before splitting. At least ten
    // paragraphs are required.
    ASSERT_GE(dutchParagraphs.size(), 10u);
    EXPECT_NE(dutchParagraphs[0].find("\"Velmora\""), std::string::npos);
    for (const std::string& paragraph : dutchParagraphs)
    {
        EXPECT_FALSE(paragraph.empty());
        EXPECT_EQ(paragraph.find("\r\n"), std::string::npos) << paragraph.substr(0, 40);
    }
    // Searching with a paragraph break in front of each heading word requires the word to open a
    // paragraph, not just appear somewhere in the text.
    for (const char* heading : {"Eigendom", "Gebruiksrecht", "Aansprakelijkheid", "Beperkingen",
                                "Beeindiging", "Technische ondersteuning"})
        EXPECT_NE(dutch.find(std::string("\r\n\r\n") + heading), std::string::npos) << heading;
}

namespace
{
// What an XPM array says about itself, read as far as its own header allows.
struct Xpm
{
    // Values from the header line. All stay zero when that line cannot be read.
    int width = 0, height = 0, colours = 0, charsPerPixel = 0;
    // Only colour lines of the exact "key c #rrggbb" shape are entered. The key is charsPerPixel
    // characters long.
    std::map<std::string, unsigned long> colourOf; // key -> 0xrrggbb
    // Every key found in the pixel rows, whether it is in the colour table or not.
    std::set<std::string> usedKeys;
    // One message per problem found. An empty list means the whole array matched its own header.
    std::vector<std::string> faults;
};

// Reads the values line, then the colour lines, then the pixel rows, using the header's counts to
// decide how far to index into data. Problems are collected in faults instead of stopping the
// read, except a bad values line, which ends it.
Xpm ReadXpm(const char* const* data)
{
    Xpm xpm;
    char rest = 0;
    // The trailing %c makes sscanf return 5 when anything follows the fourth number, so only a
    // line that ends right after it gives 4. A line with a hotspot or an extension is rejected, as
    // is one with fewer numbers.
    if (std::sscanf(data[0], "%d %d %d %d%c", &xpm.width, &xpm.height, &xpm.colours, &xpm.charsPerPixel, &rest)
            != 4
        || xpm.charsPerPixel < 1)
    {
        xpm.faults.push_back(std::string("bad values line: ") + data[0]);
        return xpm;
    }
    const std::size_t cpp = static_cast<std::size_t>(xpm.charsPerPixel);
    for (int i = 1; i <= xpm.colours; ++i)
    {
        // Only "kk c #rrggbb": no "None", no symbolic or grey-scale keys.
        const std::string line = data[i];
        // A colour line is the key, then " c #", then six hex digits, so its length is
        // charsPerPixel + 10. Example with 2 characters per pixel: "ab c #1a2b3c" has 12
        // characters.
        bool shaped = line.size() == cpp + 10 && line.compare(cpp, 4, " c #") == 0;
        for (std::size_t i = cpp + 4; shaped && i < line.size(); ++i)
            shaped = std::isxdigit(static_cast<unsigned char>(line[i])) != 0;
        // The value is parsed only after all six characters are confirmed hex digits, so stoul
        // cannot throw. Example: "1a2b3c" gives 0x1a2b3c.
        const unsigned long rgb = shaped ? std::stoul(line.substr(cpp + 4), nullptr, 16) : 0;
        // emplace fails for a key already in the table, so a repeated key is reported the same way
        // as a malformed line. The key keeps its first value.
        if (!shaped || !xpm.colourOf.emplace(line.substr(0, cpp), rgb).second)
            xpm.faults.push_back("bad or repeated colour line: " + line);
    }
    for (int y = 0; y < xpm.height; ++y)
    {
        // Pixel rows follow the values line and the colour lines. For the icon with 8 colours, row
        // 0 is data[9].
        const std::string row = data[1 + xpm.colours + y];
        // A row must hold width keys of charsPerPixel characters each, for example 500 * 2 = 1000
        // characters for the banner. A row of the wrong length is reported and its pixels are not
        // read.
        if (row.size() != static_cast<std::size_t>(xpm.width) * cpp)
        {
            xpm.faults.push_back("row " + std::to_string(y) + " has " + std::to_string(row.size()) + " characters");
            continue;
        }
        for (std::size_t x = 0; x < row.size(); x += cpp)
        {
            const std::string key = row.substr(x, cpp);
            if (!xpm.colourOf.count(key))
                xpm.faults.push_back("row " + std::to_string(y) + " uses unknown key " + key);
            xpm.usedKeys.insert(key);
        }
    }
    return xpm;
}
} // namespace

// Both pictures: the sizes and colour counts the window is laid out for, every colour opaque and
// given as #rrggbb, every pixel a known key, and the toolkit turns each into a bitmap of that size.
TEST(Pictures, XpmDataIsWellFormedAndLoadsAtItsSize)
{
    struct Case { const char* name; const char* const* data; int width, height, colours, charsPerPixel; };
    const Case cases[] = {
        {"banner", BannerXpm, 500, 294, 64, 2},
        {"icon", FrameIconXpm, 16, 16, 8, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Xpm xpm = ReadXpm(c.data);
        EXPECT_EQ(xpm.width, c.width);
        EXPECT_EQ(xpm.height, c.height);
        EXPECT_EQ(xpm.colours, c.colours);
        EXPECT_EQ(xpm.charsPerPixel, c.charsPerPixel);
        // gtest evaluates the streamed message only when the check fails, that is when faults is
        // non-empty, so front() is never called on an empty list.
        EXPECT_TRUE(xpm.faults.empty()) << xpm.faults.size() << " faults, first: " << xpm.faults.front();
        std::set<unsigned long> distinct;
        for (const auto& entry : xpm.colourOf)
            distinct.insert(entry.second);
        // Distinct values equal to the declared count means no two keys share a colour.
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(c.colours)) << "colours repeat";
        // With no faults, usedKeys holds only table keys, so an equal count means every declared
        // colour appears somewhere in the pixels.
        EXPECT_EQ(xpm.usedKeys.size(), static_cast<std::size_t>(c.colours)) << "colours unused";

        const wxBitmap bitmap(c.data);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetWidth(), c.width);
        EXPECT_EQ(bitmap.GetHeight(), c.height);
        const wxImage image = bitmap.ConvertToImage();
        // No mask and no alpha: the toolkit found no transparent colour, which matches a table
        // holding only #rrggbb values.
        EXPECT_FALSE(image.HasMask());
        EXPECT_FALSE(image.HasAlpha());
    }
}

// The window icon: eight shades of grey (their being different and used is checked above).
TEST(Pictures, FrameIconIsEightUsedGreys)
{
    const Xpm xpm = ReadXpm(FrameIconXpm);
    ASSERT_EQ(xpm.colourOf.size(), 8u);
    for (const auto& entry : xpm.colourOf)
    {
        // Splits 0xrrggbb into its channels. Example: 0x808080 gives 0x80, 0x80 and 0x80, all
        // equal, so it counts as grey.
        const unsigned long red = entry.second >> 16, green = (entry.second >> 8) & 0xff, blue = entry.second & 0xff;
        EXPECT_TRUE(red == green && green == blue) << "key " << entry.first << " is not grey";
    }
    EXPECT_TRUE(wxIcon(FrameIconXpm).IsOk());
}

// The quick reader must give exactly the pixels of the toolkit's own, and leave to it what it
// does not read itself (a transparent colour, keys of other lengths, broken data).
TEST(Pictures, QuickReaderGivesTheToolkitsPixels)
{
    // Four small arrays, each breaking one rule ReadXpm enforces: a None colour, three-character
    // keys, a pixel key with no colour line, and a named colour.
    static const char* const transparent[] = {"2 1 2 1", ". c None", "x c #102030", ".x"};
    static const char* const threeCharacterKeys[] = {"1 1 1 3", "abc c #ff0000", "abc"};
    static const char* const unknownKey[] = {"2 1 1 1", "x c #102030", "xy"};
    static const char* const namedColour[] = {"1 1 1 1", "x c red", "x"};
    const struct
    {
        const char* name;
        const char* const* xpm;
    } cases[] = {
        {"banner", BannerXpm},
        {"frame icon", FrameIconXpm},
        {"transparent colour", transparent},
        {"three-character keys", threeCharacterKeys},
        {"unknown key", unknownKey},
        {"named colour", namedColour},
    };
    // wxLogNull silences wx log output while it lives, so the toolkit's reports about the broken
    // arrays do not appear during the test.
    wxLogNull brokenDataIsReportedByTheToolkit;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxImage quick = XpmPicture(c.xpm);
        const wxImage toolkit(c.xpm);
        // Both readers must agree on whether the data loads. When the toolkit rejects it there are
        // no pixels to compare, so only that agreement is checked.
        ASSERT_EQ(quick.IsOk(), toolkit.IsOk());
        if (!toolkit.IsOk())
            continue;
        ASSERT_EQ(quick.GetSize(), toolkit.GetSize());
        EXPECT_EQ(quick.HasMask(), toolkit.HasMask());
        if (toolkit.HasMask())
        {
            EXPECT_EQ(quick.GetMaskRed(), toolkit.GetMaskRed());
        }
        // wxImage stores 3 bytes (RGB) per pixel. Example: the banner gives 3 * 500 * 294 = 441000
        // bytes, compared in a single memcmp.
        const size_t bytes = 3u * toolkit.GetWidth() * toolkit.GetHeight();
        EXPECT_EQ(std::memcmp(quick.GetData(), toolkit.GetData(), bytes), 0);
    }
}
