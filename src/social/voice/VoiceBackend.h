#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"

/// What the two voice back ends have in common: a room, and a section of the remote configuration.
class VoiceBackend : public Component {
public:
    void SetAPPID(const std::string& appID) { APPID = appID; }
    /// These two write `ChatType` and `ChatSdk`. A text that is no number is logged and changes nothing.
    static void SetType(const std::string& type);
    static void SetSDK(const std::string& sdk);

    virtual void EnterRoom(const std::string& roomId, const std::string& userId) = 0;
    virtual void ExitRoom() = 0;
    virtual bool IsRoomEntered() const = 0;
    virtual void EnableMic(bool isEnabled) = 0;
    virtual void EnableSpeaker(bool isEnabled) = 0;
    /// From 0 to 100.
    virtual int GetMicLevel() const = 0;
    virtual void AddAudioBlackList(const std::string& userId) = 0;
    virtual void RemoveAudioBlackList(const std::string& userId) = 0;

    Signal<const std::string&> OnVoiceChatStartSpeak, OnVoiceChatStopSpeak;
    std::string APPID = "0";

protected:
    using Setters = std::map<std::string, Callback<const std::string&>>;

    /// Hands each value of the document's `section` to the setter of its name: one of the three above, or of `own`.
    /// Throws at any other name. False when there is no such section.
    bool ApplySection(const std::string& jsonConfig, const std::string& section, Setters own);
};
