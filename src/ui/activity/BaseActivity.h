#pragma once

#include <deque>
#include <queue>
#include <span>
#include <string>
#include <utility>

#include "core/screens/BaseUI.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/FirstValues.h"

/// The base of the lobby, the end screen and the activities: when events run, a queue of windows that open one after
/// another, and the rewards that wait for the pop-up "ReceivePanel".
class BaseActivity : public BaseUI {
public:
    using FinishCallback = Action;
    /// A picture and its caption.
    using Reward = std::pair<engine::SpritePtr, std::string>;

    struct ActivityData {
        bool activitySwitchOn = false;
        int activityPond = 0; ///< The running row of the weekend table.
    };

    class UQueue;

    /// One queued window: a screen, or any object under "BaseUI". A button under it named "Close" moves the queue on.
    class UIItme : public engine::Trackable {
    public:
        UIItme(std::string name, UQueue& queue, bool skip, Action onShown);
        void Load();
        void DestroyMe();

    private:
        Ref<SceneObject> Open() const;
        std::vector<Ref<Button>> CloseButtons() const;

        std::string name;
        UQueue& uQueue;
        bool skip_;
        Action activityShowAD;
        Ref<SceneObject> uiItem;
    };

    class UQueue {
    public:
        void Enqueue(std::string name, bool skip = false, Action onShown = {});
        /// Opens the next window, or runs `OnFinish` when none is left.
        void Show();

    private:
        std::deque<UIItme> entries_; ///< Those already shown stay, since their windows may still be open.
        size_t next_ = 0;
    };

    // The values of `BaseSort`.
    static constexpr int kCouponReward = 1;
    static constexpr int kQueuedRewards = 2;

    /// The first living activity that ran this class's `Start`.
    static inline Ref<BaseActivity> Instance;
    /// Runs whenever any queue is asked for a window and has none.
    static inline Signal<> OnFinish;
    static inline std::queue<Reward> getRewardQueue;
    /// What the pass screen's match button does.
    static inline Action action;
    static inline int BaseCount = 0;
    static inline int BaseSort = 0;
    static inline const engine::FirstValues firsts_{
        engine::Lifetime::Runtime, OnFinish, getRewardQueue, action, BaseCount, BaseSort};

    /// Replaces whatever `OnFinish` holds.
    static void AddFinishCallback(FinishCallback onFinish);
    /// Says what the reward pop-up shows when it next opens: `num` coupons, or the queued rewards.
    static void Popup(int num, int sort);

    /// True when the coupon event is NOT running.
    static bool OnNewYearActivity();
    ActivityData OnWeekendActivity();
    /// Whether the server's time lies within {start, end}, in Unix seconds. False for any other list.
    static bool ActivityDataHandle(std::span<const int> timeStamp);

    UQueue uIItmes;
    ActivityData activityData;

protected:
    void Start() override;
};
