// Temporary placeholder resources so that the tree builds while the real ones are made.
#include "resources/application_image.h"
#include "resources/language_table.h"
#include "resources/pictures.h"

const LanguageRow LanguageTable[LANGUAGE_ROW_COUNT] = {};
const char* const BannerXpm[] = {"2 2 1 1", ". c #000000", "..", ".."};
const char* const FrameIconXpm[] = {"2 2 1 1", ". c #808080", "..", ".."};
extern "C" const unsigned char ApplicationImage[] = {0};
extern "C" const unsigned char ApplicationImageEnd[] = {0};
