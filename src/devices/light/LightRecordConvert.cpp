/*
 * Copies the profile's light records into the engine's records by value. The values both sides
 * share move as one block, and only the fields that differ are set singly.
 */
#include "devices/light/LightRecordConvert.h"

#include <cstring>

// Both copies below take their length from the image, so a settings struct of another size would
// be overrun or cut short.
static_assert(sizeof(LightSettings) == kLightSettingsSize, "the light settings travel whole");

LightSettingsImage ToLightSettingsImage(const LightSettings& settings) {
    LightSettingsImage image{};
    memcpy(image.data(), &settings, image.size());
    return image;
}

LightSettings ToLightSettings(const LightSettingsImage& image) {
    LightSettings settings{};
    memcpy(&settings, image.data(), image.size());
    return settings;
}

AreaEntry ToAreaEntry(const LightListEntry& e) { return AreaEntry{LightParamsOf(e), e.Present}; }

std::vector<AreaEntry> ToAreaList(const std::vector<LightListEntry>& list) {
    std::vector<AreaEntry> out;
    out.reserve(list.size());
    // Entries with Present 0 are kept too, so positions match the profile's list.
    for (const LightListEntry& entry : list) out.push_back(ToAreaEntry(entry));
    return out;
}

CustomStep ToCustomStep(const LedEffectStep& s) {
    CustomStep step{};
    // Assigns only the shared base part of the step.
    LightParamsOf(step) = LightParamsOf(s);
    memcpy(step.work, s.Reserved, sizeof step.work);
    step.duration = s.Time;
    return step;
}

std::vector<CustomStep> ToCustomSteps(const std::vector<LedEffectStep>& steps) {
    std::vector<CustomStep> out;
    out.reserve(steps.size());
    for (const LedEffectStep& step : steps) out.push_back(ToCustomStep(step));
    return out;
}
