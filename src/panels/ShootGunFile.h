#pragma once
// One gun's shoot file: 30 bullets of six events each (a left press, its release, the move right or left,
// the move down or up with the bullet's pause, then both moves again at distance 0), and the bounded whole
// read an import takes of such a file (reset and export copy files as they are, CopyFileThroughTemp).
#include <json/json.h>

#include <string>

// What the editor shows of one bullet. A left move is stored as X "down", an upward move as Y "down".
struct ShootBullet {
    bool xLeft = false;
    int xAmount = 0;
    bool yUp = false;
    int yAmount = 0;
    int delay = 0;
};

// The largest amount and pause a device event carries; larger values are saved as these.
constexpr int kMaxShootAmount = 255;
constexpr int kMaxShootDelay = 65535;

// A JSON object whose "Events" is an array of exactly 180 objects: the only form a gun file may have.
bool IsShootDocument(const Json::Value& document);

// The bullet's moves and pause as stored; an event that is missing or of the wrong type reads as nothing
// (both directions cleared, 0 everywhere).
ShootBullet ReadShootBullet(const Json::Value& document, int bullet);

// Writes all six events of the bullet, amounts and pause clamped to their ranges, making "Events" when it
// is missing (earlier slots it lacks stay null); every other key of the document stays.
void WriteShootBullet(Json::Value& document, int bullet, ShootBullet values);

// Clamps an amount or a pause to what a device event can carry.
ShootBullet ClampShootBullet(ShootBullet values);

// Reads the whole source (opened shared, so a file another program holds open still reads).
bool ReadWholeFile(const std::wstring& path, std::string& bytes);
