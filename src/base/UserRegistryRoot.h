#pragma once
// The key the program's per-user settings are read from and written to: HKEY_CURRENT_USER, unless a test
// hands in a stand-in key of its own so that nothing it stores reaches a user's real settings.
#include <windows.h>

HKEY UserRegistryRoot();
// Null restores HKEY_CURRENT_USER. The key stays the caller's: it must outlive its use here.
void SetUserRegistryRoot(HKEY root);
