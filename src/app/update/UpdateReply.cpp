/*
 * Parses the reply, copies its texts and id into the caller's answer, then compares the offered
 * version with the current one to set the status. The kind decides how versions are read and
 * shown: decimal for 0, hexadecimal otherwise.
 */
#include "app/update/UpdateReply.h"

#include <cwchar>

#include "app/update/UpdateWireNames.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"

namespace {

DuiLib::CDuiString VersionText(const wchar_t* format, int32_t version) {
    wchar_t text[32] = {};
    std::swprintf(text, sizeof(text) / sizeof(text[0]), format, version);
    return text;
}

}  // namespace

uint32_t ReadOfferedVersion(const DuiLib::CDuiString& text, int base) {
    // unsigned long is 32 bits here, so an overflow saturates at 0xFFFFFFFF as the service expects.
    return static_cast<uint32_t>(std::wcstoul(text.GetData(), nullptr, base));
}

void ApplyUpdateReply(const std::string& replyText, int32_t version, int32_t kind, UpdateInfo& info) {
    Json::Value root;
    if (!ParseJsonText(replyText, root) || !root.isObject()) return;
    using namespace UpdateReplyKeys;
    info.downloadPath = JsonDuiString(root, Path);
    info.name = JsonDuiString(root, Name);
    info.versionName = JsonDuiString(root, VersionName);
    const DuiLib::CDuiString offered = JsonDuiString(root, Version);
    info.serverVersionText = DuiLib::CDuiString(L"V") + offered;
    const Json::Value& deviceId = JsonMember(root, DeviceId);
    // Only a JSON integer is an id: text, a boolean or a fraction counts as missing.
    info.deviceId = deviceId.isIntegral() && deviceId.isInt() ? deviceId.asInt() : 0;
    uint32_t offeredNumber = 0;
    if (kind == 0) {
        offeredNumber = ReadOfferedVersion(offered, 10);
        info.currentVersionText = VersionText(L"V%d", version);
        // Replaces the "V" text set above: kind 0 shows the service's version name instead.
        info.serverVersionText = info.versionName;
    } else {
        offeredNumber = ReadOfferedVersion(offered, 16);
        info.currentVersionText = VersionText(L"V%04x", version);
    }
    // Compared as signed numbers. With kind 1, "0110" reads as 272 and beats version 271, shown as
    // "V010f"; an overflow's 0xFFFFFFFF turns into -1 and so counts as nothing newer for a version
    // of 0 or more.
    info.status = static_cast<int32_t>(offeredNumber) > version ? kUpdateOffered : kUpdateUpToDate;
}
