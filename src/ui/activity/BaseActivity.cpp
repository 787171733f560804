/*
 * Opens queued windows one after another and answers which timed events are running. UQueue::Show
 * loads the next entry, and the entry calls Show again when it is closed, skipped or cannot be
 * opened, so the chain always moves on through the queue. When no entry is left, the shared
 * OnFinish signal is emitted. The event checks compare server time with configured periods.
 */
#include "ui/activity/BaseActivity.h"

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "core/screens/UIManager.h"
#include "core/time/LogicTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"

using namespace engine;

BaseActivity::UIItme::UIItme(std::string window, UQueue& queue, bool skip, Action onShown)
    : name(std::move(window)), uQueue(queue), skip_(skip), activityShowAD(std::move(onShown)) {}

void BaseActivity::UIItme::Load() {
    // With the main switch off each entry passes straight on, so the queue runs through to
    // OnFinish without opening a window.
    if (skip_ || !ConfigDyncmicClient::ins.EventMainSwitch) return uQueue.Show();
    uiItem = Open();
    if (!uiItem) {
        Log::Error("当前名称错误: {}", name);
        return uQueue.Show();
    }
    // Emptied before it runs, so the callback fires at most once for this entry.
    std::exchange(activityShowAD, nullptr)();
    for (const auto& button : CloseButtons()) button->clicked.Add(this, &UIItme::DestroyMe);
}

void BaseActivity::UIItme::DestroyMe() {
    // Without this, closing the same window after it was opened some other way would move the
    // queue on again.
    for (const auto& button : CloseButtons()) button->clicked.Remove({this, &UIItme::DestroyMe});
    uiItem->SetActive(false);
    uQueue.Show();
}

// Registered screens come first; only if none has this name is the tree under "BaseUI" searched,
// hidden objects included.
Ref<SceneObject> BaseActivity::UIItme::Open() const {
    if (const auto screen = UIManager::Instance->ReturnGameObj(name)) {
        UIManager::Instance->ShowUI(UiType::Screen, name);
        return screen;
    }
    const auto holder = Scenes::Find("BaseUI");
    if (!holder) return nullptr;

    Ref<SceneObject> window;
    holder->Walk(Search::IncludeInactive, [&](SceneObject& object) {
        if (object.Name() == name) window = object;
        return !window;
    });
    if (window) window->SetActive(true);
    return window;
}

std::vector<Ref<Button>> BaseActivity::UIItme::CloseButtons() const {
    auto buttons = uiItem->GetAllInChildren<Button>(Search::IncludeInactive);
    std::erase_if(buttons, [](const Ref<Button>& button) { return button->Object().Name() != "Close"; });
    return buttons;
}

void BaseActivity::UQueue::Enqueue(std::string name, bool skip, Action onShown) {
    // Adding at the end of a deque leaves existing entries where they are, which matters because
    // close buttons hold pointers to them.
    entries_.emplace_back(std::move(name), *this, skip, std::move(onShown));
}

void BaseActivity::UQueue::Show() {
    // The index moves before Load, which may call Show again at once. If the first of two entries
    // is skipped, the inner call already finds index 1 and loads the second.
    if (next_ < entries_.size()) return entries_[next_++].Load();
    OnFinish.Emit();
}

void BaseActivity::AddFinishCallback(FinishCallback onFinish) {
    // Happens even when the new callback is empty, so passing none just removes the old ones.
    OnFinish.Clear();
    if (onFinish) OnFinish.Add(std::move(onFinish));
}

void BaseActivity::Popup(int num, int sort) {
    // These are shared by all activities and read when the pop-up is shown, so they must be set
    // before it opens.
    BaseCount = num;
    BaseSort = sort;
}

bool BaseActivity::OnNewYearActivity() {
    const auto firstDay = DateTime::TryParse(ConfigDyncmicClient::ins.CouponStartTime);
    const auto lastDay = DateTime::TryParse(ConfigDyncmicClient::ins.CouponEndtime);
    const DateTime now = Logic::Utils::GetServerTimeLocalDateTime();
    // A date that cannot be parsed counts as not running. The extra day keeps the last day in: an
    // end at midnight on the 7th lasts until midnight on the 8th.
    return !firstDay || !lastDay || now < *firstDay || now > lastDay->AddDays(1);
}

BaseActivity::ActivityData BaseActivity::OnWeekendActivity() {
    const auto& periods = XGlobal::Instance->weekendDataBases;
    const auto running =
        std::ranges::find_if(periods, [](const auto& row) { return ActivityDataHandle(ListIntegers(row->Time)); });
    activityData.activitySwitchOn = running != periods.end();
    // The first matching row wins, and the third row gives 2. When none is running the earlier
    // number stays, so check the switch before using it.
    if (activityData.activitySwitchOn) activityData.activityPond = static_cast<int>(running - periods.begin());
    return activityData;
}

bool BaseActivity::ActivityDataHandle(std::span<const int> timeStamp) {
    const int now = Logic::Utils::GetServerTimestampSeconds();
    // Both ends count: {100, 200} accepts 100 and 200 but not 201.
    return timeStamp.size() >= 2 && timeStamp[0] <= now && now <= timeStamp[1];
}

void BaseActivity::Start() {
    if (!Instance) Instance = this;
}
