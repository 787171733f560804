/*
 * Decides whether activity windows open by themselves on an occasion, and queues them if so. Roll
 * takes the windows and chances from the configuration, moves the occasion's stored counter on and
 * compares the chance with a random number. On success each configured window is queued, with
 * those that do not apply marked to be skipped.
 */
#include "ui/activity/ActivityPopups.h"

#include <algorithm>

#include "app/config/CommaList.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "app/progress/PetTrialRecord.h"
#include "core/ports/AdRequests.h"
#include "engine/Application.h"

namespace ActivityPopups {
namespace {

struct Plan {
    std::vector<std::string> windows;
    std::vector<int> percentages;
};

Plan PlanFor(Occasion occasion) {
    const auto& config = ConfigDyncmicClient::ins;
    if (occasion == Occasion::LobbyOpened)
        return {ListEntries(config.OpenGameList), ListIntegers(config.OpenGameListProbability)};
    if (occasion == Occasion::BeforeMatch)
        return {ListEntries(config.GameStartList), ListIntegers(config.GameStartListProbability)};
    return {ListEntries(config.EndUIList), ListIntegers(config.EndUIListProbability)};
}

// The stored counter is the index of the next chance. With {100, 50, 20} successive calls give
// 100, 50, 20 and then 20 again, as the index is held at the last entry. The list must not be
// empty, which Roll checks first.
int NextPercentage(Occasion occasion, const std::vector<int>& percentages) {
    const int counter = static_cast<int>(occasion);
    const int index = std::clamp(LocalDB::GetProbabilityNum(counter), 0, static_cast<int>(percentages.size()) - 1);
    LocalDB::SetProbabilityNum(counter, index + 1);
    return percentages[index];
}

// Also true when there are no suits at all.
bool OwnsEverySuit() {
    return std::ranges::all_of(XGlobal::Instance->suitDatas,
                               [](const auto& suit) { return LocalDB::getSuitLock(*suit, suit->name); });
}

// A skipped window still takes its place in the queue, which passes over it when its turn comes.
bool IsSkipped(const std::string& window, Occasion occasion, BaseActivity& screen) {
    const auto& config = ConfigDyncmicClient::ins;
    if (window == "Suit")
        return config.ProbabilityDay == 0 || (occasion != Occasion::LobbyOpened && LocalDB::GetTrial()) ||
               OwnsEverySuit();
    if (window == "PetTry") return !config.PetTryOpen || !PetTrialRecord::Offered() || PetTrialRecord::IsRunning();
    // OnNewYearActivity is true while the event is not running, so it stands here without a
    // negation.
    if (window == "PetEvent") return !config.CouponOpen || BaseActivity::OnNewYearActivity();
    if (window == "WeekendActivity") return !screen.OnWeekendActivity().activitySwitchOn;
    return false;
}

void ShowPetTrialAdvert() {
    AdRequests::ShowAD(ConfigDyncmicClient::ins.EnablePettryAD);
}

} // namespace

bool Roll(Occasion occasion, BaseActivity& screen) {
    const Plan plan = PlanFor(occasion);
    // Returns before the counter moves, so an occasion with nothing configured is not counted.
    if (plan.windows.empty() || plan.percentages.empty()) return false;
    // The roll starts at 1, so a chance of 0 never succeeds.
    if (NextPercentage(occasion, plan.percentages) < engine::Random().Range(1, 101)) return false;

    for (const std::string& window : plan.windows) {
        // The advert is handed over as a callback and runs only if the window really opens.
        screen.uIItmes.Enqueue(window, IsSkipped(window, occasion, screen),
                               window == "PetTry" ? Action(&ShowPetTrialAdvert) : nullptr);
    }
    return true;
}

} // namespace ActivityPopups
