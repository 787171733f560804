/*
 * Runs the lobby card that counts matches towards a pet during a configured time window. PetUnlock
 * adds a match, and Awake decides whether the card shows progress, presents the pet or hides. The
 * count, the end of its window and whether the tip was closed are kept in DataPersist, so matches
 * count even while no card exists. JoinWindow has to run before the count is read, as it may clear
 * the count of a window that is over.
 */
#include "lobby/events/UIPetActivity.h"

#include <fmt/format.h>

#include "app/config/ConfigDyncmicClient.h"
#include "app/progress/DataPersist.h"
#include "app/progress/LocalDB.h"
#include "core/kit/Motions.h"
#include "core/language/LanguageManager.h"
#include "core/ports/Reporter.h"
#include "core/time/LogicTime.h"
#include "lobby/LobbyTexts.h"
#include "lobby/shop/PrizeReveal.h"
#include "lobby/shop/Wardrobe.h"

namespace {

constexpr const char* kMatchesKey = "PetActivityNum";
/// The end of the window in which those matches were counted.
constexpr const char* kEndTimeKey = "ActivityEndTime";
constexpr const char* kTipSeenKey = "TipIsOpen";

engine::SpritePtr PetPicture() {
    const Wardrobe::Item pet = Wardrobe::FindOrFirst(ConfigDyncmicClient::ins.VorezPetName, EquipType::Pet);
    return pet ? pet->LoadIcon() : nullptr;
}

/// Strictly between its start and its end.
bool IsInWindow() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    const int64_t now = Logic::Utils::GetTimestampSeconds();
    return config.VorezStartTime < now && now < config.VorezEndTime;
}

/// False outside the window, where no match counts. Inside it, once the window in which the matches were counted is
/// over, the count starts again from none, also when that window's pet was won.
bool JoinWindow() {
    if (!IsInWindow()) return false;
    // For example, with a stored end of 1000 and a new window from 1200 to 2000, a call at 1500
    // clears the count and the tip mark and stores 2000. Later calls in that window change nothing
    // here.
    if (Logic::Utils::GetTimestampSeconds() > DataPersist::GetInt(kEndTimeKey)) {
        DataPersist::SetInt(kMatchesKey, 0);
        DataPersist::SetInt(kEndTimeKey, ConfigDyncmicClient::ins.VorezEndTime);
        DataPersist::SetInt(kTipSeenKey, 0);
    }
    return true;
}

std::string FormatDate(DateTime date, std::string pattern) {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", date.Year()}, {"MM", date.Month()}, {"dd", date.Day()}};
    // With "yyyy/MM/dd", 5 March 2024 becomes "2024/03/05". Only the first place of each field is
    // filled, and a field that the pattern lacks is skipped.
    for (const auto& [field, value] : fields) {
        const size_t at = pattern.find(field);
        if (at != pattern.npos) pattern.replace(at, field.size(), fmt::format("{:02}", value));
    }
    return pattern;
}

} // namespace

void UIPetActivity::PetUnlock() {
    if (!JoinWindow()) return;
    DataPersist::SetInt(kMatchesKey, DataPersist::GetInt(kMatchesKey) + 1);
    // JoinWindow stores the end only when it starts a new count. Storing it again with each match
    // lets the count follow an end that config has moved: if 2000 becomes 2600, a match at 1800
    // keeps the count alive until 2600.
    DataPersist::SetInt(kEndTimeKey, ConfigDyncmicClient::ins.VorezEndTime);
    if (instance) instance->GameNumUpdate();
}

void UIPetActivity::Awake() {
    instance = this;
    const bool inWindow = JoinWindow();
    const bool reached = DataPersist::GetInt(kMatchesKey) >= ConfigDyncmicClient::ins.VorezGames;
    // A reached goal is handled outside the window too, since HandOutPet checks the stored end
    // itself. The card then stays only if the tip is to be shown; below the goal it stays for as
    // long as the window runs.
    const bool shown = reached ? HandOutPet() : inWindow;
    PetImage->SetSprite(PetPicture());
    TimeTextUpdate();
    GameNumUpdate();
    if (!shown) Object().SetActive(false);
}

void UIPetActivity::OnEnable() {
    LanguageManager::LanguageChangedEvent.Add(this, &UIPetActivity::TimeTextUpdate);
    LanguageManager::LanguageChangedEvent.Add(this, &UIPetActivity::GameNumUpdate);
}

void UIPetActivity::OnDisable() {
    LanguageManager::LanguageChangedEvent.RemoveOwnedBy(this);
}

// True while there is a tip to show.
bool UIPetActivity::HandOutPet() {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    // Cuts off surplus matches, so that 7 of 5 is shown as 5/5.
    DataPersist::SetInt(kMatchesKey, config.VorezGames);
    if (Logic::Utils::GetTimestampSeconds() >= DataPersist::GetInt(kEndTimeKey)) return false;

    // The unlock is repeated each time the card wakes before the stored end; the mark for a closed
    // tip holds back only the tip.
    LocalDB::UpdateEquipUnlockState(config.VorezPetName, EquipType::Pet, true);
    Reporter::Event("NewMapPet");
    if (DataPersist::GetInt(kTipSeenKey) != 0) return false;
    GetPetTip->Present(PetPicture());
    return true;
}

void UIPetActivity::TipBack() {
    // The mark is set when the tip is closed, not when it is shown, so a tip that was never closed
    // comes back the next time the card wakes.
    DataPersist::SetInt(kTipSeenKey, 1);
    Object().SetActive(false);
}

void UIPetActivity::TimeTextUpdate() {
    // The product is taken in 64 bits, because present-day Unix seconds times 1000 do not fit in
    // 32.
    const DateTime end = DateTime::LocalFromUnixMillis(int64_t{1000} * ConfigDyncmicClient::ins.VorezEndTime);
    const std::string date = FormatDate(end, LobbyTexts::kDatePattern.Get());
    ActivityTimeText->SetText("  （" + date + LobbyTexts::kEnds.Get() + "）");
}

void UIPetActivity::GameNumUpdate() {
    const int count = DataPersist::GetInt(kMatchesKey), goal = ConfigDyncmicClient::ins.VorezGames;
    GameNumText->SetText(fmt::format("<color=#00FF00>{}</color>/{}{}", count, goal, LobbyTexts::kMatches.Get()));
    // A goal of 0 or less would make the division meaningless, so the bar is shown full.
    PetSlider->SetFill(goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 1);
}

Ref<UIPetActivity> BuildPetActivity(Node screen, const Place& place) {
    // The component sits on this group rather than on the card, so switching its object off hides
    // both the card and the tip.
    const Node root = screen.Group("PetActivity");
    const auto activity = root.Add<UIPetActivity>();

    const Node card = root.Image("Card", "kit/inset_dark", place);
    const auto pet =
        card.Image("Pet", {}, {.anchor = Anchor::BottomLeft, .at = {44, 6}, .size = {80, 80}, .pivot = Vec2{0.5f, 0}},
                   {.keepAspect = true});
    pet.Add<Sway>(5.0f, 2.0f);
    activity->PetImage = pet;

    // Leaves 100 units of the card's width for the pet: a card 264 wide has lines of 164.
    const Vec2 line{place.size.x - 100, 26};
    card.Label("Title", {Anchor::TopRight, {-12, -8}, line},
               {.text = "玩星球地图赢宠物", .size = 18, .color = Palette::Sun});
    activity->PetSlider = card.Bar("Progress", {Anchor::Right, {-12, -2}, line}, Palette::Teal);
    // Has the same place as the bar, so the count is written across it.
    activity->GameNumText =
        card.Label("Count", {Anchor::Right, {-12, -2}, line}, {.size = 16, .outlined = true, .markup = true});
    activity->ActivityTimeText =
        card.Label("End", {Anchor::BottomRight, {-12, 4}, line}, {.size = 14, .color = Palette::Steel});

    activity->GetPetTip = BuildPrizeReveal(root, "GetPetTip");
    activity->GetPetTip->Object().Add<Canvas>()->order = 1; // Also over the menus that are built after the lobby.
    activity->GetPetTip->button->clicked.Add(activity, &UIPetActivity::TipBack);
    return activity;
}
