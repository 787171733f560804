#pragma once

#include <cstdint>
#include <string_view>

#include "core/Prelude.h"
#include "protocol/Packet.h"

class Actor;
class BattleServer;
class GameController;
struct ActorLook;

/// One received event, for as long as it is being applied: it reads the body, looks up the players it names and hands
/// it to the owners of the rules. An event about an unknown player is dropped; a short body throws.
class EventReceipt {
public:
    /// `senderId` is the envelope's: who sent the event, or whom the server's event is about.
    EventReceipt(BattleServer& server, int64_t senderId, std::string_view body);

    void Apply();

private:
    enum class Needs { Nothing, Player, Map };
    struct Row {
        std::string_view name;
        void (EventReceipt::*handler)() = nullptr;
        Needs needs = Needs::Nothing;
    };
    /// One for each code, indexed by code: the receipts of `protocol/BrocastType.def`.
    static const Row kRows[];

    bool Has(Needs needs) const;
    Ref<Actor> ReadActor();
    /// For the events whose body repeats the sender's id. One that names another is a forgery.
    bool NamesItsSender();

    // The room: EventReceipt.cpp.
    void PlayerInfo();
    void ChangeColor();
    template <int ActorLook::* slot>
    void ChangeItem();
    void ChangeMaster();
    void RobCard();
    void Chat();
    void VoiceChat();
    void Microphone();
    void TotalTime();
    void GameStart();
    void GameResult();

    // Tasks and the map.
    void FinishTask();
    void Sabotage();
    void TaskTime();
    void Switches();
    void Reactor();
    void Door();
    void OpenTheDoor();
    void EnterCleanRoom();
    void Monitor();
    void Animation();

    // Kills, meetings and skills: EventReceiptPlay.cpp.
    void Kill();
    void ReportDeadBody();
    void Emergency();
    bool MeetingRefused();
    void Vote();
    void VoteResult();
    void VoteEnd();
    void EatBody();
    void Mute();
    void Thief();
    void Swallow();
    void Morph();
    void Skill();
    void Detected();

    BattleServer& server_;
    GameController& game_;
    const int64_t senderId_;
    const Ref<Actor> sender_;
    Packet packet_;
};
