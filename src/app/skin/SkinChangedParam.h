#pragma once
// What one choice in the skin chooser asks every receiver to show: a plain colour or a picture.
#include <windows.h>

#include "base/DuiString.h"

struct SkinChangedParam {
    bool isColour = false;       // true: bkColor; false: bgImage
    DWORD bkColor = 0;           // 0xAARRGGBB
    DuiLib::CDuiString bgImage;  // a skin picture name, or a full path the user chose
};
