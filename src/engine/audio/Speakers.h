#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// The sound device, through OpenAL. A buffer or channel of 0 is none, which is all that a closed device gives.
class Speakers {
public:
    using Buffer = unsigned;
    using Channel = unsigned;

    struct Settings {
        float gain;
        float pitch;
        bool loop;
    };

    /// Stays closed, with a line in the log, when there is no device.
    explicit Speakers(bool open);
    ~Speakers();

    bool IsOpen() const { return device_ != nullptr; }
    /// Mono. It lasts as long as the device.
    Buffer Upload(std::span<const int16_t> samples, int rate);

    /// None when all channels are busy.
    Channel Play(Buffer buffer, Settings settings);
    void Adjust(Channel channel, Settings settings);
    /// Gives the channel back. The device runs a little behind the game, so what is left of the sound plays out.
    void Release(Channel channel);
    void Stop(Channel channel);

private:
    struct Device;

    std::unique_ptr<Device> device_;
    std::vector<Buffer> buffers_;
    std::vector<Channel> channels_;
    std::vector<Channel> released_;
};

} // namespace engine
