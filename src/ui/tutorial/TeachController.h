#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"

class Actor;
class InputContent;

/// The coach of a Classic match. It names the goal, shows how to walk until the player does, says how to act, points
/// at the button to press, and has a last word for a ghost.
class TeachController : public Component, public MsgRegister {
public:
    void HandMsg(MsgType msg, const Payload& body) override;
    /// Geese and neutrals read `s1`, ducks `s2`.
    void ShowText(const std::string& s1, const std::string& s2);

    Ref<Label> _text;                  ///< Its parent is hidden while it is empty.
    Ref<SceneObject> huadong;          ///< How to walk.
    Ref<SceneObject> dianji;           ///< The tapping hand, built over the use button.
    Ref<SceneObject> point_1, point_2; ///< Its places over the kill and sabotage buttons.
    Ref<InputContent> inputContent;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { MsgFacade::DeRegister(this); }

    Routine CoachTheLiving();
    Routine CoachTheGhost();
    void Say(const std::string& line);
    void ShowGoal();
    void Point(bool duckButtonIsLive, const SceneObject& duckButton);
    bool IsMoving() const;

    Ref<Actor> player;
    bool is_step_Four = false; ///< The hand follows a living player's buttons.
    bool is_step_Five = false; ///< It follows a ghost's.
    bool isDead = false;
};

Ref<TeachController> BuildCoach(Node parent, Ref<InputContent> actions);
