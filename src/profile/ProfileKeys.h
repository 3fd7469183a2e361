#pragma once
// Every key of the profile files, the light configuration and the effect files, spelt as the files have
// always spelt them (misspellings included). Code and tests name keys only through these.

namespace ProfileKey {

// Top level of a profile file.
constexpr char Device[] = "Device";
constexpr char ProfileName[] = "profilename";
constexpr char ProfileUUID[] = "profileUUID";

// Device entry, common to every kind.
constexpr char LightInfo[] = "LightInfo";
constexpr char LightList[] = "LightList";
constexpr char KeyList[] = "KeyList";

// "LightInfo".
constexpr char SelectItem[] = "SelectItem";
constexpr char Light[] = "Light";
constexpr char Speed[] = "Speed";
constexpr char Fx[] = "Fx";
constexpr char MultiColor[] = "MultiColor";
constexpr char Red[] = "Red";
constexpr char Green[] = "Green";
constexpr char Blue[] = "Blue";
constexpr char ZZCCLedMode[] = "ZZCCLedMode";
constexpr char CustomGroup[] = "CustomGroup";
constexpr char OldLedmode[] = "OldLedmode";

// "LightList" elements and effect steps.
constexpr char LEDREGMode[] = "LEDREGMode";
constexpr char LEDBrightness[] = "LEDBrightness";
constexpr char LEDSpeed[] = "LEDSpeed";
constexpr char LEDDirection[] = "LEDDirection";
constexpr char LEDMultiColor[] = "LEDMultiColor";
constexpr char LowerRed[] = "red";
constexpr char LowerGreen[] = "green";
constexpr char LowerBlue[] = "blue";
constexpr char Time[] = "Time";
constexpr char Cyle[] = "Cyle";

// "KeyList" elements.
constexpr char Assignment[] = "Assignment";
constexpr char DefaultAssignment[] = "DefaultAssignment";

// Light configuration and effect files.
constexpr char LightName[] = "LightName";
constexpr char Guid[] = "Guid";
constexpr char LEDEffectList[] = "LEDEffectList";

// Keyboard.
constexpr char SystemStages[] = "SystemStages";
constexpr char Repeat[] = "Repeat";
constexpr char RepeatDelay[] = "RepeatDelay";
constexpr char Key6Flag[] = "Key6Flag";
constexpr char PollingRate[] = "PollingRate";
constexpr char WFlag[] = "WFlag";
constexpr char WinFlag[] = "WinFlag";
constexpr char CustomLightMode[] = "CustomLightMode";
constexpr char LightColorInfo[] = "LightColorInfo";
constexpr char CustomLightModeGroupIndex[] = "CustomLightModeGroupIndex";
constexpr char Alpha[] = "Alpha";

// Mouse. "StageActive" is the active stage in "DPIStages", a stage's enabled flag and the polling-rate
// option in "ReportStages".
constexpr char DPIStages[] = "DPIStages";
constexpr char StageActive[] = "StageActive";
constexpr char StageDPIs[] = "StageDPIs";
constexpr char StageXY[] = "StageXY";
constexpr char StageDPIX[] = "StageDPIX";
constexpr char StageDPIY[] = "StageDPIY";
constexpr char StageColorR[] = "StageColorR";
constexpr char StageColorG[] = "StageColorG";
constexpr char StageColorB[] = "StageColorB";
constexpr char ReportStages[] = "ReportStages";
constexpr char DoubleClickTime[] = "DoubleClickTime";
constexpr char MouseSpeed[] = "MouseSpeed";
constexpr char PointerPrecision[] = "PointerPrecision";
constexpr char ScorllPage[] = "ScorllPage";
constexpr char WheelScorlllinse[] = "WheelScorlllinse";
constexpr char FWguanggan[] = "FWguanggan";
constexpr char CorrectInfo[] = "CorrectInfo";
constexpr char CorrectPixThresh[] = "CorrectPixThresh";
constexpr char CorrectMinSq[] = "CorrectMinSq";
constexpr char CorrectSelect[] = "CorrectSelect";
constexpr char CorrectName[] = "CorrectName";

// Headset.
constexpr char SystemSetStages[] = "SystemSetStages";
constexpr char MagicEnable[] = "MagicEnable";
constexpr char MagicType[] = "MagicType";
constexpr char EqType[] = "EqType";
constexpr char CustomEqSeletIndex[] = "CustomEqSeletIndex";
constexpr char MicInSelect[] = "MicInSelect";
constexpr char MicInValue[] = "MicInValue";
constexpr char MicMoniterSelect[] = "MicMoniterSelect";
constexpr char MicMoniterValue[] = "MicMoniterValue";
constexpr char EQHzValueInfo[] = "EQHzValueInfo";
constexpr char CustomEQNameInfo[] = "CustomEQNameInfo";
constexpr char CustomEQHzValueInfo[] = "CustomEQHzValueInfo";
constexpr char Name[] = "Name";
constexpr char Value[] = "value";

}  // namespace ProfileKey
