#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"

class Actor;
class VoiceBackend;

/// Voice in one match. It joins the match's room, decides five times a second whom the local player may hear, and tells
/// the bus who is speaking. Hearing is cut here, at the receiver, with the back end's black list.
class VoiceChatController : public Component, public MsgRegister {
public:
    static inline Ref<VoiceChatController> ins;

    /// Takes the voice requests of the game's lower folders, which ask through `MatchVoice`.
    static void PlugIn();

    /// Registers a voice id, which is an account id in decimal. The rules and messages apply to those alone.
    static void AddUUID(const std::string& uuid);
    static Ref<Actor> GetActor(const std::string& uuid);
    void InitRoom(std::string roomId, std::string uuid);

    // These serve every back end that exists, and do nothing without one.
    static void EnableMic(bool isEnabled);
    static void EnableSpeaker(bool isEnabled);
    static bool IsRoomEntered();
    /// From 0 to 100.
    static int GetMicLevel();
    static int GetPttMicLevel();
    static void StartRecord();
    static void StopRecord();

    /// In the room, now: for a screen that opens after the bus has said so.
    static bool IsSpeaking(const Actor& actor);
    void ReceiveVoiceMsg(int id, const std::string& url);

    /// The local player's own choice not to hear someone. It does not stop voice messages.
    void AddMute(const Actor& actor);
    void RemoveMute(const Actor& actor);
    void AddBlack(const Actor& actor);
    void AddWhite(const Actor& actor);
    /// Near the local player, with no wall or closed door between them.
    static bool CheckInRange(const Actor& actor);

    void HandMsg(MsgType msg, const Payload& body) override;

private:
    struct VoiceMsg {
        std::string url;  ///< The file id.
        std::string file; ///< Empty until it is downloaded.
        Ref<Actor> actor;
    };

    void Start() override;
    void OnDestroy() override;

    void Subscribe();
    void UpdateVoiceChat();
    static bool MayHear(const Actor& other);
    void ReportSpeaking(MsgType msg, const std::string& uuid);
    void OnDownloaded(const std::string& fileId, const std::string& path);
    void OnStartPlay(const std::string& path);
    void OnStopPlay(const std::string& path);

    std::string roomId, userId;
    bool gameStart = false;
    bool isStart = false;
    // These hold voice ids: a player who rejoins gets a new actor, but the back end still knows the id.
    std::set<std::string> uuidList, blackList, muteList;
    std::set<std::string> speaking_;
    std::vector<VoiceMsg> voiceMsgList;
};
