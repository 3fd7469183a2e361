#pragma once
// The simulated program's light choices: every device starting in one kind of light, and the lights of
// every device made one ("same mode for all") once all of them are in, as a user would click it.
#include <cstddef>

#include "sim/SimDevice.h"

enum class SimAllLight {
    AsRecorded,  // what each device's firmware holds
    Animated,    // each kind's animated factory effect at speed 2
    Breathing,   // each kind's breathing at speed 4
};

// Every profile record of each device given, at full brightness.
void PutAllLight(SimAllLight light, sim::SimDevice& mouse, sim::SimDevice& keyboard, sim::SimDevice& pad,
                 sim::SimDevice& headset);

// On the thread that will run the main window, before it is made: as soon as at least `devices` device
// objects have their channel open, the current device's effect becomes every open device's.
void SyncLightsOnceConnected(size_t devices);
