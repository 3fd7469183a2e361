/*
 * Declares the lighting panel as a DuiLib layout with setters and getters for each control and a
 * few calls that act on the whole panel. SetDeviceKind and InitModes prepare it, SetLightSettings
 * then shows a record, and the getters return what the controls hold now. The settings are not
 * kept in members: the controls themselves are the state, next to the device kind, the
 * multi-device flag and the cached pointers.
 */
#pragma once
// CLightControlUI: the lighting editor of every device page. The device objects fill it and the main window
// reads it back; its own logic is which control groups each light mode uses.
#include <vector>

#include "panels/ControlBinder.h"
#include "panels/LightControls.h"
#include "panels/LightSections.h"
#include "profile/LightSettings.h"
#include "ui/UILib.h"

class CLightControlUI : public DuiLib::CHorizontalLayoutUI {
public:
    CLightControlUI();
    ~CLightControlUI() override;
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // Only stores the kind. The groups change at the next SelectMode, SetLightSettings or
    // SetMultiDeviceFlag.
    void SetDeviceKind(int kind) { m_kind = kind; }
    // names and visible run in parallel, indexed by mode number; a mode without an entry in
    // visible is hidden.
    void InitModes(const std::vector<DuiLib::CDuiString>& names, const std::vector<int>& visible,
                   int maxBrightness, int maxSpeed);
    void SetLightSettings(const LightSettings& settings);

    void SelectMode(int mode);
    int GetSelectedMode();
    void SelectCustomMode(int index);
    int GetSelectedCustomMode();
    void SelectZZCCMode(int index);
    int GetSelectedZZCCMode();
    void SetBrightness(int value);
    int GetBrightness();
    void SetSpeed(int value);
    int GetSpeed();
    void SetRedText(const DuiLib::CDuiString& text);
    void SetGreenText(const DuiLib::CDuiString& text);
    void SetBlueText(const DuiLib::CDuiString& text);
    DuiLib::CDuiString GetRedText();
    DuiLib::CDuiString GetGreenText();
    DuiLib::CDuiString GetBlueText();
    void SetPaletteColor(DWORD argb);
    DWORD GetPaletteColor();
    DWORD GetPresetColor(int n);
    void SetColorButtonColor(DWORD argb);
    // Notifies the main window, whereas the private ShowMultiColor does not; use this one only
    // where the reaction to a click is wanted.
    void SetMultiColor(int flag);
    int IsMultiColor();
    void SetDirection(int flag);
    // Whether the direction check of flag (non-zero: "deng_FXL_check") is the one selected now.
    bool IsDirectionPicked(int flag);
    void ShowSameModeOption(bool show);
    void UpdateSections(int kind, int mode);
    void SetMultiDeviceFlag(int flag);

private:
    DuiLib::CControlUI* Find(LPCTSTR name);
    DuiLib::CComboUI* ComboNamed(DuiLib::CComboUI*& cache, LPCTSTR name);
    DuiLib::CSliderUI* SliderNamed(DuiLib::CSliderUI*& cache, LPCTSTR name);
    DuiLib::CEditUI* EditNamed(DuiLib::CEditUI*& cache, LPCTSTR name);
    DuiLib::COptionUI* OptionNamed(DuiLib::COptionUI*& cache, LPCTSTR name);
    void SetGroupState(LPCTSTR name, SectionState state);
    void SetGroupShown(LPCTSTR name, SectionShow show);
    void ApplySections(const LightSections& sections);
    void ShowMultiColor(int flag);

    // This pointer and those below are null until first needed and are never deleted here. The
    // lookup helpers take them by reference to fill them in, so they must not outlive the child
    // controls they point to.
    DuiLib::CColorPaletteUI* m_palette = nullptr;
    DuiLib::CComboUI* m_modeCombo = nullptr;
    DuiLib::CSliderUI* m_brightness = nullptr;
    DuiLib::CSliderUI* m_speed = nullptr;
    DuiLib::COptionUI* m_sameMode = nullptr;
    DuiLib::CControlUI* m_colorButton = nullptr;
    DuiLib::CEditUI* m_red = nullptr;
    DuiLib::CEditUI* m_green = nullptr;
    DuiLib::CEditUI* m_blue = nullptr;
    DuiLib::COptionUI* m_multiColor = nullptr;
    // Not a cache: GetPresetColor overwrites it on each call.
    DuiLib::CControlUI* m_presetButton = nullptr;
    DuiLib::COptionUI* m_directionLeft = nullptr;
    DuiLib::COptionUI* m_directionRight = nullptr;
    DuiLib::CComboUI* m_customCombo = nullptr;
    DuiLib::CComboUI* m_presetCombo = nullptr;
    // Picks the mode table in ComputeLightSections; 0 until SetDeviceKind is called.
    int m_kind = 0;
    // Non-zero allows the same-mode option to appear in the modes that offer it.
    uint8_t m_multiDevice = 0;
    CControlBinder m_binder{LightPanelNames::LayoutFile};
};
