#pragma once

#include "ui/activity/BaseActivity.h"

/// The popup "ReceivePanel", which shows what `BaseActivity::Popup` last announced.
class ReceivePanel : public BaseActivity {
public:
    /// Opens it on everything in `getRewardQueue`, one reward for each click.
    static void ShowQueued();
    static void ShowCoupons(int count, Action onClosed = {});

    Ref<Label> number, explain, buttonTxt;
    Ref<Image> prize;
    /// Whether its button invites to the draw after a grant of coupons.
    bool weekActivity = false;

    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void OnClick();

private:
    void Present(const Reward& reward);
};

/// One for each scene that hands out rewards, above its activities.
Ref<ReceivePanel> BuildReceivePanel(Node parent);
