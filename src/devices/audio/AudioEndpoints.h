#pragma once
// Choosing the headset's output and capture endpoints among the library's devices, and what each supports.
#include <string>
#include <vector>

#include "devices/audio/AudioLibrary.h"
#include "devices/audio/AudioProperties.h"

struct AudioEndpoint {
    AudioEndpointId identity = {};  // all zero until chosen
    int32_t featureWord0 = 0;
    int32_t featureWord4 = 0;
    int32_t featureWord6 = 0;

    int Kind() const { return identity.word[1]; }
    int Flag() const { return identity.word[3]; }
};

// Splits at every run of separator characters, dropping empty pieces.
std::vector<std::wstring> SplitFeatureList(const std::wstring& text, wchar_t separator);

// Output: the first device of kind 1 with flag 1, else of kind 12, 7, then 4 (flag 1 each); capture: the
// first of kind 2. Then the features of the capture endpoint, then of the output endpoint. Only the first 64
// devices of each flow are read, whatever count the library reports.
void SelectAudioEndpoints(CAudioLibrary& library, CAudioProperties& properties, AudioEndpoint& output,
                          AudioEndpoint& capture);
void QuerySupportedFeatures(CAudioProperties& properties, AudioEndpoint& endpoint);
