#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/voice/Sound.h"

struct OpusDecoder;
struct OpusEncoder;

namespace voice {

/// Codes one voice's frames, in order, at a constant rate.
class Encoder {
public:
    explicit Encoder(int bitsPerSecond);
    std::string Encode(const Frame& frame);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> state_;
};

class Decoder {
public:
    Decoder();
    /// Silence for anything that is not one coded frame.
    Frame Decode(std::string_view coded);

private:
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> state_;
};

} // namespace voice
