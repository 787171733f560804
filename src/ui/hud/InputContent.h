#pragma once

#include "app/global/GameEnums.h"
#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"
#include "engine/resources/Sprite.h"

class Actor;
class BaseTrigger;
class PlayerController;
class UIButton;
class UIPlayerInfo;

/// The action buttons: kill, report, use, vent and sabotage. The bus tells it which of them apply, and it turns each
/// click into a call on the local player's controller or an event for the server.
class InputContent : public Component, public MsgRegister {
public:
    /// Once the match's map is chosen.
    void InitChangeData();
    /// Lays the buttons out for the local player's role.
    void Init();
    void HandMsg(MsgType msg, const Payload& body) override;
    void OnClick(SceneObject& go);
    /// Kills or catches the player in range. True when an event was sent.
    bool KillTarget();

    Ref<SceneObject> bad, common; ///< Classic's two groups of buttons.
    Ref<SceneObject> rariredo;
    Ref<UIButton> btnKill;
    Ref<Button> btnDestroy, btnVent, btnReport, btnUse;
    engine::SpritePtr mapImg, securityImg, useImg; ///< The faces of the use button.
    Ref<UIPlayerInfo> PlayerInfo;

    // What the coach may point at.
    bool isUseBtn = false; ///< The use button stands for a task.
    bool isKillBtn = false;
    bool isDestoryBtn = false;

private:
    void OnEnable() override { MsgFacade::Register(this); }
    void OnDisable() override { MsgFacade::DeRegister(this); }
    void Update() override;

    // The role, meetings and the state of the game: InputContent.cpp.
    void HandleInMeeting(MsgType msg, const Payload& body);
    void OnDiscussStart();
    void HandleGameStateChange(GameState state);
    void PlayerDie();
    void SwitchVent();

    // Players and bodies in range: InputContentTargets.cpp.
    void OnActorInViewStateChange();
    void OnDeabodyInViewStateChange();
    void SetCanKillDuelGoofyBird();
    bool CatchHider(const Actor& target);
    void KillActor(const Ref<Actor>& target);

    // Things on the map: InputContentTriggers.cpp.
    void OnEnterTrigger(const Ref<BaseTrigger>& trigger);
    void OnLeaveTrigger(const Ref<BaseTrigger>& trigger);
    void OfferUse(bool usable);
    void OfferVent(bool offered);

    bool ventUnlockState = false; ///< Every click is ignored while the player dives or climbs.
    bool onDiscuss = false;
};

/// Also builds the role panel.
Ref<InputContent> BuildActionButtons(Node parent);
