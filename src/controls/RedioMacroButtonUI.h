#pragma once
// CRedioMacroButtonUI: the macro page's record button. It is a plain button under a class name of its own,
// so a skin can style it apart from other buttons; it keeps the image a skin gives for recording.
#include "ui/UIButton.h"

// The class and element name, the factory name and the attribute it keeps.
inline constexpr wchar_t kRedioMacroButtonClass[] = L"RedioMacroButton";
inline constexpr wchar_t kRedioMacroButtonFactory[] = L"CRedioMacroButtonUI";
inline constexpr wchar_t kRedioImageAttribute[] = L"redioimage";

class CRedioMacroButtonUI : public DuiLib::CButtonUI {
public:
    CRedioMacroButtonUI() = default;
    ~CRedioMacroButtonUI() override = default;

    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

    const DuiLib::CDuiString& GetRedioImage() const { return m_redioImage; }

private:
    DuiLib::CDuiString m_redioImage;
};
