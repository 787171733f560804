/*
 * Wraps Opus so that one object codes or decodes one mono voice. Both states carry over from frame
 * to frame, so a voice needs its own object and its frames in order. Failing to create a state
 * throws, while a frame that fails gives an empty string or silence.
 */
#include "platform/voice/Codec.h"

#include <algorithm>
#include <stdexcept>

#include <opus.h>

namespace voice {
namespace {

constexpr int kChannels = 1;
/// Of 10. It runs on the main thread.
constexpr int kComplexity = 5;

} // namespace

Encoder::Encoder(int bitsPerSecond)
    : state_(opus_encoder_create(kSampleRate, kChannels, OPUS_APPLICATION_VOIP, nullptr), opus_encoder_destroy) {
    if (!state_) throw std::runtime_error("cannot make a voice encoder");
    opus_encoder_ctl(state_.get(), OPUS_SET_BITRATE(bitsPerSecond));
    // Turning variable bitrate off is what makes the rate constant.
    opus_encoder_ctl(state_.get(), OPUS_SET_VBR(0));
    opus_encoder_ctl(state_.get(), OPUS_SET_COMPLEXITY(kComplexity));
}

std::string Encoder::Encode(const Frame& frame) {
    std::array<unsigned char, protocol::kMaxVoiceFrameBytes> coded;
    // The buffer's size is also the limit given to Opus, so no coded frame outgrows the protocol's
    // maximum.
    const int size = opus_encode(state_.get(), frame.data(), kFrameSamples, coded.data(), coded.size());
    // Opus reports an error as a negative size, which becomes an empty string here.
    return {coded.begin(), coded.begin() + std::max(size, 0)};
}

Decoder::Decoder() : state_(opus_decoder_create(kSampleRate, kChannels, nullptr), opus_decoder_destroy) {
    if (!state_) throw std::runtime_error("cannot make a voice decoder");
}

Frame Decoder::Decode(std::string_view coded) {
    Frame frame;
    const int samples = opus_decode(state_.get(), reinterpret_cast<const unsigned char*>(coded.data()),
                                    static_cast<opus_int32>(coded.size()), frame.data(), kFrameSamples, 0);
    // An error code or a packet of another length fails this test, so a partly filled frame is
    // never returned.
    return samples == kFrameSamples ? frame : Frame{};
}

} // namespace voice
