/*
 * Declares by-value conversions from profile records to engine records, singly or as whole lists
 * in the same order; only the light settings also convert back, from their 14-byte image.
 */
#pragma once
// The profile's light records in the light engine's form.
#include <vector>

#include "devices/light/LightRecords.h"
#include "profile/LedEffectStep.h"
#include "profile/LightListEntry.h"
#include "profile/LightSettings.h"

LightSettingsImage ToLightSettingsImage(const LightSettings& settings);
LightSettings ToLightSettings(const LightSettingsImage& image);
AreaEntry ToAreaEntry(const LightListEntry& entry);
std::vector<AreaEntry> ToAreaList(const std::vector<LightListEntry>& list);
CustomStep ToCustomStep(const LedEffectStep& step);
std::vector<CustomStep> ToCustomSteps(const std::vector<LedEffectStep>& steps);
