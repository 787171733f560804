#pragma once

#include "engine/scene/Component.h"
#include "platform/voice/VoiceRoom.h"

/// Plays the phone's voice class with a `VoiceRoom`. Its key comes from the settings.
class VoiceBridgeStandIn : public engine::Component {
public:
    static constexpr std::string_view kClass = "com.Vorn.voice.VoiceChatBridge";
    /// The object that hears who is speaking.
    static constexpr char kListener[] = "VoiceChatMgr";

private:
    void Awake() override;
    void Update() override { room_.Poll(); }
    void OnDestroy() override { room_.Exit(); }

    void EnterRoom(const protocol::VoiceIdentity& identity, const std::string& key);
    void Set(bool& flag, bool value);

    voice::VoiceRoom room_;
    std::string appId_;
    std::string relay_;
    bool running_ = true; ///< Between "stop" and "start" nothing is captured or played.
    bool micOn_ = false;
    bool speakerOn_ = false;
    bool muted_ = false; ///< Silences the microphone, whatever its switch.
};
