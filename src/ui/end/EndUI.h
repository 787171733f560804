#pragma once

#include <array>

#include "ui/activity/BaseActivity.h"

class Actor;

/// The popup "EndUI" that closes every match. It shows who won and settles the day's counters; after a quick match it
/// also pays gold, offers the queued activity windows and counts down to the next match.
class EndUI : public BaseActivity {
public:
    // The result: EndUI.cpp.

    /// A second call does nothing, so a match is paid once.
    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void Hide() override;
    /// To the lobby, without asking for another match.
    void OnClickEnd();
    static bool isQuicklMatch();

    // Gold and counters: EndRewards.cpp.

    int GoldSum() const { return goldSum; }
    void GoldDouble();

    // The buttons, the queue and the countdown: EndQueue.cpp.

    void OnClickAgain() { GameOver(); }
    void OnClickSuit();
    /// Closes `UI_ADGold`.
    void OnClickADDouble();

    Ref<Image> BackImage;
    Ref<Label> EndText;
    Ref<SceneObject> stage; ///< Makes way for the gold panel.
    Ref<SceneObject> winnerContent, AvatarContainer;
    /// The hider won, the hider lost, the seeker won, the seeker lost.
    std::array<Ref<SceneObject>, 4> rariredoResultTxt;

    Ref<SceneObject> Gold;
    /// The lines of the gold panel; each is shown and hidden with its parent.
    Ref<Label> resultTxt, basic, kill, urgentTaskTxt, voteGhost, mission, clothTxt, neutralTxt, consolationTxt;
    Ref<Label> sum;

    Ref<SceneObject> button, doubleButton, SuitButton;
    Ref<Label> TimeTxt;
    Ref<SceneObject> UI_ADGold;
    Ref<Label> ADGetGoldNum;

    /// With whether the local player won.
    Signal<bool> resultShown;

    /// Counts a match on the planet map for the pet activity, which plugs it in; run when the screen starts.
    static inline void (*countPlanetMatch)() = nullptr;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, countPlanetMatch};

private:
    void Awake() override;
    void Start() override;

    /// These answer whether the local player won.
    bool ShowClassicResult();
    bool ShowRariredoResult();
    void AddWinner(const Actor& actor);
    void TextDisplay();

    void PayMatchGold(bool won);
    void GoldCount(int result);
    void CountMatch(bool won);
    void DisposeTask();
    void ShowDoubled();
    void ShowAdGold(int gold);

    void ButtonDisplay();
    void OfferEndGameVideo();
    void Popout();
    void PopNewPage();
    void PopGetPage();
    void StartCountDown();
    bool MayCount() const;
    Routine TheLast();
    void ShowTime();
    void GameOver();

    bool shown_ = false;
    bool queueRuns_ = false; ///< The countdown waits for its open windows, though the buttons may be used meanwhile.
    int goldSum = 0;
    int taskGetCouponNum = 0;
    int Time = 0; ///< Seconds until the next match; 0 waits for a button.
    RoutineHandle routine;
    bool active = false; ///< The player has asked for the doubling.
};

/// The activity windows that its queue opens must be built after it.
Ref<EndUI> BuildEndScreen(Node parent);
