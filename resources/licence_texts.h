// The licence agreements of the free version, Dutch and English; row 0 of the language table.
#pragma once

extern const char LicenceTextDutch[];
extern const char LicenceTextEnglish[];
