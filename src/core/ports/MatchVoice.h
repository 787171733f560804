#pragma once

#include <string>

#include "core/ports/Port.h"

class Actor;

/// What `MatchVoice` forwards to, once plugged in.
struct MatchVoiceOperations {
    bool (*isOpen)();
    void (*close)();
    void (*addUUID)(const std::string& uuid);
    void (*receiveVoiceMsg)(int id, const std::string& url);
    bool (*isSpeaking)(const Actor& actor);
    void (*setMuted)(const Actor& actor, bool muted);
    void (*enableMic)(bool isEnabled);
    void (*enableSpeaker)(bool isEnabled);
    int (*getMicLevel)();
    int (*getPttMicLevel)();
    void (*startRecord)();
    void (*stopRecord)();
};

/// The match's voice as its connection, its meeting and its HUD see it, without knowing the voice controller, which
/// plugs itself in when the game is put together. Until then there is no voice: nothing is open, heard or recorded.
class MatchVoice : public Port<MatchVoiceOperations> {
public:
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
};
