#pragma once

#include <string>

class Actor;

/// The match's voice as its connection, its meeting and its HUD see it, without knowing the voice controller, which
/// plugs itself in when the game is put together. Until then there is no voice: nothing is open, heard or recorded.
class VoiceRoom {
public:
    struct Facade {
        bool (*isOpen)() = nullptr;
        void (*close)() = nullptr;
        void (*addUUID)(const std::string& uuid) = nullptr;
        void (*receiveVoiceMsg)(int id, const std::string& url) = nullptr;
        bool (*isSpeaking)(const Actor& actor) = nullptr;
        void (*setMuted)(const Actor& actor, bool muted) = nullptr;
        void (*enableMic)(bool isEnabled) = nullptr;
        void (*enableSpeaker)(bool isEnabled) = nullptr;
        int (*getMicLevel)() = nullptr;
        int (*getPttMicLevel)() = nullptr;
        void (*startRecord)() = nullptr;
        void (*stopRecord)() = nullptr;
    };

    /// A controller runs the match's room.
    static bool IsOpen();
    /// The room's controller goes, if there is one.
    static void Close();
    static void AddUUID(const std::string& uuid);
    /// Only an open room takes it.
    static void ReceiveVoiceMsg(int id, const std::string& url);
    static bool IsSpeaking(const Actor& actor);
    /// The local player's own choice not to hear someone, in an open room.
    static void SetMuted(const Actor& actor, bool muted);

    // These reach every back end that exists, open room or not.
    static void EnableMic(bool isEnabled);
    static void EnableSpeaker(bool isEnabled);
    static int GetMicLevel();
    static int GetPttMicLevel();
    static void StartRecord();
    static void StopRecord();

    static void PlugIn(const Facade& facade) { facade_ = facade; }

private:
    static Facade facade_;
};
