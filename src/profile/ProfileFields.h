/*
 * Maps record members to JSON keys in constant tables, so that one table can serve both
 * directions, ReadJsonRecord and WriteJsonRecord. Each row binds a member pointer to a key, and
 * the helper that builds it sets the conversion, so changing a key or helper changes how existing
 * profiles are read. Records built on LightParams name themselves as second template argument,
 * because a pointer such as &LightParams::Mode identifies only the base. Keys have meaning only
 * within their table: StageActive fills Enabled in a DPI stage but PollingRate in the report
 * table. As inline constants, the tables have one definition however many sources include them.
 */
#pragma once
// The JSON form of every profile record, one field table each, in record order. Readers and writers of the
// profile documents go through these tables only.
#include "profile/CorrectInfoEntry.h"
#include "profile/DpiStage.h"
#include "profile/HeadsetSystemSetStages.h"
#include "profile/JsonFields.h"
#include "profile/KeyColor.h"
#include "profile/KeyboardSystemStages.h"
#include "profile/LedEffectStep.h"
#include "profile/LightListEntry.h"
#include "profile/LightSettings.h"
#include "profile/MouseSystemStages.h"
#include "profile/ProfileKeys.h"

// "LightInfo"; the reserved bytes 8-10 are not stored.
inline constexpr JsonField<LightSettings> kLightInfoFields[] = {
    Low8Field<&LightParams::Mode, LightSettings>(ProfileKey::SelectItem),
    Low8Field<&LightParams::Brightness, LightSettings>(ProfileKey::Light),
    Low8Field<&LightParams::Speed, LightSettings>(ProfileKey::Speed),
    Low8Field<&LightParams::Direction, LightSettings>(ProfileKey::Fx),
    FlagField<&LightParams::MultiColor, LightSettings>(ProfileKey::MultiColor),
    Low8Field<&LightParams::Red, LightSettings>(ProfileKey::Red),
    Low8Field<&LightParams::Green, LightSettings>(ProfileKey::Green),
    Low8Field<&LightParams::Blue, LightSettings>(ProfileKey::Blue),
    Low8Field<&LightSettings::PresetColor>(ProfileKey::ZZCCLedMode),
    Low8Field<&LightSettings::CustomGroup>(ProfileKey::CustomGroup),
    Low8Field<&LightSettings::OldMode>(ProfileKey::OldLedmode),
};

// A "LightList" element; the list is only read, and "present" comes from the element being an object.
inline constexpr JsonField<LightListEntry> kLightListFields[] = {
    Low8Field<&LightParams::Mode, LightListEntry>(ProfileKey::LEDREGMode),
    Low8Field<&LightParams::Brightness, LightListEntry>(ProfileKey::LEDBrightness),
    Low8Field<&LightParams::Speed, LightListEntry>(ProfileKey::LEDSpeed),
    FlagField<&LightParams::Direction, LightListEntry>(ProfileKey::LEDDirection),
    FlagField<&LightParams::MultiColor, LightListEntry>(ProfileKey::LEDMultiColor),
    Low8Field<&LightParams::Red, LightListEntry>(ProfileKey::LowerRed),
    Low8Field<&LightParams::Green, LightListEntry>(ProfileKey::LowerGreen),
    Low8Field<&LightParams::Blue, LightListEntry>(ProfileKey::LowerBlue),
};

// A step of a ".light" effect file; only read.
inline constexpr JsonField<LedEffectStep> kEffectStepFields[] = {
    Low8Field<&LightParams::Mode, LedEffectStep>(ProfileKey::LEDREGMode),
    Low8Field<&LightParams::Brightness, LedEffectStep>(ProfileKey::LEDBrightness),
    Low8Field<&LightParams::Speed, LedEffectStep>(ProfileKey::LEDSpeed),
    Low8Field<&LightParams::Direction, LedEffectStep>(ProfileKey::LEDDirection),
    Low8Field<&LightParams::MultiColor, LedEffectStep>(ProfileKey::LEDMultiColor),
    Low8Field<&LightParams::Red, LedEffectStep>(ProfileKey::LowerRed),
    Low8Field<&LightParams::Green, LedEffectStep>(ProfileKey::LowerGreen),
    Low8Field<&LightParams::Blue, LedEffectStep>(ProfileKey::LowerBlue),
    Int32Field<&LedEffectStep::Time>(ProfileKey::Time),
    Int32Field<&LedEffectStep::CycleCount>(ProfileKey::Cyle),
};

// A "KeyList" element; the default value belongs to the default profile and is never written.
inline constexpr JsonField<KeyAssignment> kKeyListFields[] = {
    KeyValueField<&KeyAssignment::Current>(ProfileKey::Assignment),
    ReadOnly(KeyValueField<&KeyAssignment::Default>(ProfileKey::DefaultAssignment)),
};

// A "DPIStages"."StageDPIs" element.
inline constexpr JsonField<DpiStage> kDpiStageFields[] = {
    Low8Field<&DpiStage::Enabled>(ProfileKey::StageActive),
    Low8Field<&DpiStage::XY>(ProfileKey::StageXY),
    Low16Field<&DpiStage::DpiX>(ProfileKey::StageDPIX),
    Low16Field<&DpiStage::DpiY>(ProfileKey::StageDPIY),
    Low8Field<&DpiStage::Red>(ProfileKey::StageColorR),
    Low8Field<&DpiStage::Green>(ProfileKey::StageColorG),
    Low8Field<&DpiStage::Blue>(ProfileKey::StageColorB),
};

// The keyboard's "SystemStages".
inline constexpr JsonField<KeyboardSystemStages> kKeyboardSystemStagesFields[] = {
    Low16Field<&KeyboardSystemStages::Repeat>(ProfileKey::Repeat),
    Low16Field<&KeyboardSystemStages::RepeatDelay>(ProfileKey::RepeatDelay),
    Low16Field<&KeyboardSystemStages::Key6Flag>(ProfileKey::Key6Flag),
    Low16Field<&KeyboardSystemStages::PollingRate>(ProfileKey::PollingRate),
    Low16Field<&KeyboardSystemStages::WFlag>(ProfileKey::WFlag),
    Low16Field<&KeyboardSystemStages::WinFlag>(ProfileKey::WinFlag),
};

// The mouse's "SystemStages"; the polling-rate option lives in "ReportStages" (below).
inline constexpr JsonField<MouseSystemStages> kMouseSystemStagesFields[] = {
    Low16Field<&MouseSystemStages::DoubleClickTime>(ProfileKey::DoubleClickTime),
    Low16Field<&MouseSystemStages::MouseSpeed>(ProfileKey::MouseSpeed),
    Low16Field<&MouseSystemStages::PointerPrecision>(ProfileKey::PointerPrecision),
    Low16Field<&MouseSystemStages::ScrollPage>(ProfileKey::ScorllPage),
    Low16Field<&MouseSystemStages::WheelLines>(ProfileKey::WheelScorlllinse),
    Low16Field<&MouseSystemStages::FwSetting>(ProfileKey::FWguanggan),
};

// A table of its own, because its one value sits in another JSON object than the rest of
// MouseSystemStages. The mouse profile applies both tables to the same struct, each with its own
// object. If this row were moved into kMouseSystemStagesFields, the polling rate would be looked
// up under SystemStages and the value stored in ReportStages would no longer be found. An option
// of 2, for example, is stored as StageActive 2 inside ReportStages.
inline constexpr JsonField<MouseSystemStages> kMouseReportStagesFields[] = {
    Low16Field<&MouseSystemStages::PollingRate>(ProfileKey::StageActive),
};

// A "CorrectInfo" element; only read.
inline constexpr JsonField<CorrectInfoEntry> kCorrectInfoFields[] = {
    Low8Field<&CorrectInfoEntry::PixThresh>(ProfileKey::CorrectPixThresh),
    Low8Field<&CorrectInfoEntry::MinSq>(ProfileKey::CorrectMinSq),
    Low8Field<&CorrectInfoEntry::Select>(ProfileKey::CorrectSelect),
    TextField<&CorrectInfoEntry::Name>(ProfileKey::CorrectName),
};

// One key's colour in a "CustomLightMode"."LightColorInfo" group.
inline constexpr JsonField<KeyColor> kKeyColorFields[] = {
    Low8Field<&KeyColor::Red>(ProfileKey::Red),
    Low8Field<&KeyColor::Green>(ProfileKey::Green),
    Low8Field<&KeyColor::Blue>(ProfileKey::Blue),
    Low8Field<&KeyColor::Alpha>(ProfileKey::Alpha),
};

// The headset's "SystemSetStages".
inline constexpr JsonField<HeadsetSystemSetStages> kHeadsetSystemSetStagesFields[] = {
    Int32Field<&HeadsetSystemSetStages::MagicEnable>(ProfileKey::MagicEnable),
    Int32Field<&HeadsetSystemSetStages::MagicType>(ProfileKey::MagicType),
    Int32Field<&HeadsetSystemSetStages::EqType>(ProfileKey::EqType),
    Int32Field<&HeadsetSystemSetStages::CustomEqSeletIndex>(ProfileKey::CustomEqSeletIndex),
    Int32Field<&HeadsetSystemSetStages::MicInSelect>(ProfileKey::MicInSelect),
    Int32Field<&HeadsetSystemSetStages::MicInValue>(ProfileKey::MicInValue),
    Int32Field<&HeadsetSystemSetStages::MicMoniterSelect>(ProfileKey::MicMoniterSelect),
    Int32Field<&HeadsetSystemSetStages::MicMoniterValue>(ProfileKey::MicMoniterValue),
};
