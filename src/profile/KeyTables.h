#pragma once
// The static key tables of the key editor and the device pages: one constant definition each, with the
// parallel tables of language text keys that name their rows.
#include "base/KeyInfo.h"

// Mouse buttons, in the order of the items of "keyset_mousekey_combo".
extern const KeyInfo MouseButtonKeyTable[];
extern const int MouseButtonKeyTableCount;
extern const wchar_t* const MouseButtonNameTable[];

// Wheel up, wheel down, tilt left, tilt right: the items of "keyset_mousewheel_combo".
extern const KeyInfo WheelKeyTable[];
extern const int WheelKeyTableCount;
// Labels of a wheel value by bit 7 of Param2: [0] clear, [1] set.
extern const wchar_t* const HWheelNameTable[];
extern const wchar_t* const VWheelNameTable[];

extern const KeyInfo DpiKeyTable[];
extern const int DpiKeyTableCount;
extern const wchar_t* const DpiNameTable[];

extern const wchar_t* const FireKeyName;

extern const KeyInfo MediaKeyTable[];
extern const int MediaKeyTableCount;
extern const wchar_t* const MediaNameTable[];

extern const KeyInfo SystemKeyTable[];
extern const int SystemKeyTableCount;
extern const wchar_t* const SystemNameTable[];

// Ctrl shortcuts of "keyset_combokey_combo"; the combo items name them.
extern const KeyInfo CtrlShortcutKeyTable[];
extern const int CtrlShortcutKeyTableCount;

extern const KeyInfo EditShortcutKeyTable[];
extern const int EditShortcutKeyTableCount;
extern const wchar_t* const EditShortcutNameTable[];

extern const KeyInfo MouseFunctionKeyTable[];
extern const int MouseFunctionKeyTableCount;
extern const wchar_t* const MouseFunctionNameTable[];

extern const wchar_t* const GunKeyNameTable[];
extern const int GunKeyNameTableCount;

// Every keyboard key, modifier, media, system and special key. Rows 0-112 share their index with
// ScanCodeTable. KeyNameTable has one entry more than KeyTable has rows: its last names the colour key.
extern const KeyInfo KeyTable[];
extern const int KeyTableCount;
extern const wchar_t* const KeyNameTable[];
extern const int KeyNameTableCount;

// Rows of KeyTable that hold the eight modifier keys.
constexpr int KeyTableModifierRows = 8;
