#pragma once

#include <complex>
#include <numbers>
#include <vector>

#include "platform/voice/Devices.h"

/// A microphone that hums a tone, and a speaker whose output can be measured. Both keep the game's time.
class ToneDevices : public voice::Devices {
public:
    explicit ToneDevices(double hertz) : hertz(hertz) {
        openMicrophone = [this] { return std::make_unique<Humming>(*this); };
        openSpeaker = [this] { return std::make_unique<Taping>(*this); };
    }
    ToneDevices(const ToneDevices&) = delete;

    /// The frame that starts `position` samples into a tone.
    static voice::Frame Hum(double tone, int position) {
        voice::Frame frame;
        for (auto& sample : frame) sample = int16_t(kAmplitude * std::sin(PhaseOf(tone, position++)));
        return frame;
    }

    /// For how many seconds the speaker has sounded that tone since `tape` was cleared.
    double SecondsOf(double tone) const {
        const auto holdsTone = [tone](const voice::Frame& frame) {
            std::complex<double> sum;
            for (int i = 0; i < voice::kFrameSamples; ++i) sum += std::polar(1.0, PhaseOf(tone, i)) * double(frame[i]);
            return 2 * std::abs(sum) / voice::kFrameSamples > kAmplitude / 3;
        };
        return double(std::ranges::count_if(tape, holdsTone)) / protocol::kVoiceFramesPerSecond;
    }

    double hertz; ///< 0 for silence. Multiples of 50 are told apart best.
    std::vector<voice::Frame> tape;
    int openMicrophones = 0;

private:
    static constexpr double kAmplitude = 5000;
    static double PhaseOf(double tone, int sample) { return 2 * std::numbers::pi * tone * sample / voice::kSampleRate; }

    struct Humming : voice::Microphone {
        explicit Humming(ToneDevices& devices) : devices(devices) { ++devices.openMicrophones; }
        ~Humming() override { --devices.openMicrophones; }
        bool Read(voice::Frame& frame) override {
            if (!metronome.Tick()) return false;
            frame = Hum(devices.hertz, position);
            position += voice::kFrameSamples;
            return true;
        }

        ToneDevices& devices;
        voice::Metronome metronome;
        int position = 0;
    };

    struct Taping : voice::Speaker {
        explicit Taping(ToneDevices& devices) : devices(devices) {}
        void Write(const voice::Frame& frame) override { devices.tape.push_back(frame); }

        ToneDevices& devices;
    };
};
