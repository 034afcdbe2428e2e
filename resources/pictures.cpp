// The two pictures the window shows: the banner and the frame icon, as XPM data.
#include "resources/pictures.h"

// 500 x 294, 64 colours: drawn by make_banner.py, which writes this file.
#include "resources/banner.xpm"

// 16 x 16, eight greys: a level with its bubble off centre, above a slope.
const char* const FrameIconXpm[] = {
    "16 16 8 1",
    "@ c #101010",
    "o c #303030",
    "= c #505050",
    "+ c #707070",
    "- c #909090",
    ": c #b0b0b0",
    ", c #d0d0d0",
    ". c #f0f0f0",
    "................",
    "................",
    ".@@@@@@@@@@@@@@.",
    ".@,oooooooooo,@.",
    ".@:o----..--o:@.",
    ".@+o---....-o+@.",
    ".@=o----..--o=@.",
    ".@=oooooooooo=@.",
    ".@@@@@@@@@@@@@@.",
    "................",
    "................",
    ".............,+@",
    "..........,+@@--",
    "......,+@@@-----",
    "..,+@@@---------",
    "@@@@@@@@@@@@@@@@",
};
