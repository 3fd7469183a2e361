// HidD/HidP answers of the simulated HID class, taken from the collection's description. The
// preparsed data is a token the simulator hands out and recognises.
#include <algorithm>

#include "base/LittleEndian.h"

#include "sim/SimHidBackend.h"

namespace sim {

namespace {

// A filter of 0 is a wildcard for the page, which is how GetCaps asks for every capability.
bool PageMatches(USAGE filter, USAGE page) { return filter == 0 || filter == page; }

// Both ends of the range are included, and a filter of 0 again matches everything.
bool UsageInRange(USAGE filter, USAGE first, USAGE last) {
    return filter == 0 || (filter >= first && filter <= last);
}

// Gives at most one capability, covering the whole button range even when the filter names a
// single usage. Output and feature queries come back empty.
std::vector<HIDP_BUTTON_CAPS> ButtonCapsOf(const SimCollectionDesc& desc, HIDP_REPORT_TYPE type, USAGE page,
                                           USAGE usage) {
    std::vector<HIDP_BUTTON_CAPS> caps;
    if (type != HidP_Input || !desc.HasButtonCaps() || !PageMatches(page, desc.ButtonUsagePage()) ||
        !UsageInRange(usage, desc.buttonUsageMin, desc.buttonUsageMax)) {
        return caps;
    }
    HIDP_BUTTON_CAPS cap = {};
    cap.UsagePage = desc.ButtonUsagePage();
    cap.ReportID = desc.inputReportId;
    cap.LinkUsage = desc.usage;
    cap.LinkUsagePage = desc.usagePage;
    // Set even when the minimum and maximum are equal, so callers find button usages in Range and
    // not in NotRange.
    cap.IsRange = TRUE;
    cap.IsAbsolute = TRUE;
    cap.Range.UsageMin = desc.buttonUsageMin;
    cap.Range.UsageMax = desc.buttonUsageMax;
    caps.push_back(cap);
    return caps;
}

// Gives one capability per matching range, in the order of the description. A filter selects
// ranges but does not narrow them: usage 0x31 against a range 0x30-0x31 returns a capability that
// starts at 0x30.
std::vector<HIDP_VALUE_CAPS> ValueCapsOf(const SimCollectionDesc& desc, HIDP_REPORT_TYPE type, USAGE page,
                                         USAGE usage) {
    std::vector<HIDP_VALUE_CAPS> caps;
    if (type != HidP_Input) return caps;
    for (const SimValueRange& range : desc.inputValues) {
        if (!PageMatches(page, range.usagePage) || !UsageInRange(usage, range.usageMin, range.usageMax))
            continue;
        HIDP_VALUE_CAPS cap = {};
        cap.UsagePage = range.usagePage;
        cap.ReportID = desc.inputReportId;
        cap.LinkUsage = desc.usage;
        cap.LinkUsagePage = desc.usagePage;
        // A range of one usage is reported as a single usage. Range and NotRange share storage, so
        // IsRange tells the caller which of the two to read.
        cap.IsRange = range.usageMax != range.usageMin;
        cap.IsAbsolute = TRUE;
        cap.BitSize = 16;
        cap.ReportCount = 1;
        cap.LogicalMax = 0xFFFF;
        if (cap.IsRange) {
            cap.Range.UsageMin = range.usageMin;
            cap.Range.UsageMax = range.usageMax;
        } else {
            cap.NotRange.Usage = range.usageMin;
        }
        caps.push_back(cap);
    }
    return caps;
}

// On entry length is the capacity in elements; on return it is the number found. Nothing is copied
// unless everything fits: with three found and room for two, length becomes 3 and the caller can
// retry with a larger array.
template <typename Cap>
NTSTATUS CopyCaps(const std::vector<Cap>& found, Cap* caps, USHORT* length) {
    // Tested before the buffer, so a size query with a null array still learns that nothing
    // matched.
    if (found.empty()) {
        *length = 0;
        return HIDP_STATUS_USAGE_NOT_FOUND;
    }
    if (caps == nullptr || *length < found.size()) {
        *length = static_cast<USHORT>(found.size());
        return HIDP_STATUS_BUFFER_TOO_SMALL;
    }
    std::copy(found.begin(), found.end(), caps);
    *length = static_cast<USHORT>(found.size());
    return HIDP_STATUS_SUCCESS;
}

// Reports of the right ID and length only, as the parser demands.
NTSTATUS CheckInputReport(const SimCollectionDesc& desc, HIDP_REPORT_TYPE type, const BYTE* report,
                          ULONG reportLength) {
    if (type != HidP_Input) return HIDP_STATUS_USAGE_NOT_FOUND;
    // The length must be exact and includes the ID byte. The null test has to come before
    // report[0] is read below.
    if (report == nullptr || reportLength != desc.inputReportLength) return HIDP_STATUS_INVALID_REPORT_LENGTH;
    if (report[0] != desc.inputReportId) return HIDP_STATUS_INCOMPATIBLE_REPORT_ID;
    return HIDP_STATUS_SUCCESS;
}

// Unlike the capability filters, 0 is no wildcard here: page and usage must name a described
// value.
bool HasValueUsage(const SimCollectionDesc& desc, USAGE page, USAGE usage) {
    for (const SimValueRange& range : desc.inputValues) {
        if (range.usagePage == page && usage >= range.usageMin && usage <= range.usageMax) return true;
    }
    return false;
}

}  // namespace

// The pointer is looked up in the set before it is dereferenced, so one that was not handed out
// yields null without being read. The returned shared_ptr keeps the collection alive after the
// lock is released, even if the token is freed meanwhile.
std::shared_ptr<SimCollection> SimHidBackend::ParsedCollection(PHIDP_PREPARSED_DATA data) const {
    std::lock_guard<std::mutex> guard(m_mutex);
    auto* preparsed = reinterpret_cast<Preparsed*>(data);
    return m_preparsed.count(preparsed) != 0 ? preparsed->collection : nullptr;
}

// Each call makes a new token, which the caller gives back through FreePreparsedData. The token
// holds the collection itself, so it stays usable after the handle is closed.
BOOLEAN SimHidBackend::GetPreparsedData(HANDLE handle, PHIDP_PREPARSED_DATA* data) {
    OpenHandle open;
    if (!LookUpHandle(handle, open) || data == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto* preparsed = new Preparsed{open.collection};
    // Locked only now because LookUpHandle takes the same mutex, which is not recursive.
    std::lock_guard<std::mutex> guard(m_mutex);
    m_preparsed.insert(preparsed);
    *data = reinterpret_cast<PHIDP_PREPARSED_DATA>(preparsed);
    return TRUE;
}

BOOLEAN SimHidBackend::FreePreparsedData(PHIDP_PREPARSED_DATA data) {
    std::lock_guard<std::mutex> guard(m_mutex);
    auto* preparsed = reinterpret_cast<Preparsed*>(data);
    // Erasing first decides ownership: an unknown pointer returns FALSE and is not deleted. The
    // deletion stays under the lock, so ParsedCollection cannot be copying from the token at that
    // moment.
    if (m_preparsed.erase(preparsed) == 0) return FALSE;
    delete preparsed;
    return TRUE;
}

BOOLEAN SimHidBackend::GetAttributes(HANDLE handle, HIDD_ATTRIBUTES* attributes) {
    OpenHandle open;
    // An unknown handle and a null output pointer report the same error.
    if (!LookUpHandle(handle, open) || attributes == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const SimCollectionDesc& desc = open.collection->Desc();
    attributes->Size = sizeof(HIDD_ATTRIBUTES);
    attributes->VendorID = desc.vid;
    attributes->ProductID = desc.pid;
    attributes->VersionNumber = desc.versionNumber;
    return TRUE;
}

NTSTATUS SimHidBackend::GetCaps(PHIDP_PREPARSED_DATA data, HIDP_CAPS* caps) {
    auto collection = ParsedCollection(data);
    if (!collection) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    const SimCollectionDesc& desc = collection->Desc();
    *caps = HIDP_CAPS{};
    caps->Usage = desc.usage;
    caps->UsagePage = desc.usagePage;
    caps->InputReportByteLength = desc.inputReportLength;
    caps->OutputReportByteLength = desc.outputReportLength;
    caps->FeatureReportByteLength = desc.featureReportLength;
    // The simulator has a single link collection, so the queries below ignore their link
    // collection argument.
    caps->NumberLinkCollectionNodes = 1;
    // Zero filters count every input capability, so these counts match what the two specific
    // queries return for the same filters. The output and feature counts stay 0 from the
    // initialisation above.
    caps->NumberInputButtonCaps = static_cast<USHORT>(ButtonCapsOf(desc, HidP_Input, 0, 0).size());
    caps->NumberInputValueCaps = static_cast<USHORT>(ValueCapsOf(desc, HidP_Input, 0, 0).size());
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS SimHidBackend::GetSpecificButtonCaps(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT, USAGE usage,
                                              HIDP_BUTTON_CAPS* caps, USHORT* length,
                                              PHIDP_PREPARSED_DATA data) {
    auto collection = ParsedCollection(data);
    if (!collection) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    return CopyCaps(ButtonCapsOf(collection->Desc(), type, usagePage, usage), caps, length);
}

NTSTATUS SimHidBackend::GetSpecificValueCaps(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT, USAGE usage,
                                             HIDP_VALUE_CAPS* caps, USHORT* length,
                                             PHIDP_PREPARSED_DATA data) {
    auto collection = ParsedCollection(data);
    if (!collection) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    return CopyCaps(ValueCapsOf(collection->Desc(), type, usagePage, usage), caps, length);
}

// As many 16-bit usages as fit after the report ID.
ULONG SimHidBackend::MaxUsageListLength(HIDP_REPORT_TYPE type, USAGE usagePage, PHIDP_PREPARSED_DATA data) {
    auto collection = ParsedCollection(data);
    if (!collection) return 0;
    const SimCollectionDesc& desc = collection->Desc();
    // A report shorter than 3 bytes has no room for one usage. The test also stops a length of 0
    // from wrapping round in the unsigned subtraction below.
    if (ButtonCapsOf(desc, type, usagePage, 0).empty() || desc.inputReportLength < 3) return 0;
    // An odd byte at the end is dropped: 9 bytes give 8 / 2 = 4 usages, 8 bytes give 7 / 2 = 3.
    return (desc.inputReportLength - 1u) / 2u;
}

// The report after its ID is a list of little-endian 16-bit usages ended by 0. Usages outside the
// capability's range are returned too, so the caller's range filter is exercised.
NTSTATUS SimHidBackend::GetUsages(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT, USAGE* usages,
                                  ULONG* length, PHIDP_PREPARSED_DATA data, const BYTE* report,
                                  ULONG reportLength) {
    auto collection = ParsedCollection(data);
    if (!collection) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    const SimCollectionDesc& desc = collection->Desc();
    const NTSTATUS reportStatus = CheckInputReport(desc, type, report, reportLength);
    if (reportStatus != HIDP_STATUS_SUCCESS) return reportStatus;
    // The page is compared directly, so 0 does not act as a wildcard as it does in
    // MaxUsageListLength.
    if (!desc.HasButtonCaps() || usagePage != desc.ButtonUsagePage()) return HIDP_STATUS_USAGE_NOT_FOUND;
    std::vector<USAGE> found;
    USAGE usage = 0;
    // Starts at 1 to skip the ID. After the ID, bytes E9 00 EA 00 00 00 give 0x00E9 and 0x00EA,
    // and the zero pair stops the loop; a full report without a zero ends when GetLe16 fails.
    for (ULONG at = 1; GetLe16(report, reportLength, at, usage); at += 2) {
        if (usage == 0) break;
        found.push_back(usage);
    }
    // The list is collected first so that the full count can be returned when the caller's buffer
    // is too small. An empty list with a valid buffer is a success with length 0, unlike an empty
    // capability query.
    if (usages == nullptr || *length < found.size()) {
        *length = static_cast<ULONG>(found.size());
        return HIDP_STATUS_BUFFER_TOO_SMALL;
    }
    std::copy(found.begin(), found.end(), usages);
    *length = static_cast<ULONG>(found.size());
    return HIDP_STATUS_SUCCESS;
}

// Value controls exist for their layout; every value reads as 0.
NTSTATUS SimHidBackend::GetUsageValue(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT, USAGE usage,
                                      ULONG* value, PHIDP_PREPARSED_DATA data, const BYTE* report,
                                      ULONG reportLength) {
    auto collection = ParsedCollection(data);
    if (!collection) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    // The report is checked although its value bytes are not read, so a wrong ID or length fails
    // here too.
    const NTSTATUS reportStatus = CheckInputReport(collection->Desc(), type, report, reportLength);
    if (reportStatus != HIDP_STATUS_SUCCESS) return reportStatus;
    if (!HasValueUsage(collection->Desc(), usagePage, usage)) return HIDP_STATUS_USAGE_NOT_FOUND;
    *value = 0;
    return HIDP_STATUS_SUCCESS;
}

NTSTATUS SimHidBackend::GetScaledUsageValue(HIDP_REPORT_TYPE type, USAGE usagePage, USHORT linkCollection,
                                            USAGE usage, LONG* value, PHIDP_PREPARSED_DATA data,
                                            const BYTE* report, ULONG reportLength) {
    ULONG raw = 0;
    const NTSTATUS status =
        GetUsageValue(type, usagePage, linkCollection, usage, &raw, data, report, reportLength);
    // No scaling is applied, and the caller's value is left untouched on failure.
    if (status == HIDP_STATUS_SUCCESS) *value = static_cast<LONG>(raw);
    return status;
}

}  // namespace sim
