#pragma once

#include <cstdint>
#include <vector>

#include "app/global/GameEnums.h"
#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"
#include "protocol/MissionType.h"

class Actor;
class MissionItem;

/// The status part of a match's HUD. In the waiting room it shows the room's code, its players and the ghost card;
/// in play, the task list, the goal and the name of the room that the player is in.
class IngameContent : public Component, public MsgRegister {
public:
    /// One duck's place, which gold can buy before a quick match.
    struct DuckCard {
        Ref<Image> face;
        Ref<SceneObject> own, fork; ///< Its stamps: the player's, or someone else's.
    };

    void HandMsg(MsgType msg, const Payload& body) override;
    void OnClick(SceneObject& go);
    void OnInviteClick();

    // The waiting room.
    Ref<SceneObject> roomPlayerNumTxtContent; ///< Holds the label "Now".
    Ref<Label> roomIDTxt;                     ///< Shown and hidden with its parent.
    Ref<SceneObject> roomStartBtn, creatRoomTip, friendCanvas, gameReadyCountdownTxt;
    Ref<InputField> InviteFriendIF;

    // The ghost card.
    Ref<SceneObject> ghostCard, holidayDiscount, ghostTip;
    DuckCard ghostImgLef, ghostImgRig;
    Ref<Animator> ghostAnimator;
    Ref<Button> buyGhost;
    Ref<Label> ghostCardAmount, ownGoldNum;

    // In play.
    Ref<UiRect> missionContent; ///< The drawer, built in its closed place.
    Ref<SceneObject> missionLines, nickNames, bannerImg;
    Ref<Image> missionSlider; ///< Shown and hidden with its parent.
    Ref<Label> explainTxt;
    Ref<Label> roomNameTxt; ///< Its parent is hidden while it is empty.

private:
    void OnEnable() override { MsgFacade::Register(this); }
    void OnDisable() override { MsgFacade::DeRegister(this); }
    void Start() override;
    void Update() override;

    // The room, before and during play: IngameContent.cpp.
    void JoinRoom();
    void UpdatePlayerCount();
    void RefreshStartButton();
    void OnMasterChange();
    void GameReady();
    void StartGame();
    void HandleGameStateChange(GameState state);
    void RefreshExplain();
    void RefreshRoom();
    void AddNickName(const Ref<Actor>& actor);

    // The task list: IngameTasks.cpp.
    void AddMission(MissionType type);
    void MissionSuccess(MissionType type);
    void MissionNext(MissionType type);
    void SyncRemainTime(float remain);
    void FlipDrawer();
    Ref<MissionItem> FirstShownLine(MissionType type) const;

    // The ghost card: IngameGhostCard.cpp.
    void OfferGhostCard();
    void BuyGhost();
    void GetWerewolf(const std::vector<int64_t>& buyers);
    void PayForGhostCard();
    void ShowGold();

    std::vector<Ref<MissionItem>> missionItems;
    Vec2 originAnchor;
    bool isExtend = true;
    bool start = false; ///< The master has asked for the start.
    int ghostCardPrice = 0;
    bool isBuy = true; ///< Until the player has paid.
    bool onclickSelf = false;
};

Ref<IngameContent> BuildMatchStatus(Node parent);
/// A part of `BuildMatchStatus`.
void BuildGhostCard(Node parent, const Ref<IngameContent>& status);
