#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/voice/Sound.h"

namespace voice {

/// Captures for as long as it exists.
class Microphone {
public:
    virtual ~Microphone() = default;
    /// False until another whole frame has been captured.
    virtual bool Read(Frame& frame) = 0;
};

class Speaker {
public:
    virtual ~Speaker() = default;
    /// Heard after the frames written before it. Nothing is written while nobody speaks.
    virtual void Write(const Frame& frame) = 0;
};

/// Where voice comes from and where it goes. Either function answers null when there is no such device.
struct Devices {
    /// What the game's own voice layer uses. At first the machine's; a test or the driver puts in others.
    static Devices& Installed();
    /// OpenAL's default devices. A game that has no sound output opens no microphone either.
    static Devices OfThisMachine();
    /// Files of bare samples in the format of `Frame`. The microphone's repeats; an empty path gives no device.
    /// Throws `std::runtime_error` for a file that cannot be used.
    static Devices OfFiles(const std::filesystem::path& microphone, const std::filesystem::path& speaker);

    std::function<std::unique_ptr<Microphone>()> openMicrophone = [] { return nullptr; };
    std::function<std::unique_ptr<Speaker>()> openSpeaker = [] { return nullptr; };
};

} // namespace voice
