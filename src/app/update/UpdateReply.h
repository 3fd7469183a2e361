#pragma once
// Turns the update service's JSON reply into the fields of an answer.
#include <cstdint>
#include <string>

#include "app/update/UpdateInfo.h"

// Leaves `info` as it is when the text is no JSON object; a member of the wrong type reads as missing.
void ApplyUpdateReply(const std::string& replyText, int32_t version, int32_t kind, UpdateInfo& info);

// The offered version number as the C library reads it: leading blanks and a sign allowed, reading stops
// at the first character that is no digit of the base, no digits give 0, overflow gives 0xFFFFFFFF.
uint32_t ReadOfferedVersion(const DuiLib::CDuiString& text, int base);
