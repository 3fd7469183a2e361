#pragma once
// The steps of the program's start-up, in the order the entry point runs them, and their undoing.
#include <windows.h>

#include <cstddef>
#include <string>

#include "app/FontResource.h"
#include "base/ScopedHandle.h"

// The program's private fonts, relative to the program folder, in load order.
extern const wchar_t* const kProgramFontFiles[];
extern const std::size_t kProgramFontCount;

// The four fonts for the whole run: loaded in table order, removed in the reverse order when released
// or when the object goes, whichever comes first.
class ProgramFonts {
public:
    ProgramFonts();
    explicit ProgramFonts(const std::wstring& folder);  // another folder stands for the program folder
    ~ProgramFonts() { ReleaseAll(); }
    ProgramFonts(const ProgramFonts&) = delete;
    ProgramFonts& operator=(const ProgramFonts&) = delete;

    // A font that does not load is left out; start-up goes on without it.
    void LoadAll();
    void ReleaseAll();
    const FontResource& Font(std::size_t index) const { return m_fonts[index]; }

private:
    FontResource m_fonts[4];
};

// The single-instance rule: the product-named mutex, initially owned. alreadyRunning is true only when
// a handle came back and the mutex existed before; no handle at all counts as the only instance.
struct InstanceMutex {
    CScopedHandle handle;
    bool alreadyRunning = false;
};
InstanceMutex CreateInstanceMutex();
// Tells the running instance to come to the front: a posted broadcast to every application, (0, 1).
void BroadcastInstanceActivate(UINT message);

// The skin: plain files under <program folder>skin\, the resource index "res.xml" and the control
// factory. False when the index did not load; the factory is filled either way. The second form takes
// another folder (ending in a backslash) in place of the instance's own.
bool InitUiResources(HINSTANCE instance);
bool InitUiResources(HINSTANCE instance, const std::wstring& programFolder);

// Undoes InitUiResources at scope end: the resource manager forgets every table.
class ScopedUiResources {
public:
    ScopedUiResources() = default;
    ~ScopedUiResources();
    ScopedUiResources(const ScopedUiResources&) = delete;
    ScopedUiResources& operator=(const ScopedUiResources&) = delete;
};

// The main window's run: created, given its icon and centred, then the message loop until it is
// destroyed, then the window object deleted. A skin without a main layout still gives a window, empty,
// which the user can close.
int RunMainWindow(HINSTANCE instance);
