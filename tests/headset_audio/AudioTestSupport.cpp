/*
 * Sets up and takes down what a headset audio test needs: a profile written to a temporary folder
 * and loaded, an audio object over it, and the library whose log and values the tests read. Boxes
 * the audio code shows land in one static list shared by all tests, so each set-up empties it.
 * Panels are optional; they are built after the set-up and then handed to the audio object.
 */
#include "AudioTestSupport.h"

#include "base/DuiString.h"
#include "profile/ProfileJson.h"

namespace audiotest {

std::vector<std::wstring> CallsFrom(const std::vector<std::wstring>& calls, size_t from) {
    // A start past the end gives an empty list; without the check the iterator range would be
    // invalid.
    return from < calls.size() ? std::vector<std::wstring>(calls.begin() + from, calls.end())
                               : std::vector<std::wstring>();
}

std::vector<std::wstring> CallsStartingWith(const std::vector<std::wstring>& calls,
                                            const std::wstring& start) {
    std::vector<std::wstring> out;
    for (const std::wstring& call : calls) {
        // A call shorter than the start compares unequal, so it is left out without a length
        // check.
        if (call.compare(0, start.size(), start) == 0) out.push_back(call);
    }
    return out;
}

std::vector<std::wstring>& ShownBoxes() {
    static std::vector<std::wstring> boxes;
    return boxes;
}

namespace {

void RecordBox(const wchar_t* text) { ShownBoxes().push_back(text ? text : L""); }

// Bands(4) gives ten objects {"value":4}; the comma goes before each one but the first.
std::string Bands(int value) {
    std::string out = "[";
    for (int i = 0; i < 10; ++i)
        out += std::string(i ? "," : "") + "{\"value\":" + std::to_string(value) + "}";
    return out + "]";
}

}  // namespace

// The five tables are found by EQ type: index 4 holds the 4s shown for type 4, and index 1 the -1s
// of preset 1.
std::string HeadsetProfileText() {
    return std::string(R"({"profilename":"Game","profileUUID":"2024_01_01_00_00_00_000","Device":[{)") +
           R"("SystemSetStages":{"MagicEnable":0,"MagicType":2,"EqType":4,"CustomEqSeletIndex":0,)" +
           R"("MicInSelect":1,"MicInValue":75,"MicMoniterSelect":0,"MicMoniterValue":40},)" +
           R"("EQHzValueInfo":[)" + Bands(0) + "," + Bands(-1) + "," + Bands(0) + "," + Bands(0) + "," +
           Bands(4) + "]," + R"("CustomEQNameInfo":[{"Name":"Bass"},{"Name":"Vocal"},{"Name":"Game"}],)" +
           R"("CustomEQHzValueInfo":[)" + Bands(1) + "," + Bands(2) + "," + Bands(3) + "]}]}";
}

void AudioTest::SetUp() {
    ShownBoxes().clear();
    SetAudioMessageBoxShower(&RecordBox);
    // This is the path the audio object builds from the same folder, so both share one module and
    // standIn sees the object's calls.
    module = LoadLibraryW((ProgramFolder() + L"SDK\\x64\\vista\\osConfLib.dll").c_str());
    ASSERT_NE(module, nullptr);
    standIn = StandIn(module);
    standIn.Reset();
    ReloadProfile(HeadsetProfileText());
    // Counting and writing are separate: `saves` tells that a save was asked for, Stored() what
    // reached the file.
    audio = std::make_unique<CHeadsetAudio>(doc, [this] {
        ++saves;
        doc.SaveProfile();
    });
    audio->SetLibraryFolder(ProgramFolder());
}

void AudioTest::ReloadProfile(const std::string& text) {
    profilePath = dir.File(L"hd.Json");
    testsupport::WriteBytes(profilePath, text);
    doc.SetProfilePath(DuiLib::CDuiString(profilePath.c_str()));
    doc.LoadProfile(DuiLib::CDuiString(profilePath.c_str()));
}

void AudioTest::TearDown() {
    // The audio object was given plain pointers to panels inside the tree, so it goes first.
    audio.reset();
    tree.reset();
    DuiLib::CResourceManager::Release();
    SetAudioMessageBoxShower(nullptr);
    // The module is null when loading failed in SetUp, since TearDown runs even then.
    if (module) FreeLibrary(module);
}

void AudioTest::BuildPanels(const wchar_t* layout) {
    DuiLib::CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
    DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml");
    RegisterPanelControls();
    tree = std::make_unique<testsupport::DetachedTree>();
    const wchar_t* both =
        L"<VerticalLayout><Include source=\"XML\\CustomControlXML\\Voice9170Control.xml\"/>"
        L"<Include source=\"XML\\CustomControlXML\\MagicControl.xml\"/></VerticalLayout>";
    tree->Build(layout ? layout : both, 900, 700);
    tree->pm.AddNotifier(&notes);
    // A layout without one of the panels leaves its pointer null, and SetPanels gets that null.
    DuiLib::CControlUI* v = tree->pm.FindControl(VoicePanelNames::Instance);
    DuiLib::CControlUI* m = tree->pm.FindControl(MagicPanelNames::Instance);
    voice = v ? static_cast<CVoice9170ControlUI*>(v->GetInterface(VoicePanelNames::Class)) : nullptr;
    magic = m ? static_cast<CMagicControlUI*>(m->GetInterface(MagicPanelNames::Class)) : nullptr;
    audio->SetPanels(voice, magic);
}

HeadsetSystemSetStages AudioTest::Stored() {
    CHs9170Profiledata reread;
    reread.LoadProfile(DuiLib::CDuiString(profilePath.c_str()));
    return reread.GetSystemSetStages();
}

}  // namespace audiotest
