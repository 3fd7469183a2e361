#include <gtest/gtest.h>

#include <array>

#include "macro/MacroEvent.h"
#include "profile/JsonFileHelper.h"

namespace {

std::array<uint8_t, 4> Convert(const char* json) {
    Json::Value event;
    EXPECT_TRUE(ParseJsonText(json, event)) << json;
    std::array<uint8_t, 4> out{0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(MacroEventToPacket(event, out.data()));
    return out;
}

struct PacketCase {
    const char* json;
    std::array<uint8_t, 4> bytes;
};

TEST(MacroEventToPacket, ConvertsEventsByteByByte) {
    const PacketCase cases[] = {
        // Key A pressed, 120 ms; released, 300 ms.
        {R"({"Type":10,"Button":4,"Action":"down","Delay":"120"})", {0x78, 0x00, 0x8A, 0x04}},
        {R"({"Type":10,"Button":4,"Action":"up","Delay":"300"})", {0x2C, 0x01, 0x0A, 0x04}},
        // A freshly recorded first row carries the delay as the integer 0.
        {R"({"Type":1,"Button":1,"Action":"down","Delay":0})", {0x00, 0x00, 0x81, 0x01}},
        {R"({"Type":1,"Button":1,"Action":"down","Delay":"0"})", {0x00, 0x00, 0x81, 0x01}},
        {R"({"Type":9,"Button":2,"Action":"down","Delay":""})", {0x00, 0x00, 0x89, 0x02}},
        // Only the leading digits count.
        {R"({"Type":10,"Button":5,"Action":"up","Delay":"12abc"})", {0x0C, 0x00, 0x0A, 0x05}},
        {R"({"Type":10,"Button":5,"Action":"up","Delay":"abc12"})", {0x00, 0x00, 0x0A, 0x05}},
        // A delay too long for 16 bits is sent as the longest one, not its low bits (70000 & 0xFFFF = 4464).
        {R"({"Type":10,"Button":5,"Action":"up","Delay":"70000"})", {0xFF, 0xFF, 0x0A, 0x05}},
        {R"({"Type":10,"Button":5,"Action":"up","Delay":70000})", {0xFF, 0xFF, 0x0A, 0x05}},
        {R"({"Type":10,"Button":5,"Action":"up","Delay":"65535"})", {0xFF, 0xFF, 0x0A, 0x05}},
        {R"({"Type":10,"Button":5,"Action":"up","Delay":-5})", {0x00, 0x00, 0x0A, 0x05}},
        // Only the exact text "down" sets the press bit.
        {R"({"Type":10,"Button":4,"Action":"Down","Delay":"1"})", {0x01, 0x00, 0x0A, 0x04}},
        {R"({"Type":10,"Button":4,"Action":"DOWN ","Delay":"1"})", {0x01, 0x00, 0x0A, 0x04}},
        // Button keeps its low 8 bits; type its low 7, bit 7 being the press.
        {R"({"Type":10,"Button":300,"Action":"up","Delay":"1"})", {0x01, 0x00, 0x0A, 0x2C}},
        {R"({"Type":138,"Button":4,"Action":"up","Delay":"1"})", {0x01, 0x00, 0x0A, 0x04}},
        {R"({"Type":394,"Button":4,"Action":"up","Delay":"1"})", {0x01, 0x00, 0x0A, 0x04}},
        {R"({"Type":200,"Button":1,"Action":"down","Delay":"1"})", {0x01, 0x00, 0xC8, 0x01}},
        // Fields of the wrong type count as 0.
        {R"({"Type":"10","Button":"4","Action":1,"Delay":true})", {0x00, 0x00, 0x00, 0x00}},
        {R"({"Type":[10],"Button":{},"Action":null,"Delay":[1]})", {0x00, 0x00, 0x00, 0x00}},
        {R"({})", {0x00, 0x00, 0x00, 0x00}},
        {R"({"Type":4,"Button":12.5,"Action":"down","Delay":7.9})", {0x07, 0x00, 0x84, 0x00}},
    };
    for (const PacketCase& c : cases) {
        EXPECT_EQ(Convert(c.json), c.bytes) << c.json;
    }
}

TEST(MacroEventToPacket, NonObjectEventGivesZeros) {
    for (const char* json : {"[]", "12", "\"down\"", "null"}) {
        EXPECT_EQ(Convert(json), (std::array<uint8_t, 4>{0, 0, 0, 0})) << json;
    }
}

}  // namespace
