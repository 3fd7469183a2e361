#pragma once
// Narrow text in a given code page to wide text the caller owns.
#include <memory>

// Zero-terminated; null for null text or when memory runs out.
std::unique_ptr<wchar_t[]> AnsiToWide(const char* text, unsigned codePage);
