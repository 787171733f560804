#pragma once

#include <deque>

#include "platform/voice/VoiceMessages.h"
#include "platform/voice/VoiceRoom.h"
#include "social/voice/VoiceBackend.h"

/// The back end that holds the voice layer itself and polls it. Besides rooms it has voice messages: a recording is
/// uploaded and announced to the match; an announced one is downloaded, played in its turn and deleted.
class GMESDKHost : public VoiceBackend {
public:
    static inline Ref<GMESDKHost> ins;

    /// Applies its section, and reads the relay's address from the document's "VoiceRelay".
    void InitSDK(const std::string& jsonConfig);
    /// Serves until the gate gives the player a key of their own.
    void SetAuthKey(const std::string& authKey) { AUTH_KEY = authKey; }

    void Init(const std::string& userId);
    void UnInit();

    void EnterRoom(const std::string& roomID, const std::string& userId) override;
    void ExitRoom() override;
    bool IsRoomEntered() const override { return room_.IsEntered(); }
    void EnableMic(bool isEnabled) override { room_.EnableMic(isEnabled); }
    void EnableSpeaker(bool isEnabled) override { room_.EnableSpeaker(isEnabled); }
    int GetMicLevel() const override { return room_.MicLevel(); }
    void AddAudioBlackList(const std::string& userId) override { room_.AddToBlackList(userId); }
    void RemoveAudioBlackList(const std::string& userId) override { room_.RemoveFromBlackList(userId); }

    void StartRecord();
    void StopRecord() { messages_.StopRecording(); }
    int GetPttMicLevel() const { return messages_.RecordingLevel(); }
    void UploadFile(const std::string& recordedFile);
    /// `downloadUrl` is a file id. It comes from another player, and has no part in the file's path.
    void DownloadFile(const std::string& downloadUrl);
    /// While a message plays, this stops it and starts nothing.
    void Play(const std::string& fileToPlay);

    /// The file id and the path.
    Signal<const std::string&, const std::string&> OnVoiceChatDownloadComplete;
    /// The path.
    Signal<const std::string&> OnVoiceChatStartPlay, OnVoiceChatStopPlay;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { UnInit(); }

    const std::string& AuthKey() const;
    std::string SignedTransfer() const;
    void OnRoomEntered(voice::Result result);
    void OnRecorded(voice::Result result, const std::string& path);
    void OnDownloaded(voice::Result result, const std::string& path, const std::string& fileId);
    void OnPlayed(voice::Result result, const std::string& path);

    voice::VoiceRoom room_;
    voice::VoiceMessages messages_;
    std::string relay_;
    std::string AUTH_KEY;
    bool isInit = false;
    /// What the voice messages were signed in with.
    std::string userId_, signedWith_;

    int recordings_ = 0; ///< Names the next recording.
    int sUid = 0;        ///< Names the next download.
    std::deque<std::string> mRecordedFileList;
    std::deque<std::string> mPlayFileList;
    bool mIsPlaying = false;
};
