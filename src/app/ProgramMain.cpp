// Every step that must be undone is owned by an object declared before the steps after it, so every exit
// path undoes them in reverse: the window object, the resource manager, OLE, COM, the mutex, the fonts.
#include "app/ProgramMain.h"

#include "app/window/AppMessages.h"
#include "app/Startup.h"
#include "base/ScopedHandle.h"

int RunProgram(HINSTANCE instance) {
    ProgramFonts fonts;
    fonts.LoadAll();
    InstanceMutex mutex;
    CScopedCoInit com;
    if (!com.Succeeded()) return 0;
    CScopedOleInit ole;
    const UINT activate = RegisterInstanceMessage();
    mutex = CreateInstanceMutex();
    if (mutex.alreadyRunning) {
        BroadcastInstanceActivate(activate);
        return 0;
    }
    ScopedUiResources uiResources;
    InitUiResources(instance);
    RegisterAppMessages();
    return RunMainWindow(instance);
}
