// Walking the present HID device interfaces with SetupAPI.
#include <memory>

#include "hid/RealHidBackend.h"

HidInterfaceList RealHidBackend::BeginInterfaceList() {
    GUID hidGuid;
    HidD_GetHidGuid(&hidGuid);
    HDEVINFO set = SetupDiGetClassDevsW(&hidGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    // SetupAPI's failure value becomes null, which is what CollectDevicePaths tests for.
    return set == INVALID_HANDLE_VALUE ? nullptr : set;
}

HidEnumResult RealHidBackend::InterfacePathAt(HidInterfaceList list, DWORD index, std::wstring& path) {
    GUID hidGuid;
    HidD_GetHidGuid(&hidGuid);
    SP_DEVICE_INTERFACE_DATA interfaceData = {};
    // SetupAPI rejects the structure unless its size is set first.
    interfaceData.cbSize = sizeof(interfaceData);
    if (!SetupDiEnumDeviceInterfaces(list, nullptr, &hidGuid, index, &interfaceData)) {
        return GetLastError() == ERROR_NO_MORE_ITEMS ? HidEnumResult::NoMoreItems : HidEnumResult::Error;
    }
    DWORD required = 0;
    // Asked without a buffer only to learn the size, so this call is expected to fail; if it
    // learns nothing, required stays 0 and the next check catches it.
    SetupDiGetDeviceInterfaceDetailW(list, &interfaceData, nullptr, 0, &required, nullptr);
    if (required < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) return HidEnumResult::Error;
    // DWORD elements give the structure its alignment, and the extra one covers the remainder: 102
    // bytes take 26 elements, or 104 bytes.
    std::unique_ptr<DWORD[]> storage(new DWORD[required / sizeof(DWORD) + 1]());
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.get());
    // The size of the fixed structure, not of the buffer; the buffer's length is passed
    // separately.
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (!SetupDiGetDeviceInterfaceDetailW(list, &interfaceData, detail, required, nullptr, nullptr)) {
        return HidEnumResult::Error;
    }
    path.assign(detail->DevicePath);
    return HidEnumResult::Ok;
}

void RealHidBackend::EndInterfaceList(HidInterfaceList list) {
    if (list != nullptr) SetupDiDestroyDeviceInfoList(list);
}
