#include "core/threading/MainThread.h"
#include "fuzz/harness/FixtureTarget.h"
#include "net/rpc/RpcClient.h"
#include "net/rpc/RpcFrame.h"
#include "support/AppTest.h"

namespace {

/// The RPC channel from its frames to the calls in them. No fuzzer gets through the cipher, so an input is tried as
/// the bytes on the wire, and again as a package in a frame of ours, plain and claiming to be compressed.
class RpcTarget final : public FixtureTarget<AppTest> {
public:
    RpcTarget() {
        Spawn<MainThread>();
        engine::Scenes::Register("SampleScene", [] {});
    }
    ~RpcTarget() override { RpcClient::DestroyInstance(); }

private:
    static constexpr size_t kFlagsByte = 3;

    void Run(std::string_view input) override {
        Receive(input);
        if (input.empty()) return;

        std::string frame = EncodeRpcFrame(input, key_).value();
        Require(Receive(frame) == input, "a package arrives as it was sent");
        frame[kFlagsByte] ^= 1;
        Receive(frame);
    }

    /// Returns the last package in the bytes.
    std::string Receive(std::string_view bytes) {
        std::string last;
        RpcFrameReader reader(key_);
        try {
            for (const std::string_view half : {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)}) {
                reader.Feed(half);
                while (const auto package = reader.Next()) RpcTcpSocket::Deliver(last = *package);
            }
        } catch (const std::exception&) { // The connection ends.
        }
        Step();
        return last;
    }

    const std::string key_ = options.settings.Get(RpcTcpSocket::kKeySetting);
};

const bool registered = FuzzTarget::Register<RpcTarget>("rpc");

} // namespace
