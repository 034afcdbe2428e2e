// Placeholder until the real pictures are made.
#include "resources/pictures.h"

const char* const BannerXpm[] = {"2 2 1 1", ". c #000000", "..", ".."};
const char* const FrameIconXpm[] = {"2 2 1 1", ". c #808080", "..", ".."};
