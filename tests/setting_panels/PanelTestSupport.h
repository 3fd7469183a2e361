#pragma once
// A panel built from its own layout file in the skin folder beside the test, in a paint manager without a
// window, with the Chinese language file loaded.
#include <gtest/gtest.h>
#include <windows.h>

#include "common/DetachedTree.h"
#include "common/NotifyRecorder.h"
#include "panels/PanelControls.h"
#include "base/ProgramFolder.h"
#include "ui/UILib.h"

namespace paneltest {

inline DuiLib::CDuiString SkinFolder() { return GetProgramFolder() + L"skin\\"; }

class SkinPanel : public testsupport::DetachedTree {
public:
    // layout: a file under the skin folder, or layout text starting with '<'.
    explicit SkinPanel(const wchar_t* layout, int cx = 900, int cy = 600) {
        DuiLib::CPaintManagerUI::SetResourcePath(SkinFolder());
        DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml");
        RegisterPanelControls();
        Build(layout, cx, cy);
        pm.AddNotifier(&notes);
    }
    ~SkinPanel() { DuiLib::CResourceManager::Release(); }

    template <class T>
    T* Panel(const wchar_t* iface) {
        return root ? static_cast<T*>(root->GetInterface(iface)) : nullptr;
    }
    DuiLib::CControlUI* Find(const wchar_t* name) { return pm.FindControl(name); }
    template <class T>
    T* Find(const wchar_t* name, const wchar_t* iface) {
        DuiLib::CControlUI* control = pm.FindControl(name);
        return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
    }
    static DuiLib::CDuiString Text(const wchar_t* key) {
        LPCTSTR text = DuiLib::CResourceManager::GetInstance()->GetText(key);
        return text ? text : key;
    }

    testsupport::NotifyRecorder notes;
};

}  // namespace paneltest
