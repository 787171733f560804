/*
 * Shows a Killer or an Astronaut the picture for their side and counts the showing in `LocalDB`,
 * separately for each side; in other cases it goes back at once.
 */
#include "match/roles/UIPrompt.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "match/actor/Actor.h"

namespace {

constexpr int kShowings = 3;
constexpr float kReadingTime = 9;

} // namespace

void UIPrompt::Start() {
    const ActorType side = Actor::Local()->type;
    const bool isDuck = side == ActorType::Killer;
    const int role = isDuck ? 1 : 0;
    const int shown = LocalDB::GetIsNewPlayerTipNum(role);
    const bool hasHint = isDuck || side == ActorType::Astronaut;
    if (!hasHint || !ConfigDyncmicClient::ins.TeachingImageOpen || shown >= kShowings) return OnBack();

    background->SetActive(true);
    seamanPrompt->SetActive(!isDuck);
    killerPrompt->SetActive(isDuck);
    LocalDB::SetIsNewPlayerTipNum(role, shown + 1);
    // Closes 16 s after `Start`: 7 of delay and 9 of reading.
    After(kDelay + kReadingTime, &UIPrompt::Dismiss);
}

void UIPrompt::Dismiss() {
    // The popup may have closed before the timer fires.
    if (isActive) OnBack();
}
