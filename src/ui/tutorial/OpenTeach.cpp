/*
 * Stores the player's choice about the coach and shows it on a button. The coach is on only when
 * both the server's setting and the stored choice allow it. The button's look is worked out from
 * IsCoachOn each time, so there is no second flag to keep in step.
 */
#include "ui/tutorial/OpenTeach.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/DataPersist.h"
#include "core/language/LanguageManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace {

constexpr char kSwitchKey[] = "教学开关";
constexpr int kOn = 0, kOff = 1;
constexpr int kOnText = 10079, kOffText = 10080;

} // namespace

bool OpenTeach::IsCoachOn() {
    return ConfigDyncmicClient::ins.TeachOpen != 0 && DataPersist::GetInt(kSwitchKey, kOn) != kOff;
}

void OpenTeach::Start() {
    if (ConfigDyncmicClient::ins.TeachOpen == 0) {
        // Overwrites the player's own choice, so the coach stays off even if the server allows it
        // again, until the button is pressed.
        DataPersist::SetInt(kSwitchKey, kOff);
        Object().SetActive(false);
    }
    ShowState();
    LanguageManager::LanguageChangedEvent.Add(this, &OpenTeach::ShowState);
}

void OpenTeach::OnClick() {
    DataPersist::SetInt(kSwitchKey, IsCoachOn() ? kOff : kOn);
    ShowState();
}

void OpenTeach::ShowState() {
    const bool on = IsCoachOn();
    _text->SetText(on ? LanguageManager::GetLanguageText(kOnText, "开")
                      : LanguageManager::GetLanguageText(kOffText, "关"));
    face->SetSprite(on ? "kit/button_green" : "kit/button_plain");
}
