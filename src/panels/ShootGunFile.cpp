/*
 * Converts one bullet between six JSON events of a gun document and the values held in
 * ShootBullet, and reads a file's raw bytes under a size limit. Reader and writer share one
 * layout: a bullet owns six events in a row, and the reader takes its values from the third and
 * fourth, which the writer fills. Writing clamps the values, while reading leaves the amounts
 * unclamped. Nothing here parses the bytes or calls IsShootDocument, so that check is a separate
 * step for the caller.
 */
#include "panels/ShootGunFile.h"

#include <windows.h>

#include <algorithm>

#include "panels/ShootControls.h"
#include "profile/EventDelay.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"

using namespace ShootFileKeys;

namespace {

// Event types of a bullet: the left button, then the horizontal and vertical moves.
constexpr int kTypeButton = 1;
constexpr int kTypeMoveX = 4;
constexpr int kTypeMoveY = 5;
constexpr int kLeftButtonMask = 1;
constexpr int kPressHold = 10;  // ms between press and release
constexpr int kMoveGap = 5;     // ms between the horizontal and the vertical move

// A gun file is a few kilobytes; anything far larger is not one.
constexpr LONGLONG kMaxShootFileBytes = 16 * 1024 * 1024;

Json::Value MakeEvent(const char* action, int button, int delay, int type) {
    Json::Value event(Json::objectValue);
    event[Action] = action;
    event[Button] = button;
    event[Delay] = delay;
    event[Type] = type;
    return event;
}

int Clamp(int value, int high) { return std::min(std::max(value, 0), high); }

}  // namespace

bool IsShootDocument(const Json::Value& document) {
    if (!document.isObject()) return false;
    const Json::Value& events = JsonMember(document, Events);
    if (!events.isArray() || events.size() != static_cast<Json::ArrayIndex>(EventCount)) return false;
    // Only the shape is checked: an event object with no members passes and later reads as 0.
    for (const Json::Value& event : events) {
        if (!event.isObject()) return false;
    }
    return true;
}

ShootBullet ReadShootBullet(const Json::Value& document, int bullet) {
    ShootBullet values;
    if (bullet < 0 || bullet >= ShootPanelNames::BulletCount) return values;
    const Json::Value& events = JsonMember(document, Events);
    // Bullet 2 starts at event 12, so its horizontal move is event 14 and its vertical move event
    // 15.
    const Json::ArrayIndex first = static_cast<Json::ArrayIndex>(bullet * EventsPerBullet);
    const Json::Value& moveX = JsonElement(events, first + 2);
    const Json::Value& moveY = JsonElement(events, first + 3);
    values.xLeft = _stricmp(JsonString(moveX, Action).c_str(), Down) == 0;
    values.xAmount = JsonInt(moveX, Button, 0);
    values.yUp = _stricmp(JsonString(moveY, Action).c_str(), Down) == 0;
    values.yAmount = JsonInt(moveY, Button, 0);
    values.delay = static_cast<int>(MacroEventDelay(JsonMember(moveY, Delay)));
    return values;
}

ShootBullet ClampShootBullet(ShootBullet values) {
    values.xAmount = Clamp(values.xAmount, kMaxShootAmount);
    values.yAmount = Clamp(values.yAmount, kMaxShootAmount);
    values.delay = Clamp(values.delay, kMaxShootDelay);
    return values;
}

void WriteShootBullet(Json::Value& document, int bullet, ShootBullet values) {
    if (bullet < 0 || bullet >= ShootPanelNames::BulletCount) return;
    // jsoncpp takes a string key only on an object or null, so any other value is replaced whole.
    if (!document.isObject()) document = Json::Value(Json::objectValue);
    Json::Value& events = document[Events];
    if (!events.isArray()) events = Json::Value(Json::arrayValue);
    values = ClampShootBullet(values);
    const char* x = values.xLeft ? Down : Up;
    const char* y = values.yUp ? Down : Up;
    // The pause sits on the fourth event because ReadShootBullet looks for it there; the closing
    // moves keep their directions with amount 0.
    const Json::Value six[EventsPerBullet] = {
        MakeEvent(Down, kLeftButtonMask, kPressHold, kTypeButton),
        MakeEvent(Up, kLeftButtonMask, 0, kTypeButton),
        MakeEvent(x, values.xAmount, kMoveGap, kTypeMoveX),
        MakeEvent(y, values.yAmount, values.delay, kTypeMoveY),
        MakeEvent(x, 0, 0, kTypeMoveX),
        MakeEvent(y, 0, 0, kTypeMoveY),
    };
    const Json::ArrayIndex first = static_cast<Json::ArrayIndex>(bullet * EventsPerBullet);
    // Indexing past the end grows the array: bullet 2 written first gives 18 events, 12 of them
    // null, which IsShootDocument still refuses.
    for (Json::ArrayIndex i = 0; i < EventsPerBullet; ++i) events[first + i] = six[i];
}

bool ReadWholeFile(const std::wstring& path, std::string& bytes) {
    bytes.clear();
    if (path.empty()) return false;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size = {};
    // Checking the size before the resize bounds the allocation and keeps the later cast to DWORD
    // lossless.
    bool ok = GetFileSizeEx(file, &size) != 0 && size.QuadPart >= 0 && size.QuadPart <= kMaxShootFileBytes;
    if (ok) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        // An empty file succeeds without a read; fewer bytes than the measured size, as when the
        // file shrinks meanwhile, count as failure.
        ok = bytes.empty() || (ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr) &&
                               read == bytes.size());
    }
    CloseHandle(file);
    if (!ok) bytes.clear();
    return ok;
}
