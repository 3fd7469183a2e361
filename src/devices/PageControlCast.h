#pragma once
// A found control seen as the kind a page expects; another kind counts as missing.
#include "ui/UIControl.h"

template <class T>
T* ControlAs(DuiLib::CControlUI* control, const wchar_t* iface) {
    return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
}
