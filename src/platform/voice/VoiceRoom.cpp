/*
 * Takes one relay connection from request to entry to disconnection, with `link_` and `entered_`
 * holding the state and `Poll` moving it on. Once entered, each pass encodes and sends the user's
 * speech, exchanges messages, and sorts what arrived into a buffer for each talker. A metronome
 * then decides how many mixed frames are played.
 */
#include "platform/voice/VoiceRoom.h"

#include "engine/base/Log.h"
#include "protocol/Voice.pb.h"

namespace voice {
namespace {

constexpr int kBitsPerSecond = 24'000;
/// Anything quieter is the room's noise, and is not sent.
constexpr int kSpeechLevel = 25;
/// Sending goes on this long after the last loud frame, which keeps soft endings and bridges the gaps between words.
constexpr int kTrailingFrames = 20;
/// A member from whom nothing has come for this long has stopped speaking.
constexpr int kPauseFrames = 10;
// While this many are speaking, the speech of a further member is discarded and not reported,
// until one of them is dropped.
constexpr size_t kMaxTalkers = 32;

} // namespace

void VoiceRoom::Enter(const std::string& relay, const protocol::VoiceIdentity& identity, std::string_view key,
                      engine::Callback<Result> entered) {
    // Leaving comes first because it still needs the old `onEntered_` and `userId_` to report the
    // cancelled entry and the end of speech. It also empties the black list, so names must be
    // added after entering.
    if (link_) Exit();
    C2V_EnterRoom request;
    request.set_auth(protocol::BuildAuthBuffer(identity, key));
    link_.emplace(relay, request);
    userId_ = identity.userId;
    onEntered_ = std::move(entered);
}

void VoiceRoom::Exit() {
    if (link_ && !entered_) completions_.Post(onEntered_, Result::Cancelled);
    Disconnect();
    blackList_.clear();
}

void VoiceRoom::EnableMic(bool enabled) {
    // Only a change counts: switching on what is already on would otherwise restart the encoder in
    // the middle of speech.
    if (std::exchange(micOn_, enabled) != enabled) OpenOrCloseMicrophone();
}

void VoiceRoom::AddToBlackList(const std::string& userId) {
    blackList_.insert(userId);
    DropTalker(userId);
}

void VoiceRoom::Poll() {
    if (link_ && !entered_) {
        AwaitEntry();
    } else if (entered_) {
        Speak();
        link_->Exchange();
        Listen();
        // Tested last, since `Disconnect` destroys the link that the steps above use.
        if (link_->IsBroken()) {
            engine::Log::Info("[Voice] the relay has closed the room");
            Disconnect();
        }
    }
    completions_.Deliver();
}

void VoiceRoom::AwaitEntry() {
    const auto answer = link_->PollAnswer();
    if (!answer) return;
    completions_.Post(onEntered_, answer->result);
    if (answer->result != Result::Ok) return Disconnect();
    entered_ = true;
    speaker_ = devices_.openSpeaker();
    OpenOrCloseMicrophone();
}

void VoiceRoom::Disconnect() {
    // Cleared before `OpenOrCloseMicrophone` runs, which would otherwise open the microphone
    // again.
    entered_ = false;
    link_.reset();
    speaker_.reset();
    OpenOrCloseMicrophone();
    while (!talkers_.empty()) DropTalker(std::string(talkers_.begin()->first));
}

void VoiceRoom::OpenOrCloseMicrophone() {
    // Reports the end of speech while `capture_` still exists.
    if (capture_) SetFramesToSend(0);
    capture_.reset();
    if (!entered_ || !micOn_) return;
    if (auto microphone = devices_.openMicrophone()) capture_ = Capture{std::move(microphone), Encoder(kBitsPerSecond)};
}

void VoiceRoom::Speak() {
    for (Frame frame; capture_ && capture_->microphone->Read(frame);) {
        capture_->level = LevelOf(frame);
        // A loud frame sets the count to 20 and each quiet one takes 1 off. The 20th quiet frame
        // in a row reaches 0 and is not sent, so 19 quiet frames follow the last loud one.
        SetFramesToSend(capture_->level >= kSpeechLevel ? kTrailingFrames : std::max(capture_->framesToSend - 1, 0));
        if (capture_->framesToSend == 0) continue;
        VoiceSpeech speech;
        speech.set_frame(capture_->encoder.Encode(frame));
        link_->Send(speech);
    }
}

void VoiceRoom::SetFramesToSend(int frames) {
    const bool wasSpeaking = std::exchange(capture_->framesToSend, frames) > 0;
    // Only crossing zero is reported: 0 to 20 posts true, 20 to 19 posts nothing, 1 to 0 posts
    // false.
    if (wasSpeaking != (frames > 0)) completions_.Post(onSpeaking, userId_, !wasSpeaking);
}

void VoiceRoom::Listen() {
    while (const auto message = link_->Next()) {
        const auto* speech = dynamic_cast<const VoiceSpeech*>(message.get());
        if (!speech || blackList_.contains(speech->userid())) continue;
        if (!talkers_.contains(speech->userid())) {
            if (talkers_.size() >= kMaxTalkers) continue;
            // Starts the beat anew, so that the silence before the first talker does not count as
            // frames due.
            if (talkers_.empty()) metronome_.emplace();
            completions_.Post(onSpeaking, speech->userid(), true);
        }
        Talker& talker = talkers_[speech->userid()];
        talker.buffer.Push(talker.decoder.Decode(speech->frame()));
    }
    while (!talkers_.empty() && metronome_->Tick()) PlayFrame();
}

void VoiceRoom::PlayFrame() {
    Frame mix{};
    std::vector<std::string> finished;
    for (auto& [userId, talker] : talkers_) {
        if (const auto frame = talker.buffer.Pop()) {
            MixInto(mix, *frame);
            talker.silentFrames = 0;
        } else if (++talker.silentFrames > kPauseFrames) {
            finished.push_back(userId);
        }
    }
    // The buffers were emptied by one frame even if the speaker is off, so switching it on joins
    // the talk where it is now.
    if (speaker_ && speakerOn_) speaker_->Write(mix);
    // Erasing inside the loop above would invalidate its iterator.
    for (const std::string& userId : finished) DropTalker(userId);
}

// `userId` must not refer to the key inside `talkers_`, because it is used after the erase.
// Callers pass a copy.
void VoiceRoom::DropTalker(const std::string& userId) {
    if (talkers_.erase(userId)) completions_.Post(onSpeaking, userId, false);
}

} // namespace voice
