/*
 * Lets files play the microphone and the speaker. `OfFiles` checks both paths at once and throws
 * there, so the functions it returns can open devices later without repeating the checks. The
 * microphone reads from memory at the metronome's pace, and the speaker appends to its file.
 */
#include <cstring>
#include <fstream>

#include "engine/base/Files.h"
#include "platform/voice/Devices.h"

namespace voice {
namespace {

class FileMicrophone : public Microphone {
public:
    explicit FileMicrophone(std::string samples) : samples_(std::move(samples)) {}

    bool Read(Frame& frame) override {
        // Without this pacing, a caller that reads until it gets false would never finish.
        if (!metronome_.Tick()) return false;
        // Starts over when less than a whole frame is left, so a file of 2.5 frames repeats its
        // first two. `OfFiles` guarantees at least one frame, without which the copy would run
        // past the end.
        if (position_ + sizeof frame > samples_.size()) position_ = 0;
        std::memcpy(frame.data(), samples_.data() + position_, sizeof frame);
        position_ += sizeof frame;
        return true;
    }

private:
    std::string samples_;
    size_t position_ = 0;
    Metronome metronome_;
};

class FileSpeaker : public Speaker {
public:
    // Appends, so a speaker opened again carries on after what an earlier one wrote.
    explicit FileSpeaker(const std::filesystem::path& file) : out_(file, std::ios::binary | std::ios::app) {}

    void Write(const Frame& frame) override {
        out_.write(reinterpret_cast<const char*>(frame.data()), sizeof frame).flush();
    }

private:
    std::ofstream out_;
};

} // namespace

Devices Devices::OfFiles(const std::filesystem::path& microphone, const std::filesystem::path& speaker) {
    Devices devices;
    if (!microphone.empty()) {
        const std::string samples = engine::ReadFile(microphone).value_or("");
        if (samples.size() < sizeof(Frame)) throw std::runtime_error("There is no sound in " + microphone.string());
        // Each microphone gets its own copy of the samples and begins at their start.
        devices.openMicrophone = [samples] { return std::make_unique<FileMicrophone>(samples); };
    }
    if (!speaker.empty()) {
        // Opening the file proves that it can be written and also empties it, so each setup starts
        // a new recording.
        if (!std::ofstream(speaker)) throw std::runtime_error("Cannot write " + speaker.string());
        devices.openSpeaker = [speaker] { return std::make_unique<FileSpeaker>(speaker); };
    }
    return devices;
}

} // namespace voice
