/*
 * Runs the pass screen: each opening refreshes the texts, looks for a running track if none is
 * held, and pays the steps reached since. A finished video takes the same path through
 * SliderValueChangeCheck. The match button runs `action`, and the screen counts the search's
 * seconds on its own timer. It stays open until the search ends.
 */
#include "lobby/pass/UIGataPass.h"

#include <fmt/format.h>

#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/LocalDB.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "core/screens/UIManager.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "ui/activity/ReceivePanel.h"
#include "ui/rewards/Rewards.h"

using namespace engine;

namespace {

/// The steps whose prizes are pets.
constexpr int kPetSteps[] = {3, 9};
constexpr int kLongestSearchSeconds = 32;

void ShowChips(const UIGataPass::ChipMeter& meter, const Wardrobe::Item& pet, const std::string& chip) {
    if (!pet) return;
    const bool owned = LocalDB::GetEquipUnlockState(pet->name, EquipType::Pet);
    // An owned pet counts as complete, whatever its stored chips.
    const int chips = owned ? pet->price : LocalDB::GetPetChipCount(pet->name, EquipType::Pet);
    meter.pet->SetSprite(pet->LoadIcon());
    // With 3 chips of 10 the bar is at 0.3. A price of zero shows a full bar instead of dividing
    // by it.
    meter.fill->SetFill(pet->price > 0 ? static_cast<float>(chips) / static_cast<float>(pet->price) : 1);
    meter.text->SetText(fmt::format("<color=#FFFF00>{}</color>/{}{}", chips, pet->price, chip));
}

} // namespace

void UIGataPass::OnEnable() {
    texts.Follow(LanguageManager::Current());
    // Tried again at each opening until a row runs. Once a track is held this is skipped, so the
    // steps are not built twice.
    if (!track_) Init();
    ShowMatchButton();
    SliderValueChangeCheck();
}

void UIGataPass::Init() {
    track_ = PassTrack::Running();
    trackArea->SetActive(track_.has_value());
    emptyNote->SetActive(!track_);
    if (!track_) return;
    for (int i = 0; i < PassTrack::kSteps; ++i) {
        claimedMarks_.push_back(Instantiate(BuildPassStep, trackArea, i, track_->Steps()[i]));
    }
}

void UIGataPass::OnClick(bool isCloseAD) {
    // The screen may be gone when the video ends, hence the test of `pass`. The count of closed
    // adverts is stored either way.
    Rewards::OfferVideo(isCloseAD ? "CancelAD" : "Pass", [pass = Ref<UIGataPass>(this), isCloseAD] {
        if (isCloseAD) LocalDB::SetDayCloseAD(LocalDB::GetDayCloseAD() + 1);
        if (pass && pass->IsRunning()) pass->SliderValueChangeCheck(); // Otherwise the next opening pays the step.
    });
}

void UIGataPass::SliderValueChangeCheck() {
    ShowAdCounts();
    if (!track_) return;
    // Claims come before ShowTrack, which reads the signs and chips they change.
    const int gold = track_->ClaimReachedSteps(texts);
    ShowTrack();
    if (gold != 0) ReceivePanel::ShowQueued();
}

void UIGataPass::ShowTrack() {
    // Each step stands in the middle of its tenth of the bar.
    const int reached = PassTrack::StepsReached();
    // Three steps reached give (3 - 0.5) / 10 = 0.25, the middle of the third tenth. None gives
    // -0.05, which the clamp below lifts to 0; all ten fill the bar to its end.
    const float fill = reached == PassTrack::kSteps ? 1 : (static_cast<float>(reached) - 0.5f) / PassTrack::kSteps;
    // Ends a fill still under way, so that two do not pull at the same bar.
    Tween::KillAll(slider);
    Tween::Fill(slider, Clamp01(fill), 0.5f);

    for (int i = 0; i < PassTrack::kSteps; ++i) claimedMarks_[i]->SetActive(LocalDB::GetRewardSign(i));
    for (size_t i = 0; i < chipMeters.size(); ++i)
        ShowChips(chipMeters[i], track_->Steps()[kPetSteps[i]].prize.item, texts.chip);
}

void UIGataPass::ShowAdCounts() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    const int closedToday = LocalDB::GetDayCloseAD();
    closeAdTxt->SetText(fmt::format("{}{}/{}", texts.closeTodayAD, closedToday, config.CloseADPrice));
    closeAdBtn->SetInteractable(closedToday < config.CloseADPrice);
    removeAdTxt->SetText(LanguageConfig::FillIn(texts.removeAd, LocalDB::GetRewardVideoCount(), config.CloseADNumber));
}

// Starts and cancels alike: `action` is run both times and `isMatch` flips.
void UIGataPass::OnClickMatch() {
    if (!action) return;
    action();
    isMatch = !isMatch;
    time = 0;
    // Stopped before each start, so that only one timer counts.
    CancelCall(&UIGataPass::UpdateCountDown);
    if (isMatch) Every(1, 1, &UIGataPass::UpdateCountDown);
    ShowMatchButton();
}

void UIGataPass::UpdateCountDown() {
    ++time;
    ShowMatchButton();
    // Acts as a second press of the button, which cancels the search and resets the count.
    if (time >= kLongestSearchSeconds) OnClickMatch();
}

void UIGataPass::ShowMatchButton() {
    matchBtn->Object().SetActive(static_cast<bool>(action)); // After a match the end screen has its own.
    matchTxt->SetText(isMatch ? texts.Searching(time) : texts.startMatch);
}

void UIGataPass::OnClickOpen(const std::string& name) {
    if (name == "WeekendActivity" || name == "Suit") UIManager::Instance->ShowUI(UiType::Screen, name);
}

// Also reached through OnBack, so going back is refused during a search as well.
void UIGataPass::CloseOnClick() {
    if (isMatch) return MsgFacade::SendMsg(MsgType::ShowTip, texts.cancelMatching);
    BaseActivity::OnBack();
}
