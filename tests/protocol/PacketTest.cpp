/*
 * Checks the byte layout of a packet and how reads fail. Packets are written field by field or
 * built from hex, then read back in the same order, as nothing in the bytes tells one field from
 * the next.
 */
#include <gmock/gmock.h>

#include "protocol/Hex.h"
#include "protocol/Packet.h"

namespace {

Packet Received(const std::string& hex) {
    Packet packet;
    packet.SetBytes(Bytes(hex));
    return packet;
}

TEST(Packet, WritesAndReadsLittleEndianWithoutPadding) {
    const std::string hex =
        "17 00 00 00  C8  FE FF  FF FF FF FF FF FF FF FF  00 00 C0 3F  01  00 00 00 00  03 00 00 00 E9 B9 85";
    Packet sent(BrocastType::SyncEmergency);
    sent.Write(uint8_t{200}).Write(int16_t{-2}).Write(int64_t{-1}).Write(1.5f).Write(true).Write("").Write("鹅");
    EXPECT_EQ(sent.CloneBytes(), Bytes(hex));

    Packet packet = Received(hex);
    // Passing false reads the type without moving on, so the next read gives 23 again.
    EXPECT_EQ(packet.ReadInt(false), 23);
    EXPECT_EQ(packet.ReadInt(), 23);
    EXPECT_EQ(packet.ReadByte(), 200);
    EXPECT_EQ(packet.ReadShort(), -2);
    EXPECT_EQ(packet.ReadLong(), -1);
    EXPECT_EQ(packet.ReadFloat(), 1.5f);
    EXPECT_TRUE(packet.ReadBool());
    EXPECT_EQ(packet.ReadString(), "");
    EXPECT_EQ(packet.ReadString(), "鹅");
}

TEST(Packet, AReadPastTheEndNamesItsTypeAndDoesNotMove) {
    const auto failsAs = [](const std::string& type) {
        return testing::ThrowsMessage<std::out_of_range>("Could not read value of type '" + type + "'!");
    };
    Packet packet = Received("01 02 03");
    EXPECT_THAT([&] { packet.ReadInt(); }, failsAs("int"));
    // The failed read of four bytes took none of the three, so this one still starts at 01 02.
    EXPECT_EQ(packet.ReadShort(), 0x0201);
    EXPECT_TRUE(packet.ReadBool());
    EXPECT_THAT([&] { packet.ReadByte(); }, failsAs("byte"));

    // A cut length, too few bytes, a negative length, and two texts that are not valid UTF-8.
    for (const char* text : {"01 00", "02 00 00 00 41", "FF FF FF FF 41", "02 00 00 00 C3 28", "01 00 00 00 E9"}) {
        EXPECT_THAT([&] { Received(text).ReadString(); }, failsAs("string")) << text;
    }
}

} // namespace
