/*
 * Pins down the RPC frame byte by byte, and the reader that takes a stream of such frames apart. A
 * frame is a three-byte big-endian length, a flags byte and the encrypted package, which is
 * compressed first when flag 1 is set. Feed only collects bytes; Next returns a package, nothing
 * while one is incomplete, or throws on a bad frame. The last test covers the parsing of server
 * addresses.
 */
#include <gmock/gmock.h>

#include "net/BytePeer.h"
#include "net/rpc/BytesConverter.h"
#include "net/rpc/Contracts.pb.h"
#include "net/rpc/GatewayServer.h"
#include "net/rpc/Package.pb.h"
#include "net/rpc/RpcFrame.h"
#include "net/rpc/Xxtea.h"

namespace {

constexpr char kKey[] = "abcdefghijklmnopqrstuv";
// The keep-alive call with id 2, and its frame under `kKey`.
const std::string kPackage = FromHex("0a11080212037270631a047469636b22020801");
// The header 00 00 18 00 means 24 encrypted bytes and no flags; the package itself has 19.
const std::string kFrame = FromHex("0000180042a5f4c7927187ec5ae4ac5695b59708fd39521b834d8962");

TEST(RpcFrame, KeepsTheWireFormat) {
    EXPECT_EQ(EncodeRpcFrame(kPackage, kKey), kFrame);
    EXPECT_EQ(BytesConverter::BytesToProtoBuf<rpc::RpcPackage>(kPackage).request().method(), "tick");
    EXPECT_THROW(BytesConverter::BytesToProtoBuf<rpc::RpcResponse>(FromHex("1200")), std::runtime_error);

    rpc::NewTurnMsg turn;
    turn.set_wind_strength(-1);
    // Zigzag encoding turns -1 into 1, which takes one byte; a plain int32 would take ten.
    EXPECT_EQ(turn.SerializeAsString(), FromHex("0801"));
}

TEST(RpcFrame, LongPackagesAreCompressedAndOversizedOnesVanish) {
    // Compression starts above 1024 bytes, and 524287 is the longest package that is still
    // encoded.
    for (const auto& [size, flags] : {std::pair{1024, 0}, {1025, 1}, {524287, 1}}) {
        const std::string package(size, 'x'), frame = EncodeRpcFrame(package, kKey).value();
        EXPECT_EQ(frame[3], flags) << size;
        RpcFrameReader reader(kKey);
        reader.Feed(frame);
        EXPECT_EQ(reader.Next(), package);
    }
    EXPECT_FALSE(EncodeRpcFrame(std::string(524288, 'x'), kKey));
}

TEST(RpcFrame, IsReadHoweverItIsSplit) {
    std::string otherFlags = kFrame;
    // A flag other than 1 must not change how the frame is read.
    otherFlags[3] = 2;
    const std::string stream = kFrame + otherFlags + kFrame;
    // A frame has 28 bytes and the stream 84, so the pieces split headers, straddle two frames or
    // hold everything at once.
    for (const size_t piece : {1, 5, 31, 100}) {
        RpcFrameReader reader(kKey);
        std::vector<std::string> packages;
        for (size_t at = 0; at < stream.size(); at += piece) {
            reader.Feed(stream.substr(at, piece));
            while (const auto package = reader.Next()) packages.push_back(*package);
        }
        EXPECT_EQ(packages, std::vector(3, kPackage)) << piece;
    }
}

TEST(RpcFrame, ABadOneEndsTheStream) {
    // Four bytes encrypt to the eight announced here, but flag 1 promises compressed data that
    // they are not.
    const std::string notCompressed = FromHex("00000801") + Xxtea::Encrypt("\xFF\xFF\xFF\xFF", kKey);
    for (const std::string& bad :
         {FromHex("0000000000"), FromHex("07fffc0000"), FromHex("ff00000000"), FromHex("00000100aa"),
          EncodeRpcFrame(kPackage, "another key").value(), notCompressed}) {
        RpcFrameReader reader(kKey);
        reader.Feed(bad);
        EXPECT_THROW(reader.Next(), std::runtime_error);
    }
    RpcFrameReader longest(kKey);
    // One less than the refused 07fffc, so this length is accepted and the reader waits for the
    // rest.
    longest.Feed(FromHex("07fffb0000"));
    EXPECT_FALSE(longest.Next());
}

TEST(RpcServerList, SkipsOddEntriesButABadNumberVoidsIt) {
    // Padded numbers are read as decimal, so 010 is 10 and not octal 8.
    EXPECT_THAT(GatewayServer::ParseAddresses({"10.0.0.1", "::1:9000", "host:1", "010.000.000.001:9000"}),
                testing::ElementsAre(GatewayServer::ServerPairInfo{"10.0.0.1", 9000}));
    // The malformed number discards even the good entry before it.
    EXPECT_THAT(GatewayServer::ParseAddresses({"10.0.0.1:9000", "10.0.0.x:9000"}), testing::IsEmpty());
}

} // namespace
