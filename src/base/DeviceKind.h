#pragma once
// The device type code carried by slots, device objects and list entries.
enum DeviceKind : int {
    KindKeyboard = 1,
    KindMouse = 2,
    KindMousePad = 3,
    KindHeadset = 4,  // device list icons and lighting layouts only
    KindHub = 5,      // device list icons and lighting layouts only
    KindMouseReceiver = 6,
    KindUsbHeadset = 7,
    KindKeyboardReceiver = 9,
};

// Receiver kinds show the page of their wired kind.
inline int WiredKindOf(int kind) {
    if (kind == KindMouseReceiver) return KindMouse;
    if (kind == KindKeyboardReceiver) return KindKeyboard;
    return kind;
}

inline bool IsReceiverKind(int kind) { return kind == KindMouseReceiver || kind == KindKeyboardReceiver; }
