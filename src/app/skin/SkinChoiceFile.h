#pragma once
// "main.ini" in the per-user product folder: the last picture of the skin's set, or the reset, that the
// user chose. Nothing reads it back.
#include "base/DuiString.h"

// <local app data>\RX7KA Driver\, created when missing; empty when it cannot be had.
DuiLib::CDuiString GetSkinUserFolder();

// Writes "FLAGS" and "IMAGE" of "SKINIMAGE" in <folder>main.ini through a temporary copy that then
// replaces it, so other sections stay and a half-written file never takes its place. A file that exists
// but cannot be read is kept as it is (false).
bool WriteSkinChoice(const DuiLib::CDuiString& folder, const wchar_t* flags, const wchar_t* image);
