/*
 * Connects the game to the voice relay, for live rooms and for recorded messages. InitSDK supplies
 * the settings, Init signs in, and EnterRoom calls Init itself, so a room can be entered without a
 * separate sign-in. Messages pass through two queues: OnRecorded and OnDownloaded only add file
 * paths, and Update takes them out again to upload or play them. Update must keep running, since
 * it also polls the room and the message layer.
 */
#include "social/voice/GMESDKHost.h"

#include <nlohmann/json.hpp>

#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/io/Device.h"
#include "net/battle/BattleServer.h"
#include "net/session/LoginHelper.h"

using namespace engine;
using voice::Result;

namespace {

/// A desktop asks nobody for the microphone.
constexpr int kPermissionGranted = 0;

// The queue must not be empty. The path is moved out before its slot is removed.
std::string TakeFirst(std::deque<std::string>& queue) {
    std::string first = std::move(queue.front());
    queue.pop_front();
    return first;
}

// A cancelled request counts as not succeeded but is no reason for a warning.
bool Succeeded(std::string_view request, Result result) {
    if (result != Result::Ok && result != Result::Cancelled) {
        Log::Warning("{} Failed {}", request, static_cast<int>(result));
    }
    return result == Result::Ok;
}

} // namespace

void GMESDKHost::Awake() {
    ins = this;
    Object().KeepAcrossScenes();
    room_.onSpeaking = {this, [this](const std::string& userId, bool speaking) {
                            (speaking ? OnVoiceChatStartSpeak : OnVoiceChatStopSpeak).Emit(userId);
                        }};
}

void GMESDKHost::Update() {
    room_.Poll();
    messages_.Poll();
    // Play would stop a message that is still running, so the next one waits until OnPlayed has
    // cleared the flag.
    if (!mPlayFileList.empty() && !mIsPlaying) Play(TakeFirst(mPlayFileList));
    if (!mRecordedFileList.empty()) UploadFile(TakeFirst(mRecordedFileList));
}

void GMESDKHost::InitSDK(const std::string& jsonConfig) {
    // If the section is not applied, the relay's address stays as it was.
    if (!ApplySection(jsonConfig, "GMESDKHost", {{"SetAuthKey", {this, &GMESDKHost::SetAuthKey}}})) return;
    relay_ = nlohmann::json::parse(jsonConfig).value("VoiceRelay", "");
}

// Signs in again when the user or the key has changed. Arguments that fail the check leave an
// earlier sign-in in place.
void GMESDKHost::Init(const std::string& userId) {
    // A server that has restarted gives a new key at the next login.
    if (isInit && userId == userId_ && AuthKey() == signedWith_) return Log::Info("already initialized");
    if (!Succeeded("Init", TryParse<int>(APPID) && !userId.empty() ? Result::Ok : Result::BadArgument)) return;
    // Passes a function instead of a finished buffer, so that a new one can be signed for each
    // transfer.
    messages_.SignIn(relay_, [this] { return SignedTransfer(); });
    Log::Info("Check permission Code is {}", kPermissionGranted);
    userId_ = userId;
    // A copy, so that a later change of the key shows up in the comparison at the top.
    signedWith_ = AuthKey();
    isInit = true;
}

// The flag is cleared first, so a second call, such as the one from OnDestroy, only logs.
void GMESDKHost::UnInit() {
    if (!std::exchange(isInit, false)) return Log::Info("not initialized");
    room_.Exit();
    messages_.SignOut();
}

void GMESDKHost::EnterRoom(const std::string& roomID, const std::string& userId) {
    if (roomID.empty()) return;
    Init(userId);
    // Init returns no result, so the flag tells whether there is a sign-in to work with.
    if (!isInit) return;
    const protocol::VoiceIdentity identity{APPID,
                                           roomID,
                                           userId,
                                           LoginHelper::ins.VoiceTicket(),
                                           LoginHelper::ins.NextVoiceSequence(),
                                           LoginHelper::ins.ServerMillis()};
    room_.Enter(relay_, identity, AuthKey(), {this, &GMESDKHost::OnRoomEntered});
}

/// Stamped as a room entry is, since the relay takes each transfer's buffer only once.
std::string GMESDKHost::SignedTransfer() const {
    // Names its fields because it leaves out the room, which EnterRoom fills in.
    const protocol::VoiceIdentity identity{.appId = APPID,
                                           .userId = userId_,
                                           .ticket = LoginHelper::ins.VoiceTicket(),
                                           .sequence = LoginHelper::ins.NextVoiceSequence(),
                                           .time = LoginHelper::ins.ServerMillis()};
    return protocol::BuildAuthBuffer(identity, AuthKey());
}

// The player's own key goes before the configured one. The result refers to the stored string and
// is not a copy.
const std::string& GMESDKHost::AuthKey() const {
    const std::string& ownKey = LoginHelper::ins.VoiceKey();
    return ownKey.empty() ? AUTH_KEY : ownKey;
}

// ExitRoom switches both devices off, so the player's settings are applied again after each
// successful entry.
void GMESDKHost::OnRoomEntered(Result result) {
    if (!Succeeded("EnterRoom", result)) return;
    EnableMic(XGlobal::enableMicrophone());
    EnableSpeaker(XGlobal::enableSpeaker());
}

void GMESDKHost::ExitRoom() {
    room_.Exit();
    EnableMic(false);
    EnableSpeaker(false);
}

void GMESDKHost::StartRecord() {
    // Files are named 0.silk, 1.silk and so on, so a new recording does not overwrite one that is
    // waiting for its upload.
    messages_.StartRecording(Device::DataFolder() / fmt::format("{}.silk", recordings_++),
                             {this, &GMESDKHost::OnRecorded});
}

void GMESDKHost::OnRecorded(Result result, const std::string& path) {
    if (Succeeded("Record", result)) mRecordedFileList.push_back(path);
}

void GMESDKHost::UploadFile(const std::string& recordedFile) {
    const Ref<BattleServer> match = BattleServer::ins;
    // Outside a match the recording is dropped, because Update has already taken it off the queue.
    if (recordedFile.empty() || !match) return;
    // The match owns the completion, so that an upload which outlasts it is not announced in the next.
    messages_.Upload(recordedFile, {match, [match](Result result, const std::string&, const std::string& fileId) {
                                        // An upload may finish after the match has been decided;
                                        // it is then not announced.
                                        if (!Succeeded("Upload", result) || match->is_GameOver) return;
                                        match->SendVoiceChat(PlayerDataManager::ins->roleData.AccountID, fileId);
                                    }});
}

void GMESDKHost::DownloadFile(const std::string& downloadUrl) {
    if (downloadUrl.empty()) return;
    // The separate ending keeps download 0 from overwriting recording 0 in the same folder.
    messages_.Download(downloadUrl, Device::DataFolder() / fmt::format("{}.silk_down", sUid++),
                       {this, &GMESDKHost::OnDownloaded});
}

void GMESDKHost::OnDownloaded(Result result, const std::string& path, const std::string& fileId) {
    if (!Succeeded("Download", result)) return;
    mPlayFileList.push_back(path);
    // The queue is read in Update, so listeners hear of the download before it starts to play from
    // there.
    OnVoiceChatDownloadComplete.Emit(fileId, path);
}

void GMESDKHost::Play(const std::string& fileToPlay) {
    // The flag stays set here; OnPlayed clears it once the message has ended.
    if (mIsPlaying) return messages_.StopPlaying();
    if (fileToPlay.empty()) return;
    // Set before the call, because an OnPlayed that ran within it would otherwise be overruled and
    // the queue would never move on.
    mIsPlaying = true;
    messages_.Play(fileToPlay, {this, &GMESDKHost::OnPlayed});
    OnVoiceChatStartPlay.Emit(fileToPlay);
}

void GMESDKHost::OnPlayed(Result result, const std::string& path) {
    // Called only for its warning. A failed message must also clear the flag and be deleted, or it
    // would block those behind it.
    Succeeded("Play", result);
    mIsPlaying = false;
    std::error_code ignored;
    // The error code form does not throw if the file cannot be removed. Any file given to Play is
    // deleted here, so listeners of the signal below get the path of a file that is normally gone.
    std::filesystem::remove(path, ignored);
    OnVoiceChatStopPlay.Emit(path);
}
