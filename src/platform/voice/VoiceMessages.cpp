/*
 * Records, transfers and plays voice clips a step at a time, driven by `Poll`. A recording, a
 * playback and a queue of transfers go on side by side, each with state of its own. Whatever ends
 * posts its result to `completions_`, which `Poll` delivers last, so a result is reported in the
 * pass that produced it. The relay address and the signer are read when a transfer reaches the
 * front of the queue, not when it is requested.
 */
#include "platform/voice/VoiceMessages.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "protocol/Voice.pb.h"

namespace voice {
namespace {

/// At this rate the longest message fits `kMaxClipBytes`.
constexpr int kBitsPerSecond = 16'000;
/// The speaker is kept this long after the last frame, since it sounds a little behind what it is given.
constexpr size_t kDrainFrames = 8;

// Upload and playback both read their files through here, so both keep to the same limits. The
// size is checked before the bytes are parsed, and a clip without frames counts as no clip.
std::optional<VoiceClip> ReadClip(const std::string& path) {
    const auto bytes = engine::ReadFile(path);
    VoiceClip clip;
    if (!bytes || bytes->size() > protocol::kMaxClipBytes || !clip.ParseFromString(*bytes)) return std::nullopt;
    if (clip.frames().empty() || clip.frames_size() > protocol::kMaxClipFrames) return std::nullopt;
    return clip;
}

// A write that fails with a `std::runtime_error` becomes a result, so the request still completes
// through its callback.
Result Save(const std::string& path, std::string_view bytes) {
    try {
        engine::WriteFile(path, bytes);
        return Result::Ok;
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("[Voice] {}", error.what());
        return Result::BadFile;
    }
}

} // namespace

void VoiceMessages::SignIn(std::string relay, Signer sign) {
    relay_ = std::move(relay);
    sign_ = std::move(sign);
}

void VoiceMessages::SignOut() {
    EndRecording(Result::Cancelled);
    EndPlayback(Result::Cancelled);
    // The queue is taken out whole, so it is already empty while its entries are reported in
    // order. Their links close with the taken list when the loop ends.
    for (const Transfer& transfer : std::exchange(transfers_, {})) {
        completions_.Post(transfer.done, Result::Cancelled, transfer.path, transfer.fileId);
    }
    sign_ = nullptr;
}

void VoiceMessages::Poll() {
    if (recording_) Record();
    if (playback_) PlayOn();
    // One at a time, so that messages are heard in the order they were sent in.
    if (!transfers_.empty() && Advance(transfers_.front())) transfers_.pop_front();
    completions_.Deliver();
}

void VoiceMessages::StartRecording(std::string path, Done done) {
    // Refusals are posted as well, so the caller hears of them from `Poll` and not inside this
    // call. The recording under way is left as it is.
    if (recording_) return completions_.Post(done, Result::Busy, path);
    auto microphone = devices_.openMicrophone();
    if (!microphone) return completions_.Post(done, Result::NoMicrophone, path);
    recording_ = Recording{std::move(path), std::move(done), std::move(microphone), Encoder(kBitsPerSecond)};
}

void VoiceMessages::Record() {
    // Takes all the frames that the microphone has ready. `recording_` is tested before each read
    // because reaching the longest length ends the recording inside the loop.
    for (Frame frame; recording_ && recording_->microphone->Read(frame);) {
        recording_->level = LevelOf(frame);
        recording_->frames.push_back(recording_->encoder.Encode(frame));
        if (std::ssize(recording_->frames) == protocol::kMaxClipFrames) StopRecording();
    }
}

void VoiceMessages::StopRecording() {
    if (!recording_) return;
    // Stopped before its first frame, a recording counts as cancelled and no file is written.
    if (recording_->frames.empty()) return EndRecording(Result::Cancelled);
    VoiceClip clip;
    for (const std::string& frame : recording_->frames) clip.add_frames(frame);
    EndRecording(Save(recording_->path, clip.SerializeAsString()));
}

void VoiceMessages::EndRecording(Result result) {
    // Posting comes before the reset, which destroys the callback and the path.
    if (recording_) completions_.Post(recording_->done, result, recording_->path);
    recording_.reset();
}

void VoiceMessages::Upload(std::string path, Transferred done) {
    transfers_.push_back({.isDownload = false, .path = std::move(path), .done = std::move(done)});
}

void VoiceMessages::Download(std::string fileId, std::string path, Transferred done) {
    transfers_.push_back(
        {.isDownload = true, .path = std::move(path), .fileId = std::move(fileId), .done = std::move(done)});
}

// An upload's file is read only now, when its turn has come, so what is sent is what the file
// holds at this moment.
std::unique_ptr<RelayLink> VoiceMessages::Call(const Transfer& transfer) const {
    // Signed out, it still asks, and is refused.
    const auto auth = [this] { return sign_ ? sign_() : std::string(); };
    if (transfer.isDownload) {
        C2V_Download request;
        request.set_auth(auth());
        request.set_fileid(transfer.fileId);
        return std::make_unique<RelayLink>(relay_, request);
    }
    const auto clip = ReadClip(transfer.path);
    if (!clip) return nullptr;
    C2V_Upload request;
    request.set_auth(auth());
    request.set_clip(clip->SerializeAsString());
    return std::make_unique<RelayLink>(relay_, request);
}

bool VoiceMessages::Advance(Transfer& transfer) {
    if (!transfer.link) transfer.link = Call(transfer);
    // The first pass opens the link and later ones only poll it. Without a link the file was no
    // valid clip, and the transfer ends in this same pass as `BadFile`, so it does not hold up the
    // queue.
    auto answer = transfer.link ? transfer.link->PollAnswer() : RelayLink::Answer{Result::BadFile};
    if (!answer) return false;
    if (transfer.isDownload && answer->result == Result::Ok) answer->result = Save(transfer.path, answer->clip);
    // A download reports the id it was asked for, an upload the id that the relay answered with.
    completions_.Post(transfer.done, answer->result, transfer.path,
                      transfer.isDownload ? transfer.fileId : answer->fileId);
    return true;
}

void VoiceMessages::Play(std::string path, Done done) {
    if (playback_) return completions_.Post(done, Result::Busy, path);
    const auto clip = ReadClip(path);
    if (!clip) return completions_.Post(done, Result::BadFile, path);
    playback_ = Playback{
        std::move(path), std::move(done), {clip->frames().begin(), clip->frames().end()}, devices_.openSpeaker()};
}

void VoiceMessages::PlayOn() {
    Playback& playback = *playback_;
    // With 100 frames, positions 0 to 99 are decoded, 100 to 107 write nothing while the speaker
    // finishes, and 108 ends the playback. Without a speaker the positions advance just the same,
    // so it still takes its full time and ends as `Ok`.
    for (; playback.metronome.Tick(); ++playback.position) {
        // `EndPlayback` destroys what `playback` refers to, so the loop has to be left at once.
        if (playback.position >= playback.frames.size() + kDrainFrames) return EndPlayback(Result::Ok);
        if (!playback.speaker || playback.position >= playback.frames.size()) continue;
        playback.speaker->Write(playback.decoder.Decode(playback.frames[playback.position]));
    }
}

void VoiceMessages::EndPlayback(Result result) {
    if (playback_) completions_.Post(playback_->done, result, playback_->path);
    playback_.reset();
}

} // namespace voice
