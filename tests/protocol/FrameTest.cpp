/*
 * Pins down how messages become frames on the wire and how a reader gets them back from a stream.
 * Expected bytes are written out as hex, so a change of layout shows even if writer and reader
 * change together. The endpoint parser is checked at the end.
 */
#include <gmock/gmock.h>

#include "protocol/Frame.h"
#include "protocol/FrameSocket.h"
#include "protocol/Hex.h"
#include "protocol/Login.pb.h"
#include "protocol/Match.pb.h"
#include "protocol/Reserved.pb.h"

using namespace protocol;

namespace {

std::string FrameOf(const NetMessage& message) {
    std::string frame;
    AppendFrame(frame, message);
    return frame;
}

TEST(Frame, KeepsTheWireFormat) {
    // The first two bytes are the length, low byte first, and count the opcode and the body but
    // not themselves. Here that is 2, for the opcode alone; the heartbeat below has 3 more bytes
    // of body and so 5.
    EXPECT_EQ(FrameOf(C2MP_LeaveGame()), Bytes("02 00 86 00"));

    C2G_HeartBeat heartBeat;
    heartBeat.set_rpcid(1);
    EXPECT_EQ(FrameOf(heartBeat), Bytes("05 00 C5 00 D0 05 01"));

    C2R_Login login;
    login.set_devversion(1.02f);
    login.set_account("a");
    login.set_password("1");
    EXPECT_EQ(FrameOf(login), Bytes("0D 00 65 00  0D 5C 8F 82 3F  12 01 61  1A 01 31"));

    C2G_StartPreCreateGameMatch emptyRecords;
    // Asking for the mutable part marks it as present, so each empty record is still written as a
    // tag and a zero length.
    emptyRecords.mutable_config();
    emptyRecords.mutable_bundle();
    EXPECT_EQ(FrameOf(emptyRecords), Bytes("06 00 D1 00  0A 00  12 00"));

    C2MP_Actor_Killed packed;
    packed.add_iparams(1);
    packed.add_iparams(2);
    packed.set_actorid(3);
    EXPECT_EQ(FrameOf(packed), Bytes("09 00 BA 00  22 02 01 02  F0 05 03"));
}

TEST(Frame, EveryRegisteredOpcodeMakesItsOwnMessage) {
    std::vector<int> registered;
    for (int code = 0; code <= 0xFFFF; ++code) {
        const auto message = NewMessage(static_cast<OuterOpcode>(code));
        if (!message) continue;
        registered.push_back(code);
        EXPECT_EQ(static_cast<int>(OpcodeOf(*message)), code);
    }
    // The opcodes 101 to 237 without a gap, followed by the few that stand apart.
    std::vector<int> expected(137);
    std::iota(expected.begin(), expected.end(), 101);
    expected.insert(expected.end(), {1900, 1901, 5001, 5002, 5003, 5004, 5005});
    EXPECT_EQ(registered, expected);
}

TEST(Frame, ReadsTheSameMessagesHoweverTheStreamIsCut) {
    const std::string stream = Bytes("05 00 C5 00 D0 05 07  02 00 86 00  04 00 87 00 08 2A");
    // Cuts the 17 bytes into pieces of every size, from single bytes, which split even the length,
    // up to the whole stream at once.
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameReader reader;
        std::string again;
        for (size_t at = 0; at < stream.size(); at += piece) {
            // A piece can finish no frame or several, so the reader is emptied after each.
            reader.Feed(stream.substr(at, piece));
            while (const auto message = reader.Next()) AppendFrame(again, *message);
        }
        EXPECT_EQ(again, stream) << piece;
    }
}

TEST(Frame, RefusesWhatCannotBeFollowed) {
    // In order: two lengths too small for an opcode, the unregistered opcode 100, a tag without
    // its value, and a field whose content cannot be parsed.
    for (const char* bad : {"00 00", "01 00 86", "02 00 64 00", "03 00 87 00 08", "05 00 6B 00 0A 01 FF"}) {
        FrameReader reader;
        reader.Feed(Bytes(bad));
        EXPECT_THROW(reader.Next(), FrameError) << bad;
    }
}

TEST(Frame, TheLongestFitsAndALongerOneWritesNothing) {
    // Two bytes of opcode, one of tag and three of string length. The three hold only for strings
    // of 16384 bytes or more.
    constexpr size_t kOpcodeTagAndCount = 2 + 1 + 3;
    MPC2C_Brocast message;
    message.set_info(std::string(kMaxFrameLength - kOpcodeTagAndCount, 'x'));
    FrameReader reader;
    reader.Feed(FrameOf(message));
    EXPECT_EQ(reader.Next()->SerializeAsString(), message.SerializeAsString());

    message.mutable_info()->push_back('x');
    // A message that is too long must not leave half a frame behind what was already in the
    // buffer.
    std::string output = "kept";
    EXPECT_THROW(AppendFrame(output, message), std::length_error);
    EXPECT_EQ(output, "kept");
}

TEST(Endpoint, TakesNumericHostsOnly) {
    EXPECT_EQ(Endpoint::Parse("10.0.0.1:80").ToString(), "10.0.0.1:80");
    // The last colon parts host and port, also without brackets.
    EXPECT_EQ(Endpoint::Parse("::1:8080").host, "::1");
    EXPECT_EQ(Endpoint::Parse("[::1]:8080").port, 8080);
    for (const char* bad : {"", "localhost:80", "10.0.0.1", "10.0.0.1:", "10.0.0.1:65536", "10.0.0.1:-1", ":80"}) {
        EXPECT_THROW(Endpoint::Parse(bad), std::invalid_argument) << bad;
    }
}

} // namespace
