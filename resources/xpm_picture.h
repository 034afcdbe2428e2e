// Turns the program's XPM pictures into images quickly.
#pragma once

#include <wx/image.h>

// The image of XPM data whose colours are all written "c #rrggbb". The toolkit's own reader
// looks every pixel's key up by string, which costs the banner tens of milliseconds at start-up;
// a table indexed by the key's characters does the same in a few. Any other XPM goes to the
// toolkit's reader.
wxImage XpmPicture(const char* const* xpm);
