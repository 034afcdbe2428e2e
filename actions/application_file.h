// Puts the carried application image at a host path whole, or leaves what was there untouched.
#pragma once

#include <string>

enum class ImageWrite
{
    NotOpened, // no new file could be made beside the target
    Failed,    // the new file was made but not written, flushed or renamed whole; it is gone again
    Written    // the target now holds exactly the carried image
};

// Writes the image into a new, exclusively created file in the target's folder, flushes it to disk
// and renames it over the target, so that an older file is replaced whole or not at all.
ImageWrite WriteApplicationFile(const std::string& hostTarget);
