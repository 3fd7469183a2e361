#pragma once
// CTavrinHS9170Device: the USB headset (kind 7), by cable only, on the record-light base. For now it only
// keeps its profile and runs the base's connect-free light; its bursts, audio and panels come with it.
#include "devices/TavrinRecordLightDevice.h"
#include "profile/Hs9170Profiledata.h"

inline constexpr wchar_t kTavrinHS9170DeviceElement[] = L"TavrinHS9170Device";
inline constexpr wchar_t kTavrinHS9170DeviceFactory[] = L"CTavrinHS9170Device";

class CTavrinHS9170Device : public CTavrinRecordLightDevice {
public:
    CTavrinHS9170Device();
    ~CTavrinHS9170Device() override;

    LPCTSTR GetClass() const override { return kTavrinHS9170DeviceElement; }
    LPVOID GetInterface(LPCTSTR pstrName) override;

    CBasicProfiledata* KeyListDocument() override { return &m_profileData; }

protected:
    CBasicProfiledata& RecordProfile() override { return m_profileData; }
    CAreaEffects& RecordAreaEffects() override;

private:
    CHs9170Profiledata m_profileData;
};

// The control factory's and the main window builder's creator.
DuiLib::CControlUI* CreateTavrinHS9170Device();
