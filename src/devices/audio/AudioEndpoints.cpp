/*
 * Picks one output and one capture endpoint from the audio library's lists and reads the feature
 * words of both. The choice goes by the kind and flag words of an endpoint's identity; the
 * features come as comma-separated text, which SplitFeatureList cuts into fields. Endpoints have
 * to be chosen before their features are queried, since the query uses the chosen identity.
 */
#include "devices/audio/AudioEndpoints.h"

#include <algorithm>

#include "devices/audio/AudioMessageBox.h"
#include "devices/audio/AudioPropertyNames.h"

namespace {

const int kOutputKinds[] = {1, 12, 7, 4};
constexpr int kCaptureKind = 2;
constexpr int kOutputFlag = 1;
constexpr size_t kFeatureFields = 7;

// A machine has a handful of audio endpoints; a count beyond this bound is the library's fault, and reading
// it all would hold the page's start for as long as the library cares to answer.
constexpr uint32_t kMaxAudioEndpoints = 64;

std::vector<AudioEndpointId> Devices(CAudioLibrary& library, int flow) {
    std::vector<AudioEndpointId> ids;
    const uint32_t count = std::min(library.GetDeviceCount(flow), kMaxAudioEndpoints);
    for (uint32_t i = 0; i < count; ++i) ids.push_back(library.GetDeviceById(flow, i));
    return ids;
}

bool ChooseOutput(const std::vector<AudioEndpointId>& ids, AudioEndpoint& output) {
    // The kinds are the outer loop, so their order outranks the order of the list: with endpoints
    // of kinds 4 and 12, both flagged, 12 is taken although it comes second.
    for (int kind : kOutputKinds) {
        for (const AudioEndpointId& id : ids) {
            if (id.word[1] == kind && id.word[3] == kOutputFlag) {
                output.identity = id;
                return true;
            }
        }
    }
    return false;
}

bool ChooseCapture(const std::vector<AudioEndpointId>& ids, AudioEndpoint& capture) {
    for (const AudioEndpointId& id : ids) {
        if (id.word[1] == kCaptureKind) {
            capture.identity = id;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::wstring> SplitFeatureList(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(separator, start);
        const size_t stop = end == std::wstring::npos ? text.size() : end;
        // Empty pieces are dropped, so "a,,b," gives "a" and "b", and a piece's index counts the
        // non-empty ones before it.
        if (stop > start) pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return pieces;
}

void SelectAudioEndpoints(CAudioLibrary& library, CAudioProperties& properties, AudioEndpoint& output,
                          AudioEndpoint& capture) {
    // The results are not needed: when nothing matches, the endpoint keeps the identity it came
    // with, and the query below goes by its Kind().
    ChooseOutput(Devices(library, kAudioFlowOutput), output);
    ChooseCapture(Devices(library, kAudioFlowCapture), capture);
    QuerySupportedFeatures(properties, capture);
    QuerySupportedFeatures(properties, output);
}

void QuerySupportedFeatures(CAudioProperties& properties, AudioEndpoint& endpoint) {
    if (endpoint.Kind() < 1) return;
    std::wstring answer;
    if (!properties.GetText(endpoint.identity, AudioProperty::SupportFeature, AudioBlock::None(), answer))
        return;
    const std::vector<std::wstring> fields = SplitFeatureList(answer, L',');
    // Index 6 is the highest one read, so seven fields are required. A shorter answer shows a
    // message and leaves the feature words unchanged, while a failed read returns without a
    // message.
    if (fields.size() < kFeatureFields) {
        ShowAudioMessageBox(kUpdateApoFailedText);
        return;
    }
    endpoint.featureWord0 = ParseAudioInt(fields[0]);
    endpoint.featureWord4 = ParseAudioInt(fields[4]);
    endpoint.featureWord6 = ParseAudioInt(fields[6]);
}
