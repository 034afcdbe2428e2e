// Every text that the wizard shows, in five languages: one row a text, cells in language-index order
// (0 Dutch, 1 English, 2 French, 3 German, 4 Italian). Row numbers are fixed; callers cite them.
#pragma once

constexpr int LANGUAGE_COUNT = 5;
constexpr int LANGUAGE_ROW_COUNT = 55;

typedef const char* LanguageRow[LANGUAGE_COUNT];

extern const LanguageRow LanguageTable[LANGUAGE_ROW_COUNT];
