#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"
#include "engine/scene/FirstValues.h"
#include "protocol/MatchEnums.h"
#include "protocol/MissionType.h"

class Actor;
class AutoCloseDoor;
class Deadbody;
class Door;
class EmergencyReportTrigger;
class EnterCleanRoom;
class MissionCell;
class MissionTrigger;
class Room;
class SpawnPoint;
class SyncablePlayer;
enum class RoomType : int32_t;

/// The hub of a match: its actors, task records, emergency, doors and rooms. It sends nothing, and changes only on
/// the server's events and the bus.
class GameController : public Component, public MsgRegister {
public:
    /// What the end screen pays for.
    struct GoldBonusItems {
        int Basic = 0, Result = 0, Mission = 0, Kill = 0, VoteGhost = 0, UrgentTask = 0, HatBonus = 0, SkinBonus = 0;
    };

    static inline Ref<GameController> Instance;

    /// Once, when the chosen map has been switched on.
    void Init();
    bool HasMap() const { return hasMap_; }
    void HandMsg(MsgType msg, const Payload& body) override;
    void CorrectAutoStartGameLeftTime(float value);

    // Actors: GameController.cpp.

    Ref<Actor> Spawn(bool isMe, ActorType type, int color);
    Ref<Actor> CheckExistOccupation(EnumType::OccupationType occupationType) const;
    /// The nearest player that the local one sees and could kill.
    Ref<Actor> GetActorInViewByDistance(float distance) const;
    /// The first body in view and in range, which need not be the nearest.
    Ref<Deadbody> GetDeadBodyInViewByDistance(float distance) const;
    void ClearActorsVoteId();
    void ClearActorsReporter();
    void SyncActorEquip(int color, Ref<SyncablePlayer> sync, bool hasControl, int skinIdx, int hatIdx, int petIdx);
    /// Disguises a player as that entry of the map's morph table.
    void SyncActorChange(int changeIdx, Ref<SyncablePlayer> syncable);

    std::vector<Ref<Actor>> allActors; ///< The local player first.
    Ref<SpawnPoint> lobbySpawnPoint;
    Ref<SpawnPoint> spawnPoint_RE; ///< The start of play.
    Ref<SpawnPoint> spawnPoint_Meet;

    // Tasks and emergencies: GameMissions.cpp.

    /// Draws the task list from the match's seed, so that every client draws the same.
    void GenerateMisson();
    std::shared_ptr<MissionCell> GetMissionCell(MissionType type) const;
    std::vector<std::shared_ptr<MissionCell>> GetActiveMissions() const;
    void ActivateMission(MissionType type);
    /// The account `syncId` has finished a task or a repair.
    void MissionSuccess(int64_t syncId, int missionId);
    bool IsMissionComplete(MissionType type) const;
    static bool IsMissionEmergency(MissionType type) { return IsEmergency(type); }
    bool IsEmergencyMissionActive() const;
    void SyncMissionRemainTime(MissionType type, float remain);
    void SyncMission(MissionType type, int state);
    void CallRector(int curStep);
    void ReactorAnimator(MissionType type, bool isOn);

    std::vector<Ref<MissionTrigger>> allMissionTriggers;
    std::vector<std::shared_ptr<MissionCell>> missions; ///< A record stands here once for each of its triggers.
    std::shared_ptr<MissionCell> emergencyMission;      ///< Null unless one is running.
    int MissionCompletedCount = 0;
    bool emergencyCoolDown = true; ///< True when a sabotage may be started.
    float FixLightsCoolingTime = 0;
    float VIEW_DISTANCE_FACTOR = 1;
    int leftReactorNum = 0; ///< Hand scanners being held.
    bool NO_WIFI = false;
    bool NO_ELECTRIC = false;

    // Doors and rooms: GameWorld.cpp. An id that the map lacks is logged and ignored.

    void CloseDoor(int DoorId);
    void OpenTheDoor(int doorID);
    void StartCleanRoom(RoomType type);
    /// The first room when none has that type.
    Ref<Room> GetRoom(RoomType type) const;

    /// A player starts or stops watching the camera console. The cameras on the map show that they are watched until
    /// the last watcher stops.
    void WatchCameras(int64_t watcher, bool watching);

    std::vector<Ref<Room>> rooms;
    std::map<RoomType, Ref<EnterCleanRoom>> cleanRooms;
    std::map<int, Ref<AutoCloseDoor>> autoCloseDoors;
    std::vector<Ref<Door>> allDoors;
    std::set<int64_t> cameraWatchers;

    // Meetings.

    /// Switches the emergency button off for a while; for the player who pressed it, for good.
    void RestEmergencyButton(bool pressedByMe);

    Ref<EmergencyReportTrigger> emergencyReportTrigger;
    bool emergencyReportCoolDown = true; ///< True when an emergency meeting may be called.
    bool emgrgencyRrportOver = false;    ///< The local player has called its one.
    static inline int VoteResult = 0;
    static inline int64_t VoteDeadGamerID = 0;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Scene, VoteResult, VoteDeadGamerID};

    float autoStartGameTime = -1; ///< Until the room starts by itself.
    bool IsZavodarTime = false;
    bool BuyGhostCard = false;
    GoldBonusItems goldBonusItems;
    std::map<int, int> voteOustGhostActor; ///< The ejections, for the end screen.

private:
    static constexpr float kLightsCooldown = 60;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartGame();
    void HandleMissionSuccess();
    void InitMission();
    void InitDoors();
    void InitRoom();
    void EndEmergency(MissionType type);
    void SetViewFactor(float factor);

    bool hasMap_ = false;
    bool allMissionCompleteADPushed = false;
};

/// What every match stands on: the clock, the camera and its light, the controller and the link to the server.
Ref<GameController> BuildMatchCore();
