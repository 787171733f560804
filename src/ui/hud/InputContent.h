#pragma once

#include <string_view>
#include <vector>

#include "app/global/Catalog.h"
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
/// click into a call on the local player's controller or an event for the server. In Rariredo it also shows the
/// round that `RariredoRound` keeps, with the seeker's lives, and holds the hider's disguises.
class InputContent : public Component, public MsgRegister {
public:
    /// Once the match's map is chosen, while the buttons are enabled.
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

    // Rariredo: what both sides see, the seeker's controls and the hider's.
    Ref<Label> countDown, explain, disguiserLiveNum, searcherLiveNum;

    static constexpr int kHearts = 5;
    static constexpr float CDTime = 1.5f; ///< Between two searches.
    Ref<SceneObject> searcher, hitPoint, heartGlow;
    std::vector<Ref<Image>> heartImg;
    Ref<Button> btnSearch;
    Ref<Image> CDImage, hurt;
    Ref<Label> CDTxt;

    /// One place in the drawer.
    struct Offer {
        Ref<Image> cell, picture;
        bool isCoupon = false;
        int index = -1; ///< In the map's table of disguises.
    };
    static constexpr int random_Num = 6; ///< The free offers; one for coupons follows them.
    static constexpr int kDisguiseCoupons = 5;
    static constexpr int random_BuyCount = 10; ///< The gold for a reroll.
    void ChooseDisguise(size_t slot);
    /// Sells a new set of offers.
    void RandomBox();
    std::vector<Offer> buttons;
    Ref<UiRect> morth; ///< The drawer.
    Ref<SceneObject> camouflage;
    Ref<Image> btnCamouflage, drawerArrow, gold;
    Ref<Label> lockTxt, goldBuyNum, toRandomNeed;
    engine::SpritePtr lockImg, unlockImg;

private:
    void OnEnable() override;
    void OnDisable() override;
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

    // Rariredo's round, as `RariredoRound` rules it: InputContentRound.cpp.
    void InitRound();
    void Explain(std::string_view key);
    void OnTimeLineChange();
    void StartKillTime();
    void CountDown();
    void UpdateLiveState(const Actor& actor);
    void PlayerStatusBarUpdate(const Actor& actor);
    void ShowLiveCounts();
    void Search();
    void HitPointMA();
    void LoseHalfAHeart();
    Routine KillCD();
    void OpenMap();
    void SwitchLock();
    void ShowLock();

    // Rariredo's disguises: InputContentItemBox.cpp.
    void GeneralBox();
    /// A place in `goldBox`, which holds `count`, for each free offer; then one in `couponBox`.
    std::vector<int> RandomIndex(int count) const;
    void DealDisguises();
    void MarkWornDisguise();
    void ShowRerollPrice();
    void SwitchDrawer();

    bool ventUnlockState = false; ///< Every click is ignored while the player dives or climbs.
    bool onDiscuss = false;

    float expireTime = 0; ///< On the server's clock.
    int disguiserNum = 0, searcherNum = 0;
    int HPNum = 2 * kHearts;
    bool isLock = false;
    bool isOpent = true;
    std::vector<Catalog::ChangeData> changeDatas;
    std::vector<int> goldBox, couponBox; ///< Indices of `changeDatas`.
    int buy_Num = 0;                     ///< Rerolls so far.
};

/// Also builds the role panel.
Ref<InputContent> BuildActionButtons(Node parent);
void BuildRariredoControls(Node panel, const Ref<InputContent>& hud);
