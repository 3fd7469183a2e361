#include "app/skin/SkinObserver.h"

// Never deleted: a receiver that leaves late in the process's end still finds it.
SkinObserver& GetSkinObserver() {
    static SkinObserver* const observer = new SkinObserver;
    return *observer;
}
