/*
 * Reads a kind's saved "LightInfo" from its profile on disk, or gives null when no device exists.
 */
#include "LightAppSupport.h"

namespace light_e2e {

Json::Value LightApp::SavedLightInfo(int kind) {
    CTavrinUSBDevice* device = Object(kind);
    if (!device) return Json::Value();
    const Json::Value profile = e2e::ReadJsonFile(device->GetProfileName().str());
    return profile[ProfileKey::Device][0][ProfileKey::LightInfo];
}

}  // namespace light_e2e
