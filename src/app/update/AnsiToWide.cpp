#include "app/update/AnsiToWide.h"

std::unique_ptr<wchar_t[]> AnsiToWide(const char* text, unsigned codePage) { return nullptr; }
