#pragma once
// CTavrinMousePadDevice: the mouse pad with lights (kind 3), by cable only. It has no keys and no macros:
// its profile is its light, its settings record lives on the pad and the host drives its 15 zones with
// light frames. Everything but its page and its connect is the record-light base's.
#include "devices/TavrinRecordLightDevice.h"
#include "devices/pad/MousePadPageNames.h"
#include "profile/BasicProfiledata.h"

class CTavrinMousePadDevice : public CTavrinRecordLightDevice {
public:
    CTavrinMousePadDevice();
    ~CTavrinMousePadDevice() override;

    LPCTSTR GetClass() const override { return kTavrinMousePadDeviceElement; }
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // Overrides of the base, in slot order.
    void InitPage() override { BindPage(); }
    void OnDeviceConnected() override;
    void RefreshPage() override { RefreshLightPanel(); }

    // Own virtual operations.
    virtual void BindPage() { BindRecordLightPage(kMousePadLightPanel); }

    // Connect: session begun, device information read, session ended.
    void InitDevice() { ReadDeviceInfoBlock(); }

    CBasicProfiledata& ProfileData() { return m_profileData; }
    CBasicProfiledata* KeyListDocument() override { return &m_profileData; }

protected:
    CBasicProfiledata& RecordProfile() override { return m_profileData; }
    CAreaEffects& RecordAreaEffects() override;
    const wchar_t* LightThreadEndLine() const override {
        return L"pad light thread: stop event set, leaving";
    }

private:
    CBasicProfiledata m_profileData;
};

// The control factory's and the main window builder's creator.
DuiLib::CControlUI* CreateTavrinMousePadDevice();
