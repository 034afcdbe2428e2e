// The application that the wizard installs, carried whole inside the program.
#pragma once

#include <cstddef>

extern "C" const unsigned char ApplicationImage[];
extern "C" const unsigned char ApplicationImageEnd[];

inline std::size_t ApplicationImageSize()
{
    return static_cast<std::size_t>(ApplicationImageEnd - ApplicationImage);
}
