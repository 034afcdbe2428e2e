// The two pictures the window shows, as XPM data: the banner (500 x 294) and the frame icon (16 x 16).
#pragma once

extern const char* const BannerXpm[];
extern const char* const FrameIconXpm[];
