#pragma once

#include <array>

#include "tasks/planet/PlanetPanel.h"

class EventData;

/// Take the card from the wallet and draw it through the reader, neither too fast nor too slowly.
class MSwipeCard final : public PlanetPanel {
public:
    enum Lamp { Red, Green };

    void OnInit() override;
    void ClickCard();
    void StartSwipe();
    void OnSwipe(const PointerEvent& event);
    void EndSwipe();
    void CheckSuccess();

    Ref<EventData> card;
    Ref<Label> tipTxt;
    std::array<Ref<SceneObject>, 2> lightsObj;
    /// Shows the swipe once the card is in the reader.
    Ref<SceneObject> swipeCue;
    /// The card's anchored positions in the wallet, and at the two ends of the reader.
    Vec2 orignPos{}, startPos{}, endPos{};

private:
    UiRect& Card() const;
    void OnCardInserted();
    void SwipeToFast() { Refuse("刷卡太快了，请重试。"); }
    void SwipeToSlow() { Refuse("刷卡太慢了，请重试。"); }
    void SwipeError() { Refuse("请刷卡"); }
    void SwipeOk();
    void Refuse(std::string_view tip);

    double startTime = 0, endTime = 0;
    bool isSwipe = false; ///< The card is in the reader.
};

void BuildSwipeCard(Node parent, MissionType type);
