#pragma once

#include <vector>

#include "ui/activity/BaseActivity.h"

struct Place;

/// The lobby's card of the five daily missions, with the coupons that the third and the fifth bring.
class UITask : public BaseActivity {
public:
    struct MissionRow {
        Ref<Image> sign;
        Ref<SceneObject> check;
        Ref<Label> name, num;
    };

    std::vector<MissionRow> missions;
    Ref<Label> lowTxt, hightTxt;
    Ref<Image> slider;

private:
    void Start() override;
    void ShowCoupons();
};

/// It needs about 300×236.
Ref<UITask> BuildDailyMissions(Node parent, const Place& place);
