#pragma once
// Small text and name helpers shared by every layer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/DuiString.h"

void RemoveChar(std::string& text, char ch);
bool IsBlankText(const DuiLib::CDuiString& text);

// "DPI_slider_3" -> "DPI_slider_" and 3; false when the name holds no '_'.
bool SplitIndexedName(const DuiLib::CDuiString& name, DuiLib::CDuiString& prefix, int& number);

void ZeroBytes(void* buffer, size_t n);

// True for a name that can safely become a file title: letters, digits, '_' and '-' only. For names the
// program makes itself.
bool IsPlainId(const std::wstring& name);
bool IsPlainId(const std::string& name);

// True for a name read from a file that may name a file of a fixed folder: exactly one file-name component
// (none of \ / : * ? " < > |, no control character, not "." or "..", 1 to 200 characters) and no device
// name such as "CON" or "COM1", which Windows would open as a device in any folder.
bool IsPlainFileName(const std::wstring& name);
