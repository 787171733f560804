#pragma once

#include <string>

#include "core/Prelude.h"
#include "match/actor/ActorData.h"
#include "protocol/MatchEnums.h"

namespace engine {
class Body;
class Collider;
class WorldText;
} // namespace engine

class Deadbody;
class Pet;
class Room;
class SpawnPoint;
class SyncablePlayer;

/// One player's avatar in a match. It holds the player's side, states and skill, and turns each change into
/// animation, layers, name colours and bus messages. Its object stands at the figure's middle, above the feet.
class Actor : public Component {
public:
    // The radii of the skills' circles, in the units of the object that draws them.
    static constexpr float detectionZone_Explore = 2;
    static constexpr float detectionZone_PowerExplore = 8;
    static constexpr float sprintSpeed = 55;

    /// The local player's; empty until match entry.
    static Ref<Actor> Local();
    static bool LocalIs(ActorType side);

    // Creation, looks and placement: Actor.cpp.

    void Init(ActorType actorType, int color, bool hasControl);
    void UpdateType(ActorType actorType);
    /// With `hasControl` the clothes are the stored selection, whatever the arguments say.
    void UpdateView(int color, bool hasControl, int skin, int hat, int pet);
    void UpdateFacing(bool facingRight);
    void SetVisible(bool state);
    void SpwanIn(bool ignoreAnimation);
    void StarBattle();
    /// At its seat's place in that table.
    void PlaceAt(const Ref<SpawnPoint>& spawns);
    /// As messages carry it.
    int64_t AccountId() const;
    /// A duck of either mode.
    bool IsHunter() const { return type == ActorType::Killer || type == ActorType::Searcher; }
    ActorLook Look() const { return {colorIdx, skinIdx, hatIdx, petIdx}; }
    Vec2 Position() const { return Object().Position(); }
    Vec2 Feet() const { return lishtContent->Position(); }
    float DistanceTo(const Actor& other) const { return glm::distance(Position(), other.Position()); }
    Ref<Room> room() const { return curRoom; }
    void SetRoom(Ref<Room> room);

    // The name above it, and the Rariredo skills: ActorLabel.cpp.

    void SetName(const std::string& name);
    /// Shows `text` literally in place of the name. The speed marks stay.
    void SetLabel(std::string text);
    const std::string& LabelText() const { return label_; }
    void SetLabelColor(Color color);
    ActorSkill CurSkill() const { return curSkill; }
    void SetCurSkill(ActorSkill skill);
    /// Ends the running skill first, which drops the pickup that it was casting.
    void SetSkill(ActorSkill actorSkill);

    // States, death and the occupations' marks: ActorStates.cpp.

    void SetState(ActorState state, bool force = false);
    void SetLiveState(ActorLiveState liveState);
    void Dead(Ref<Actor> killer, bool isVote);
    void Fail(Ref<Actor> killer);
    void KillComplete(const Actor& target);
    /// Swallowed by `EatActor`; none releases it.
    void SetZavodarKill(Ref<Actor> EatActor);
    /// A swallowed player asks for its own death.
    void CheckZavodarKillDead();
    void SetThiefSkill(const Actor& ThiefActor);
    void ShowKillsUI();
    void ShowDoveKillUI();
    void ClearDoveKillUI();

    Ref<ActorView> view;
    Ref<engine::WorldText> nameTxt; ///< Write it through `SetLabel`.
    /// Of the name over the figure, before `NameTags` lifts it clear of others.
    float nameHeight = 0;
    Ref<SceneObject> lishtContent; ///< Holds the view light, at the feet.
    Ref<engine::Collider> actorCollider;
    Ref<engine::Body> rigid;
    Ref<engine::AudioSource> AudioSource; ///< Footsteps.
    Ref<Pet> petData;
    Ref<Deadbody> deadbody;
    Ref<SyncablePlayer> sync;

    bool hasLocalControl = false;
    ActorType type = ActorType::None;
    EnumType::OccupationType OccupationType = EnumType::OccupationType::None;
    ::ActorData ActorData;
    std::string playerName;
    std::string recordName; ///< What the label goes back to after a skill.
    int master = 0;         ///< 1 for the room's owner.
    int colorIdx = 0, skinIdx = 0, hatIdx = 0, petIdx = 0;

    ActorState curState = ActorState::None;
    ActorLiveState curliveState = ActorLiveState::None;
    bool isDead = false;
    bool faceRight = true;
    bool isMoveing = false;
    bool visableState = true;
    bool inPlayerView = false; ///< Seen by the local player. Refreshed five times a second, with `disToPlayer`.
    float disToPlayer = 0;

    bool isReporter = false; ///< Called the current meeting.
    int voteId = 0;          ///< 0 until it has voted in the current meeting.

    // Rariredo.
    bool lockState = false;
    bool isFail = false;
    bool intoTrap = false;
    bool isReadSpell = false; ///< Casting a pickup.
    bool isHideSkill = false;
    float multiplySpeed = 1;

private:
    /// From the figure's middle to its feet, before scaling.
    static constexpr float kFeetDrop = 0.3636f;

    void FixedUpdate() override;
    void LateUpdate() override;

    void TakeStoredLook();
    void Wear(const ActorLook& look);
    /// Scale, mirroring and the place of the feet, for the facing and the disguise.
    void ApplyStance();
    /// So that each circle shows how far its skill, and the scope how far a catch, really reaches.
    void ScaleCircles();
    void ShowPet(bool shown);
    int Seat() const;
    void TestSight();

    Color NameColor() const;
    void ShowLabel();
    void ShowSkill(ActorSkill skill);
    void ActorMoveSpeed();

    void EnterState();
    void PassVentLid(const std::string& animation, float seconds, bool visibleAfter);
    void LeaveMorph();
    void EnterFail();
    void BecomeGhost();
    void LeaveBody();

    Ref<Room> curRoom;
    ActorSkill curSkill = ActorSkill::None;
    float skipTimer = 0;
    std::string label_;
    int speedMarks_ = 0; ///< Arrows after the label: up when positive.
    TimerHandle ventTimer_;
};

/// The player template. A local player's body is moved by physics, another's only by its position.
Ref<Actor> BuildActor(bool isLocal);
