#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/physics/Collider.h"

namespace engine {
class Body;
class Joystick;
} // namespace engine

class Actor;
class BaseTrigger;
class Deadbody;
class LightSource;
class ShadowController;
class Vent;

/// Turns the local player's input into play. It sits on the local actor, steers it by the scene's joystick, picks its
/// targets and owns its view light. A button's request changes nothing until the server's event comes back.
class PlayerController : public Component, public engine::ContactListener {
public:
    static inline Ref<PlayerController> Instance;

    // Moving, seeing and dying: PlayerController.cpp.

    void Init();
    void SetCanMove(bool value) { canMove = value; }
    void UpdateFacing(bool facingRight);
    Vec2 GetPos() const { return Object().Position(); }
    /// Sizes the view light for the mode, phase, side and live state.
    void UpdateViewType();
    float GetViewDistance() const;
    /// Whether it notices a player or a body on `ground`, which is `distance` away.
    bool Sees(Vec2 ground, float distance) const;
    /// Whether a wall or a shut door keeps the view light off `ground`.
    bool IsInShadow(Vec2 ground) const;
    /// To its place at the meeting.
    void ResetPos();
    void ClearVoteEnd();
    void Dead(Ref<Actor> killer);
    void Fail(Ref<Actor> killer);

    // Targets and buttons: PlayerActions.cpp. A swallowed player has no targets.

    Ref<Actor> GetTargetActor() const;
    Ref<Deadbody> GetTargetDeadbody() const;
    void SetTargetActor(Ref<Actor> target);
    void SetTargetDeadbody(Ref<Deadbody> target);
    void UpdateTargetaDeadbody();
    /// The use button.
    void StartOpreate();
    /// Reports the body in range, or else calls an emergency meeting.
    void Report();
    void SwitchVentState();
    /// Travels to a connected vent.
    void SwitchVent(Ref<Vent> vent);

    // Rariredo's skill timer and detection: PlayerDetection.cpp.

    void HandleDetectedList(bool isRemove, Ref<Actor> d_Actor);

    Ref<Actor> actor;
    Ref<ShadowController> shadow;
    Ref<LightSource> viewLight;
    Ref<engine::Body> rigid;
    Ref<engine::Body> defaultRigid; ///< What the joystick steers while the actor is locked in place.
    Ref<BaseTrigger> curTrigger;    ///< The usable thing that the actor stands at.

    float moveSpeed = 4;
    bool canMove = false;
    bool greenMap = false; ///< The minimap was opened from a map console.
    int CurAssassinate = 0;
    bool IsAssassinate = false; ///< The Assassin has no guess left in this meeting.

    std::vector<Ref<Actor>> exploreActor; ///< Other players who are exploring.
    std::vector<Ref<Actor>> accelerateActor, decelerateActor;
    std::vector<Ref<Actor>> needShowActor; ///< Detected players, whose names blink.
    float skillDuration = 0;
    int changeIndex = -1; ///< The disguise last chosen.

protected:
    void Awake() override;

private:
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsBehindWall(Vec2 ground) const;
    void Steer(Vec2 axes);
    void PlayCutScene(const Ref<Actor>& killer);
    void UpdateTargets();
    Ref<BaseTrigger> UsableTrigger(const engine::Collider& collider) const;

    void SkillSwitch();
    void NameController();
    void ExploreActor(float radius);
    void ShowOwnDetection();
    void Announce(bool detected);
    void BlinkDetectedNames();

    Ref<engine::Joystick> joystick_;
    Ref<Actor> curTargetActor;
    Ref<Deadbody> curTargetDeabody;
    bool sendLock = false; ///< The others have been told that this hider is detected.
    float interval = 0;
};

/// A controller that takes no input and never becomes the `Instance`.
class RemoteController final : public PlayerController {
    void Awake() override;
    void FixedUpdate() override {}
    void Update() override {}
};
