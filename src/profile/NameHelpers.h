#pragma once
// Small text and index helpers shared by pages, panels and light effects.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/UIString.h"

void RemoveChar(std::string& text, char ch);
bool IsBlankText(const DuiLib::CDuiString& text);

// "DPI_slider_3" -> "DPI_slider_" and 3; false when the name holds no '_'.
bool SplitIndexedName(const DuiLib::CDuiString& name, DuiLib::CDuiString& prefix, int& number);

// Steps an index that wraps inside [0, count), all in 8 bits.
uint8_t StepWrapped(bool forward, uint8_t count, uint8_t current, uint8_t step);

void ZeroBytes(void* buffer, size_t n);

// True for a name that can safely become a file title: letters, digits, '_' and '-' only.
bool IsPlainId(const std::wstring& name);
bool IsPlainId(const std::string& name);
