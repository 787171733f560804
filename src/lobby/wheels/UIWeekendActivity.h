#pragma once

#include <array>
#include <optional>
#include <vector>

#include "lobby/wheels/WeekendDraw.h"
#include "ui/activity/BaseActivity.h"

class PrizeReveal;

/// The screen "WeekendActivity": a wheel that turns until the player stops it. The prizes are decided at that moment,
/// and paid when it has come to rest on the best of them.
class UIWeekendActivity : public BaseActivity {
public:
    enum class State { None, Start, Pause, End };

    /// A prize's wedge, as angles on the face.
    struct Zone {
        float from, to;
    };
    static constexpr std::array<Zone, WeekendDraw::kPrizeKinds> kZones{{{250, 410}, {130, 250}, {50, 130}}};

    struct PrizeCell {
        Ref<Image> award;
        Ref<Label> amount;
    };

    Ref<SceneObject> pricePool; ///< The face of the wheel.
    std::array<PrizeCell, WeekendDraw::kPrizeKinds> wedges;
    Ref<Image> petImg;
    Ref<Label> couponTxt, priceTxt;
    Ref<Button> closeBtn;
    Ref<SceneObject> pauseObj;
    Ref<PrizeReveal> singlePage, tenPage;
    std::vector<PrizeCell> awards; ///< On `tenPage`.

    void OnClick();
    void OnClickAD();
    void Pause();

private:
    void Start() override;
    void OnEnable() override { ShowCoupons(); }
    void OnDisable() override;
    void FixedUpdate() override;

    bool AcceptsDraw() const;
    void StartSpinning(bool tenDraw);
    void SetState(State next);
    void Acceleration(WeekendDraw::Prize best);
    void SlowDown();
    void Spin();
    void ShowPrize(const PrizeCell& cell, WeekendDraw::Prize prize) const;
    void ShowCoupons();

    std::optional<WeekendDraw> draw_; ///< None outside the periods.
    State state_ = State::None;       ///< Stays at `End` until the prizes are paid.
    bool isTenDraw = false;
    std::vector<WeekendDraw::Prize> won_;
    float angle_ = 0, endAngle = 0;
};

Ref<UIWeekendActivity> BuildWeekendActivity(Node parent);
