// Placeholder until the real table is written.
#include "resources/language_table.h"

const LanguageRow LanguageTable[LANGUAGE_ROW_COUNT] = {};
