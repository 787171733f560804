/*
 * Shows the day's missions with their counts, a bar for how many are done, and the coupons waiting
 * on that bar. BuildDailyMissions makes the rows and the two milestones and stores them in the
 * UITask component. Its Start then reads the goals and progress from DailyMissions and the coupon
 * amounts from the running weekend activity. The figures are read in Start alone, with no later
 * refresh in this code.
 */
#include "lobby/wheels/UITask.h"

#include <fmt/format.h>

#include "app/config/CommaList.h"
#include "app/global/XGlobal.h"
#include "app/progress/DailyMissions.h"
#include "core/kit/Node.h"
#include "engine/base/Checked.h"

using namespace engine;

namespace {

constexpr const char* kMissionNames[DailyMissions::kCount] = {"每日登录游戏", "参加对局", "在对局中做任务", "赢得对局",
                                                              "做更多的任务"};
constexpr Color kOpenSign{1, 0.6f, 0};

void ShowMission(const UITask::MissionRow& row, int index, int count, int need) {
    // Progress may run past the goal: 7 of 5 is still done, and is shown as 7/5.
    const bool done = count >= need;
    row.num->SetText(fmt::format("{}/{}", count, need));
    row.num->SetColor(done ? Palette::Steel : Color::White);
    // The first mission's name greys only at exactly its goal.
    const bool nameDone = index == 0 ? count == need : done;
    row.name->SetColor(nameDone ? Palette::Steel : Color::White);
    row.sign->SetColor(done ? Color::White : kOpenSign);
    row.check->SetActive(done);
}

UITask::MissionRow BuildMissionRow(Node list, int index) {
    // The width is copied from the list, so the list must have its size before the rows are built.
    const Node row = list.Group("Mission" + std::to_string(index), {.size = {list.Frame()->Size().x, 25}});
    const Place mark{Anchor::Left, {4, 0}, {14, 14}};
    return {row.Image("sign", "kit/disc", mark),
            row.Image("check", "icons/tick", {Anchor::Left, {0, 2}, {24, 24}}).Hidden(),
            row.Label("Name", Place::Filling({28, 0, 56, 0}),
                      {.text = kMissionNames[index], .size = 17, .align = Align::Left}),
            row.Label("num", {Anchor::Right, {}, {56, 25}}, {.size = 17, .align = Align::Right})};
}

/// A prize that stands on the bar where `missions` are done.
Widget<Label> BuildMilestone(Node bar, std::string name, int missions) {
    // The position is the mission count's share of the bar: 3 of 5 on a bar 238 wide gives x =
    // 142.8. This is the same scale as the fill in Start when five goals are set.
    const float x = bar.Frame()->Size().x * static_cast<float>(missions) / static_cast<float>(Count(kMissionNames));
    return bar.Image(std::move(name), "icons/coupon", {Anchor::Left, {x - 26, 4}, {40, 40}})
        .Label("Text", {Anchor::Bottom, {4, -8}, {50, 24}}, {.size = 17, .outlined = true});
}

} // namespace

void UITask::Start() {
    const std::vector<int> taskNeedNum = DailyMissions::Goals();
    for (int i = 0; i < Count(missions); ++i) {
        // The label's parent is the whole row, so a mission without a goal disappears together
        // with its sign and name.
        missions[i].num->Object().Parent()->SetActive(HasIndex(taskNeedNum, i));
        if (HasIndex(taskNeedNum, i)) ShowMission(missions[i], i, DailyMissions::Progress(i), taskNeedNum[i]);
    }
    const auto done = static_cast<float>(DailyMissions::DoneCount());
    // With 3 of 5 goals met the bar fills to 0.6; the check for an empty list avoids a division by
    // zero.
    slider->SetFill(taskNeedNum.empty() ? 0 : done / static_cast<float>(taskNeedNum.size()));
    ShowCoupons();
}

void UITask::ShowCoupons() {
    const ActivityData running = OnWeekendActivity();
    std::vector<std::string> coupons;
    if (running.activitySwitchOn)
        coupons = ListEntries(XGlobal::Instance->weekendDataBases.at(running.activityPond)->Coupon);
    // Padding to two entries keeps both reads below in range, and leaves the labels blank when no
    // activity runs or fewer amounts are configured.
    coupons.resize(2);
    lowTxt->SetText(coupons[0]);
    hightTxt->SetText(coupons[1]);
}

Ref<UITask> BuildDailyMissions(Node parent, const Place& place) {
    const Node card = parent.Image("DailyMissions", "kit/panel_dark", place);
    const auto task = card.Add<UITask>();
    card.Label("Title", {Anchor::Top, {0, -13}, {place.size.x - 50, 30}},
               {.text = "今日任务", .size = 21, .color = Palette::Sun});

    // At the height of 236 the insets leave 236 - 44 - 62 = 130 units, just enough for five rows
    // of 25 without spacing. A sixth mission or taller rows would need a bigger card.
    const Node list = card.Column("Missions", Place::Filling({22, 44, 24, 62}), {.spacing = 0});
    // Rows are added in mission order, because Start uses a row's position as the mission's index.
    for (int i = 0; i < Count(kMissionNames); ++i) task->missions.push_back(BuildMissionRow(list, i));

    task->slider = card.Bar("Progress", {Anchor::Bottom, {-6, 30}, {place.size.x - 62, 22}});
    // The milestones hang on the slider's parent, whose width sets their positions.
    const Node bar = task->slider->Object().Parent();
    task->lowTxt = BuildMilestone(bar, "Low", DailyMissions::kCouponSteps[0]);
    task->hightTxt = BuildMilestone(bar, "High", DailyMissions::kCouponSteps[1]);
    return task;
}
