#pragma once
// Bounds on counts and indexes read from profile and light files: a bad file cannot grow a list past what
// a device or a light engine can hold.

// The light engines keep per-zone state for 128 zones.
constexpr unsigned kMaxLightZones = 128;
// KeyInfo ids are 16-bit, but no device table holds more than 170 keys.
constexpr unsigned kMaxProfileKeys = 256;
constexpr unsigned kMaxEffectSteps = 1024;
// Only the first entries of "Device" are ever addressed.
constexpr int kMaxDeviceIndex = 16;
// The mouse record carries five DPI stages.
constexpr unsigned kMaxDpiStages = 5;
constexpr unsigned kMaxCorrectInfo = 256;
// Custom colour groups sit at group x 512 in the keyboard's 16-bit colour address space.
constexpr int kMaxCustomLightGroups = 128;
constexpr int kMaxCustomLightKeys = 256;
constexpr int kMaxCustomEqs = 20;
constexpr unsigned kEqBandCount = 10;
