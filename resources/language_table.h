// Every text that the wizard shows, in five languages: one row a text, cells in language-index order
// (0 Dutch, 1 English, 2 French, 3 German, 4 Italian). Row numbers are fixed; callers cite them by
// the names below.
#pragma once

constexpr int LANGUAGE_COUNT = 5;
constexpr int LANGUAGE_ROW_COUNT = 55;

typedef const char* LanguageRow[LANGUAGE_COUNT];

extern const LanguageRow LanguageTable[LANGUAGE_ROW_COUNT];

// The rows of LanguageTable, named after the control or place that shows them. The values are the
// row numbers and must stay so: the table is indexed by them. Rows 3 to 7 are shown nowhere; they
// keep their places so that the later rows keep their numbers.
enum LanguageTableRow
{
    ROW_LICENCE_TEXT = 0,
    ROW_ACTION_REMOVE = 1,
    ROW_ACTION_INSTALL = 2,
    ROW_UNUSED_STORE = 3,
    ROW_UNUSED_READ = 4,
    ROW_UNUSED_ITALIAN = 5,
    ROW_UNUSED_GERMAN = 6,
    ROW_UNUSED_FRENCH = 7,
    ROW_LANGUAGE_ENGLISH = 8,
    ROW_LANGUAGE_DUTCH = 9,
    ROW_ACTION_CAPTION = 10,
    ROW_LANGUAGE_CAPTION = 11,
    ROW_BANNER_CAPTION = 12,
    ROW_MAKER_LABEL = 13,
    ROW_CANCEL = 14,
    ROW_NEXT = 15,
    ROW_PREVIOUS = 16,
    ROW_REMOVE_DONE_HINT = 17,
    ROW_REMOVE_DONE_TEXT = 18,
    ROW_REMOVE_DONE_TITLE = 19,
    ROW_NOT_COMPLETED_HINT = 20,
    ROW_NOT_COMPLETED_TEXT = 21,
    ROW_NOT_COMPLETED_TITLE = 22,
    ROW_INSTALL_DONE_HINT = 23,
    ROW_INSTALL_DONE_NOTE = 24,
    ROW_INSTALL_DONE_TEXT = 25,
    ROW_INSTALL_DONE_TITLE = 26,
    ROW_REMOVE_HINT = 27,
    ROW_REMOVE_TEXT = 28,
    ROW_REMOVE_TITLE = 29,
    ROW_INSTALL_TEXT = 30,
    ROW_INSTALL_TITLE = 31,
    ROW_BROWSE = 32,
    ROW_START_MENU_SHORTCUT = 33,
    ROW_DESKTOP_SHORTCUT = 34,
    ROW_OPTIONS_HINT = 35,
    ROW_OPTIONS_TITLE = 36,
    ROW_ACCEPT_HINT = 37,
    ROW_ACCEPT_LABEL = 38,
    ROW_LICENCE_INTRO = 39,
    ROW_LICENCE_TITLE = 40,
    ROW_CONFIRM_REMOVE_TEXT = 41,
    ROW_CONFIRM_REMOVE_TITLE = 42,
    ROW_WINDOW_TITLE = 43,
    ROW_INTRO_HINT = 44,
    ROW_INTRO_TEXT = 45,
    ROW_INTRO_TITLE = 46,
    ROW_CHOICE_HINT = 47,
    ROW_CHOICE_TEXT = 48,
    ROW_CHOICE_TITLE = 49,
    ROW_NEXT_FINISH = 50,          // Next's label on the three closing pages
    ROW_REMOVE_CLOSING_LINE = 51,  // appended to the removal log after the last step
    ROW_INSTALL_CLOSING_LINE = 52, // appended to the install log after the last step
    ROW_NEXT_INSTALL = 53,         // Next's label on the options page
    ROW_PROGRESS_CAPTION = 54,     // both progress boxes, set once at creation
};

// Every row has a name, the last one being the table's last row.
static_assert(ROW_PROGRESS_CAPTION == LANGUAGE_ROW_COUNT - 1, "a row of the table has no name");
