#pragma once

#include <array>
#include <optional>

#include "core/Prelude.h"
#include "lobby/events/PrizePool.h"

/// One draw page: a pool's ring of prizes around the draw button. A draw is paid at once; a light then runs round the
/// ring and comes to rest on the prize.
class ActivityItem : public Component {
public:
    struct Slot {
        Ref<Image> background, image;
        Ref<Label> text;
        Ref<SceneObject> shadow; ///< Over a prize that is won.
    };

    std::array<Slot, PrizePool::kSlots> slots;
    Ref<Button> lotteryBtn;

    void Refresh(int sign);
    void OnClick();

private:
    void OnDisable() override;
    void LuckyDraw();
    Routine AnimationTime();
    void Light(std::optional<int> slot);
    void ShowWon();

    std::optional<PrizePool> pool_;
    int rewardNum = 0; ///< The slot of the last draw.
    bool isLuckDrawing = false;
};

inline constexpr Vec2 kDrawPageSize{620, 440};
Ref<ActivityItem> BuildActivityItem(Node pages);
