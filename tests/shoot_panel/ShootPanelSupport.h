#pragma once
// The shoot editor built from its own layout in the skin folder, in a paint manager without a window, with
// a user folder and a default folder in a fresh temporary folder. The default guns are the tests' own
// documents, so every value the panel shows can be told from where it came.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "base/ProgramFolder.h"
#include "common/DetachedTree.h"
#include "common/NotifyRecorder.h"
#include "common/TempDir.h"
#include "panels/PanelControls.h"
#include "panels/ShootControlUI.h"
#include "profile/JsonFileHelper.h"
#include "ui/UILib.h"

namespace shoottest {

// One event as the file keeps it.
inline Json::Value Event(const char* action, int button, int delay, int type) {
    Json::Value event(Json::objectValue);
    event["Action"] = action;
    event["Button"] = button;
    event["Delay"] = delay;
    event["Type"] = type;
    return event;
}

// A whole gun: bullet b moves left on odd bullets by seed + b, down by b, and waits 50 + b ms.
inline Json::Value GunDocument(int seed, int events = 180) {
    Json::Value document(Json::objectValue);
    Json::Value& list = document["Events"];
    list = Json::Value(Json::arrayValue);
    for (int b = 0; list.size() < static_cast<Json::ArrayIndex>(events); ++b) {
        const char* x = b % 2 ? "down" : "up";
        const Json::Value six[] = {Event("down", 1, 10, 1),   Event("up", 1, 0, 1), Event(x, seed + b, 5, 4),
                                   Event("up", b, 50 + b, 5), Event(x, 0, 0, 4),    Event("up", 0, 0, 5)};
        for (const Json::Value& e : six) {
            if (list.size() < static_cast<Json::ArrayIndex>(events)) list.append(e);
        }
    }
    document["Name"] = "kept";
    return document;
}

inline std::string FileText(const Json::Value& document) { return CJsonFileHelper().JsonFileText(document); }

class ShootPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        DuiLib::CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
        RegisterPanelControls();
        tree.Build(ShootPanelNames::LayoutFile, 900, 600);
        ASSERT_NE(tree.root, nullptr);
        panel = static_cast<CShootControlUI*>(tree.root->GetInterface(ShootPanelNames::Class));
        ASSERT_NE(panel, nullptr);
        userFolder = temp.Path() + L"\\user\\";
        defaultFolder = temp.Path() + L"\\default\\";
        CreateDirectoryW(userFolder.c_str(), nullptr);
        CreateDirectoryW(defaultFolder.c_str(), nullptr);
        for (int gun = 0; gun < ShootPanelNames::GunCount; ++gun)
            testsupport::WriteBytes(DefaultFile(gun), FileText(GunDocument(100 + gun * 10)));
        panel->SetUserFolder(userFolder.c_str());
        panel->SetDefaultFolder(defaultFolder.c_str());
    }

    // As the mouse page sets the panel up.
    void Bind() {
        panel->BindControls();
        panel->SelectGun(0);
        panel->SelectBullet(0);
        tree.pm.AddNotifier(&notes);
    }

    std::wstring UserFile(int gun) const {
        return userFolder + L"ShootData_" + std::to_wstring(gun) + L".Shoot";
    }
    std::wstring DefaultFile(int gun) const {
        return defaultFolder + L"ShootData_" + std::to_wstring(gun) + L".Shoot";
    }
    Json::Value UserDocument(int gun) const { return CJsonFileHelper().LoadJsonFile(UserFile(gun).c_str()); }

    DuiLib::CEditUI* Edit(const wchar_t* name) {
        return static_cast<DuiLib::CEditUI*>(tree.Find(name)->GetInterface(L"Edit"));
    }
    DuiLib::COptionUI* Option(const wchar_t* name) {
        DuiLib::CControlUI* control = tree.Find(name);
        return control ? static_cast<DuiLib::COptionUI*>(control->GetInterface(L"Option")) : nullptr;
    }
    std::wstring Text(const wchar_t* name) { return tree.Find(name)->GetText().str(); }
    void Type(const wchar_t* name, const wchar_t* text) { Edit(name)->SetText(text); }

    testsupport::TempDir temp;
    testsupport::DetachedTree tree;
    testsupport::NotifyRecorder notes;
    CShootControlUI* panel = nullptr;
    std::wstring userFolder;
    std::wstring defaultFolder;
};

}  // namespace shoottest
