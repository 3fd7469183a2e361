#pragma once
// CString: the class library's wide string, kept as a thin face over CDuiString so both convert freely.
#include "base/DuiString.h"

class CString : public DuiLib::CDuiString {
public:
    using DuiLib::CDuiString::CDuiString;
    CString() = default;
    CString(const DuiLib::CDuiString& text) : DuiLib::CDuiString(text) {}

    const wchar_t* GetString() const { return GetData(); }
};
