/*
 * Pins the bytes of the raw stream classes, then runs the TCP and UDP clients against a BytePeer
 * on loopback. The stream tests compare written bytes with hexadecimal text and read them back.
 * For the sockets, both keys are set before Restart, and the server's cipher is derived from the
 * client's. A frame is a clear four-byte length followed by the scrambled payload. The sockets
 * work on threads of their own, so the tests wait with Eventually or a blocking read instead of
 * stepping frames.
 */
#include "engine/base/Checked.h"
#include "net/BytePeer.h"
#include "net/raw/MStream.h"
#include "net/raw/ThreadedSocket.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

using namespace Logic;
using engine::Vec3;

namespace {

std::string TextOf(ByteSpan bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes BytesOf(std::string_view hex) {
    const std::string text = FromHex(hex);
    return {text.begin(), text.end()};
}

TEST(RawStreams, KeepTheWireFormat) {
    const auto message = MsgStream::Create(MsgTypeGameLogic::_none_);
    // Short floats are hundredths cut toward zero: 1.239 becomes 123, or 7b00, and -0.019 becomes
    // -1, or ffff. Of the vector only y and z are written, so x reads back as 0. The string's
    // length of 4 includes its closing zero.
    message->Write(true).Write(-2).WriteShortFloat(1.239f).WriteShortFloat(-0.019f).Write(Vec3{3, 4, 5}).Write("abc");
    const Bytes expected = BytesOf(
        "0107020200"
        "01"
        "feffffff"
        "7b00"
        "ffff"
        "000080400000a040"
        "0400000061626300");
    EXPECT_THAT(message->Buffer().Message(), testing::ElementsAreArray(expected));

    const auto read = MsgStream::Create(expected, engine::Count(expected));
    EXPECT_EQ(read->CustomType(), CustomMsgType::_game_logic_root_);
    // The reader stands behind the first three header bytes. Three more pass the rest of the
    // header and the bool, which leads to the -2.
    read->Skip(3);
    EXPECT_EQ(read->Int(), -2);
    EXPECT_FLOAT_EQ(read->ShortFloat(), 1.23f);
    EXPECT_EQ(read->Short(), -1);
    EXPECT_EQ(read->Vector3(), Vec3(0, 4, 5));
    EXPECT_EQ(read->String(), std::string("abc\0", 4));
}

TEST(RawStreams, NeverReadPastTheMessageOrByANegativeSize) {
    // Only 3 of the 7 bytes belong to the message. A read that does not fit gives zero or nothing
    // and leaves the position alone, so the last one still finds 0x0201.
    MMStream stale(BytesOf("010203"
                           "aaaaaaaa"),
                   3);
    EXPECT_EQ(stale.ReadInt32(), 0);
    EXPECT_FALSE(stale.ReadBytes(4));
    EXPECT_EQ(stale.ReadInt16(), 0x0201);

    // Both sizes are -4. Each read may use up just the four bytes of the size, which leaves the 07
    // for the end.
    MMStream negative(BytesOf("fcffffff"
                              "fcffffff"
                              "07"),
                      9);
    negative.SkipString();
    EXPECT_FALSE(negative.ReadBytes());
    EXPECT_EQ(negative.ReadByte(), 7);
}

TEST(RawStreams, DropWritesThatAreTooLargeWhole) {
    MMStream stream;
    // Nothing is written here, not even the length head, since a head without its bytes would
    // mislead a reader.
    stream.WriteBytesWithHead(Bytes(20481));
    EXPECT_EQ(stream.Length(), 0);
    stream.WriteBytes(Bytes(20479));
    stream.WriteString("ab");
    stream.WriteByte(1);
    EXPECT_EQ(stream.Length(), 20479 + 7);
}

TEST(RawStreams, TheOlderWriterLeavesOutTheMarkerThatItsReaderSkips) {
    MStream writer(MsgType::SKILL);
    writer.Write(std::string(200, 'x'));
    writer.Write(7);
    // The size is written in groups of seven bits, low group first: c8 01 is 72 + 128 = 200. The
    // 42 before it is the type and 78 is the first x.
    EXPECT_THAT(TextOf(writer.GetBytes()), testing::StartsWith(FromHex("42c80178")));

    Bytes marked = writer.ToArray().value();
    // The reader passes over one byte before the type, so the marker has to be put in front by
    // hand.
    marked.insert(marked.begin(), 1);
    MStream reader(marked);
    EXPECT_EQ(reader.Type, MsgType::SKILL);
    EXPECT_EQ(reader.String().size(), 200u);
    EXPECT_EQ(reader.Int(), 7);
    EXPECT_THROW(reader.Byte(), std::out_of_range);
}

class RawSockets : public RuntimeTest {
protected:
    RawSockets() {
        options.settings.Set("battleEncodeKey", "0102030405060708");
        options.settings.Set("battleDecodeKey", "f1e2d3c4b5a69788");
        Restart();
        const XOREncrypt client = XOREncrypt::FromSettings();
        // The server's keys are the client's swapped, so that each side decodes what the other
        // encodes.
        server = {client.key_decode, client.key_encode};
    }

    /// As the server sends it.
    std::string Frame(std::string_view hex) const {
        Bytes payload = BytesOf(hex);
        server.Encrypt(payload, engine::Count(payload));
        // Only the lowest byte of the length is filled in, so a payload must stay below 256 bytes.
        return std::string{static_cast<char>(payload.size()), 0, 0, 0} + TextOf(payload);
    }
    std::string Unscrambled(std::string frame) const {
        // Starting at 4 leaves the clear length alone.
        server.Decrypt({reinterpret_cast<uint8_t*>(frame.data()), frame.size()}, engine::Count(frame), 4);
        return frame;
    }

    void ExchangeMessages(SocketClient& socket, BytePeer& peer) {
        auto message = MsgStream::Create(MsgType::CUSTOM_CMD, CustomMsgType::ping);
        message->WriteByte(0).WriteInt32(5).WriteByte(0x81);
        socket.AddSendMsg(std::move(message));
        // Compared still scrambled, which pins the cipher itself. Where the payload is zero the
        // key shows through, as in 06 07 08.
        EXPECT_EQ(peer.Read(13), FromHex("09000000"
                                         "031e4b04a506070807"));

        socket.SendPingMsg();
        EXPECT_EQ(Unscrambled(peer.Read(12)), FromHex("08000000"
                                                      "0107090000000000"));
        clock.Advance(0.037);
        // In turn an empty frame, a ping to answer, the answer to the client's own ping, and a
        // SKILL message with 42. The last is the first that PickOneMsg hands out, and the 0.037
        // seconds in between are the ping of 37.
        for (const char* hex : {"", "01070900", "01070901", "01422a"}) peer.Write(Frame(hex));
        EXPECT_EQ(Unscrambled(peer.Read(8)), FromHex("04000000"
                                                     "01070901"));
        EXPECT_EQ(socket.Ping(), 37);

        MsgStreamPtr received;
        ASSERT_TRUE(Eventually([&] { return (received = socket.PickOneMsg()) != nullptr; }));
        EXPECT_EQ(received->Type(), MsgType::SKILL);
        EXPECT_EQ(received->Byte(), 42);
    }

    XOREncrypt server;
};

TEST_F(RawSockets, ExchangeScrambledMessagesOverTcp) {
    BytePeer peer;
    TcpSocket socket;
    ASSERT_TRUE(socket.Startup("127.0.0.1", peer.Port()));
    peer.Accept();
    ExchangeMessages(socket, peer);

    // With two bytes of marker and type the payloads are 3999 and 4000 bytes. The first arrives as
    // 4003 with its length head, while the second is too large and ends the connection.
    for (const int fields : {3997, 3998}) {
        auto message = MsgStream::Create(MsgType::SKILL);
        message->Buffer().WriteBytes(Bytes(fields));
        socket.AddSendMsg(std::move(message));
    }
    EXPECT_EQ(peer.Read(4003).size(), 4003u);
    EXPECT_TRUE(Eventually([&] { return !socket.IsConnected(); }));
}

TEST_F(RawSockets, ExchangeScrambledMessagesOverUdp) {
    // There is no Accept over UDP: the peer learns the client's address from the first datagram it
    // reads, so the client has to speak first.
    BytePeer peer(SOCK_DGRAM);
    UdpSocket socket;
    ASSERT_TRUE(socket.Startup("127.0.0.1", peer.Port()));
    ExchangeMessages(socket, peer);
}

TEST_F(RawSockets, ABadStreamEndsTheConnectionAndSaysWhy) {
    // In turn: a length of 4000, a length of -1, five bytes announced but one sent, a payload
    // whose marker is 2 instead of 1, and a close without a byte.
    const std::pair<std::string, const char*> cases[] = {
        {FromHex("a00f0000"), "0x2"},
        {FromHex("ffffffff"), "socket read faild 2"},
        {FromHex("0500000001"), "socket read faild 2"},
        {Frame("0242"), "unexp bytes headdrer=2"},
        {"", "socket read faild 4"},
    };
    for (const auto& [bytes, complaint] : cases) {
        const LogCapture log;
        BytePeer peer;
        TcpSocket socket;
        ASSERT_TRUE(socket.Startup("127.0.0.1", peer.Port()));
        peer.Accept();
        peer.Write(bytes);
        peer.HangUp();
        ASSERT_TRUE(Eventually([&] { return !socket.IsConnected(); }));
        EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr(complaint)));
    }
    EXPECT_FALSE(TcpSocket().Startup("localhost", 1));
}

} // namespace
