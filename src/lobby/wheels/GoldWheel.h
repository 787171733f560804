#pragma once

#include <array>

#include "ui/activity/BaseActivity.h"

class PrizeReveal;

/// The screen "GoldWheel". It spins once in each scene, and a video collects what it stops on.
class GoldWheel : public BaseActivity {
public:
    enum class State { None, Start, Prepared, End };
    enum class Multiple { Min, Double, Triple, Quintuple, Max };

    struct Zone {
        float stopAngle; ///< How far the wheel has turned clockwise when it rests on this zone.
        Multiple multiple;
    };
    /// In the order of the configured chances.
    static constexpr std::array<Zone, 5> kZones{{{10, Multiple::Min},
                                                 {240, Multiple::Quintuple},
                                                 {60, Multiple::Triple},
                                                 {120, Multiple::Max},
                                                 {300, Multiple::Double}}};

    static int GoldOf(Multiple multiple);

    Ref<Button> startObj, stopObj;
    Ref<SceneObject> goldWheel;
    std::array<Ref<Label>, kZones.size()> zoneGoldNums;
    Ref<Label> turntableUIGoldNum, minGoldWheelNum, maxGoldWheelNum;
    Ref<PrizeReveal> getReward;

    void OnStartClick();
    void OnStopClick();

private:
    void Start() override;
    void OnEnable() override { ShowGold(); }
    void Update() override;

    void SetState(State next);
    void SlowDown();
    void GoldMultipAD();
    void ShowGold();

    State state_ = State::None;
    Zone zone_ = kZones[0];
    float statisticsTime = 0; ///< Seconds since the start.
    float tmpAngle = 0, endAngle = 0;
};

Ref<GoldWheel> BuildGoldWheel(Node parent);
