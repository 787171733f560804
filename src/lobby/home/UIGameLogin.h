#pragma once

#include <string_view>
#include <vector>

#include "ui/activity/BaseActivity.h"

class UIJoinRoom;

/// The lobby screen "gamelogin": the ways into a match, the player's purse, and the doors to every other screen.
class UIGameLogin : public BaseActivity {
public:
    Ref<InputField> nameInput;
    Ref<SceneObject> nameNeeded;
    std::vector<Ref<Button>> startButtons;
    Ref<Label> verTxt, goldText, couponTxt;

    /// The labels of the start buttons, which count the seconds of a search.
    Ref<Label> matchTxt;
    std::vector<Ref<Label>> rariredoMatchTxts;
    /// Rariredo's two start buttons, of which the configuration shows one: at once, or by way of `rariredoPage`.
    Ref<SceneObject> btn_IOSpeekaboo, btn_ModeSwitch;
    Ref<SceneObject> rariredoPage, UI_Net;

    Ref<SceneObject> createRoom;
    Ref<Toggle> dmmBtn; ///< On for a Rariredo room.
    Ref<UIJoinRoom> joinRoom;

    Ref<SceneObject> suitButton, passBtn, petEventBtn, weekendBtn, optionBtn, taskUI, dot;
    Ref<SceneObject> UI_ADGold, UI_GetGold;
    Ref<Label> offeredGold, receivedGold;

    Ref<SceneObject> feedback;
    Ref<InputField> feedbackContent, feedbackContact;

    // The screen: UIGameLogin.cpp.

    void Show(const Payload& data, Action showAction, Action hideAction) override;
    /// The buttons that refuse during a search, told apart by their names.
    void OnClick(SceneObject& clicked);
    void OnClickRandName();
    /// Masks listed words in the name field. The name that others see is the player card's.
    void SavePlayerName();
    /// No search starts without a name, so the buttons that would start one are greyed out meanwhile.
    void OnNameChanged();
    void OnClickPrivacy();
    void OnClickagreement();
    void OnClickQuit();

    void OnClickFeedback();
    void OnClickCloseFeedback() { feedback->SetActive(false); }
    void OnClickSendFeedback();

    // Finding a match: UIGameLoginMatch.cpp.

    /// "Classic", "Rariredo", or "MatchRariredo" from the Rariredo page.
    void OnClickStartMatch(std::string_view mode);
    /// By way of the daily pass, when that is on.
    void TrafficPermitMatch();
    void RariredoMatch();
    /// By way of the day's pop-ups, when their chance comes up.
    void QuicklyMatchStart();
    /// Starts a search, or cancels the one that runs.
    void StartGame();
    void CancelMatch();
    void CloseRariredoPage();

    void OnClickCreatRoom();
    void OnClickJoinRoom();
    void JointRoom();

    bool isMatching = false;

private:
    void Awake() override;
    void Start() override;
    void mHandMsg(MsgType msg, const Payload& body) override;

    /// Notes the time of the first run.
    static void Account();
    /// Shows the features that the configuration has switched on.
    void UIController();
    /// The pop-ups that greet the player, once in a run.
    void Advertisement();
    void ShowPurse();
    void OpenShop();
    void OpenWeekendWheel();
    void AskForFreeGold();
    void OnFreeGoldPaid(bool paid);

    static bool HasPass();
    void UpdateMatch();
    void StartMatch();
    void ShowSearch();

    int time = 0;              ///< Seconds since the search began.
    bool isStartMatch = false; ///< The search's request has been sent.
};

/// The screen goes under `home`, and its dialogs under `windows`, which is drawn later.
Ref<UIGameLogin> BuildLobby(Node home, Node windows);
