#pragma once

#include <optional>

#include "platform/bridge/Bridge.h"
#include "social/voice/VoiceBackend.h"

/// The back end that forwards to the phone's voice class. It has rooms only. Without that class every operation does
/// nothing, and a call that fails is logged and survived.
class VoiceChatMgr : public VoiceBackend {
public:
    static inline Ref<VoiceChatMgr> ins;

    void InitSDK(const std::string& jsonConfig);
    void SetUrl(const std::string& url) { mUrl = url; }

    void Init();
    void OnStart() { Call("start"); }
    void OnStop() { Call("stop"); }
    void Mute(bool enable) { Call("mute", enable); }

    /// Hands the bridge the player's voice key too, which signs the entry.
    void EnterRoom(const std::string& roomId, const std::string& userId) override;
    void ExitRoom() override { Call("exitRoom"); }
    bool IsRoomEntered() const override { return Call<bool>("isRoomEntered"); }
    void EnableMic(bool enable) override { Call("enableMic", enable); }
    void EnableSpeaker(bool enable) override { Call("enableSpeaker", enable); }
    int GetMicLevel() const override { return Call<int>("getMicLevel"); }
    void AddAudioBlackList(const std::string& userId) override { Call("addAudioBlackList", userId); }
    void RemoveAudioBlackList(const std::string& userId) override { Call("removeAudioBlackList", userId); }

    void OnHasAudio(const std::string& userId) { OnVoiceChatStartSpeak.Emit(userId); }
    void OnNoAudio(const std::string& userId) { OnVoiceChatStopSpeak.Emit(userId); }

    std::string mUrl;

private:
    void Awake() override;
    void Start() override { Init(); }

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const {
        try {
            if (_mgrJC) return _mgrJC->Call<Result>(method, args...);
        } catch (const std::exception& error) {
            LogFailure(error);
        }
        return Result();
    }
    static void LogFailure(const std::exception& error);

    std::optional<BridgeClass> _mgrJC;
};
