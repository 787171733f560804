/*
 * Reads one input as a message of the newer stream class and of the older one, and on request
 * sends it through a real socket too. The leading bytes serve twice, as the choice of reads and as
 * the start of the message, so a change to them alters both.
 */
#include "fuzz/harness/Choices.h"
#include "fuzz/harness/FixtureTarget.h"
#include "net/BytePeer.h"
#include "net/raw/MStream.h"
#include "net/raw/ThreadedSocket.h"
#include "support/RuntimeTest.h"

using namespace Logic;

namespace {

/// The raw sockets' messages: an input's first bytes say which fields are read, and all of it is the message.
class StreamsTarget final : public FixtureTarget<RuntimeTest> {
    // Each read uses up some of these bytes, which bounds the number of reads however long the
    // message is.
    static constexpr size_t kReads = 12;

    void Run(std::string_view input) override {
        const Bytes bytes(input.begin(), input.end());
        Choices choices(input.substr(0, kReads));
        Bytes pooled = bytes;
        // The buffer may be up to three bytes longer than the message, as 13 for a message of 10.
        // The true length is passed beside it, and the reader has to go by that.
        pooled.resize(bytes.size() + choices.Below(4));
        ReadFields(*MsgStream::Create(pooled, static_cast<int>(bytes.size())), choices);
        ReadOlderFields(bytes, choices);
        // Only on request, because it takes a connection and two threads.
        if (input.ends_with("over TCP")) SendOverTcp(input, choices);
    }

    // What is read is written to a second message, so the writing side meets the hostile values
    // too. `choices` is a copy, so the caller's draws are not used up.
    static void ReadFields(MsgStream& message, Choices choices) {
        const auto echo = MsgStream::Create(message.Type(), message.CustomType());
        while (choices.Remain()) {
            switch (choices.Below(9)) {
                case 0: echo->Write(message.Bool()).Write(message.Short()); break;
                case 1: echo->Write(message.Long()).Write(message.Double()); break;
                case 2: echo->Write(message.String()); break;
                case 3: echo->Write(message.Bytes().value_or(Bytes()), message.Int()); break;
                case 4: echo->WriteShortQuaternion(message.Quaternion()); break;
                case 5: echo->Write(message.ShortVector3()); break;
                case 6: message.Buffer().SkipString(); break;
                // The message itself names the length, which may be negative or far beyond its
                // end.
                case 7: message.Buffer().ReadBytes(message.Int()); break;
                // Going back to the start lets later draws read the same bytes as other types.
                default: message.Buffer().ResetReader();
            }
            Require(message.Buffer().Readable(0), "the reader stays inside the message");
        }
    }

    static void ReadOlderFields(const Bytes& bytes, Choices choices) {
        try {
            MStream message(bytes);
            while (choices.Remain()) choices.OneIn(2) ? void(message.String()) : void(message.Vector3());
        } catch (const std::out_of_range&) { // Its way of saying that the message is over.
        }
    }

    // The peer hangs up only after writing, so the socket has both the bytes and an end to notice.
    void SendOverTcp(std::string_view bytes, const Choices& choices) {
        TcpSocket socket;
        Require(socket.Startup("127.0.0.1", server_.Port()), "the socket connects");
        server_.Accept();
        server_.Write(bytes);
        server_.HangUp();
        // Runs while the end is awaited, and takes out each message that has come. Every message
        // is read with the same draws, since each call copies them.
        const auto readAll = [&] {
            while (const auto message = socket.PickOneMsg()) ReadFields(*message, choices);
        };
        Require(Eventually([&] { return !socket.IsConnected(); }, readAll), "the socket notices the end");
    }

    BytePeer server_;
};

const bool registered = FuzzTarget::Register<StreamsTarget>("streams");

} // namespace
