#pragma once

#include <vector>

#include "ui/activity/BaseActivity.h"

class PrizeReveal;
class SuitItem;

/// The screen "Suit": every suit with its progress. A click wears an earned suit, and plays a video for any other.
class UISuit : public BaseActivity {
public:
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> hand; ///< Hints, until the first scroll, that there are more suits than fit.
    Ref<PrizeReveal> UI_GetSuit;

private:
    void Awake() override;
    void OnEnable() override;
    void mHandMsg(MsgType msg, const Payload& body) override;

    void RefreshItems();
    void Select(Ref<SuitItem> item);
    void HandleSuitSelect(Ref<SuitItem> item);
    void ReceiveSuit();
    /// The suit on a timed grant, found at the last opening, still has time.
    bool IsLending() const;
    void ShowProgress(Ref<SuitItem> item);
    void ScroAddLis();
    void HandDisplay();
    Routine UpdateRemainTime(Ref<SuitItem> item);

    std::vector<Ref<SuitItem>> suitItems; ///< In the table's order.
    Ref<SuitItem> curSelectItem;
    int trySuitID = 0; ///< The `Id` of the suit found on a timed grant, which is also its position.
};

Ref<UISuit> BuildSuitScreen(Node parent);
