#pragma once
// The library's property names, written once.
namespace AudioProperty {
inline constexpr wchar_t SupportFeature[] = L"GetSupportFeature";
inline constexpr wchar_t MaxVol[] = L"GetMaxVol";
inline constexpr wchar_t MinVol[] = L"GetMinVol";
inline constexpr wchar_t VolStep[] = L"GetVolStep";
inline constexpr wchar_t AAMaxVol[] = L"GetAAMaxVol";
inline constexpr wchar_t AAMinVol[] = L"GetAAMinVol";
inline constexpr wchar_t AAVolStep[] = L"GetAAVolStep";
inline constexpr wchar_t Volume[] = L"VolumeControl";
inline constexpr wchar_t Mute[] = L"MuteControl";
inline constexpr wchar_t VolumeScalar[] = L"VolumeScalarControl";
inline constexpr wchar_t AAVolume[] = L"AAVolumeControl";
inline constexpr wchar_t AAMute[] = L"AAMuteControl";
inline constexpr wchar_t AAVolumeScalar[] = L"AAVolumeScalarControl";
inline constexpr wchar_t EnableEq[] = L"Enable_EQ_GFX";
inline constexpr wchar_t EqSliderPrefix[] = L"EQ_Slider";  // followed by the band, 1 to 10
inline constexpr wchar_t EnableRfx[] = L"Enable_RFX_GFX";
inline constexpr wchar_t RfxEnvironment[] = L"RFX_ENVIRONMENT";
inline constexpr wchar_t RfxRoomSize[] = L"RFX_ROOMSIZE";
inline constexpr wchar_t VirtualSurround[] = L"VirtualSurroundEffectControl";
inline constexpr wchar_t EnableEnc[] = L"Enable_ENC_LFX";
inline constexpr wchar_t EnableMagicVoice[] = L"Enable_MAGICVOICE";
inline constexpr wchar_t EnableMicEcho[] = L"Enable_MICECHO";
inline constexpr wchar_t MagicVoiceSelection[] = L"MagicVoice_Selection";
}  // namespace AudioProperty

// The channels of the volume properties' parameter block.
constexpr int kMicChannel = -1;
constexpr int kMonitorChannel = 0;
constexpr int kMonitorReadBackChannel = 1;
// Bit of the capture endpoint's first feature word: the voice effect exists.
constexpr int kMagicVoiceFeature = 0x20000;
