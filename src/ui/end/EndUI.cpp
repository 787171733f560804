/*
 * Decides who won and puts it on the stage. Show starts the timer that leads on or away, draws the
 * result for the mode, then pays, counts and lastly emits it. A quick match goes on through
 * TextDisplay to the gold panel at 1.5 seconds and the buttons at 3; a custom room sees neither
 * and leaves after 4. In the classic mode winners and headline follow gameResult, or gameWinId
 * where neither the crew nor the ducks won.
 */
#include "ui/end/EndUI.h"

#include <fmt/core.h>

#include "app/config/ConfigDyncmicClient.h"
#include "app/config/ServerGameConfig.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/figure/ActorAvatarView.h"
#include "match/roles/RoleLook.h"
#include "match/roles/UIPlayerInfo.h"
#include "ui/end/EndLoserAvatar.h"

using namespace engine;

namespace {

constexpr float kCustomRoomSeconds = 4;
constexpr float kBeatSeconds = 1.5f;
constexpr int kLeastCardGap = 60, kCardGapLimit = 70;
constexpr float kStageBesideGold = -165;

// A side wins as a whole, whereas any other result names a single account.
bool IsWinner(const Actor& actor) {
    const XGlobal& global = *XGlobal::Instance;
    if (global.gameResult == static_cast<int>(GameResult::CrewWon)) return actor.type == ActorType::Astronaut;
    if (global.gameResult == static_cast<int>(GameResult::DucksWon)) return actor.type == ActorType::Killer;
    return actor.AccountId() == global.gameWinId;
}

/// The headline and the colour of the winning side. The headline is the same in every language.
std::pair<std::string, Color> Banner() {
    const XGlobal& global = *XGlobal::Instance;
    const auto won = [](std::string_view side) { return fmt::format("{} 胜利", side); };
    if (global.gameResult == static_cast<int>(GameResult::CrewWon))
        return {won("鹅"), global.DefaultGoosePanelData->CampBackColor};
    if (global.gameResult == static_cast<int>(GameResult::DucksWon))
        return {won("鸭"), global.DefaultDuckPanelData->CampBackColor};

    // A lone winner is named by occupation, and an unlisted occupation falls back to the entry for
    // NoOccupation. If no actor matches, the general closing text below is used.
    for (const Ref<Actor>& actor : GameController::Instance->allActors) {
        if (!IsWinner(*actor)) continue;
        const auto& names = UIPlayerInfo::OccupationName;
        const auto name = names.find(actor->OccupationType);
        return {won(name == names.end() ? names.at(EnumType::OccupationType::NoOccupation) : name->second),
                RoleLook::PanelOf(*actor).CampBackColor};
    }
    return {LanguageConfig::GetText("游戏结束"), Palette::Plum};
}

/// Moves the winners as one, so that the middle of their row stands over the middle of the podium: with an even
/// number of them, the first one's spot is not the middle.
void CentreOnPodium(SceneObject& winners) {
    // Starting from 0 is right because the first card stands there. Cards at 0 and -64 have their
    // middle at -32; at scale 1.2 the row moves by 32 * 1.2 = 38.4, as its own position is counted
    // in the unscaled parent.
    float left = 0, right = 0;
    for (const Ref<SceneObject>& card : winners.Children()) {
        left = std::min(left, card->LocalPosition().x);
        right = std::max(right, card->LocalPosition().x);
    }
    winners.SetLocalPosition({-(left + right) / 2 * winners.LocalScale().x, winners.LocalPosition().y});
}

} // namespace

bool EndUI::isQuicklMatch() {
    // Every type but the two room types counts, not QuickMatch alone.
    return XGlobal::matchType != MatchType::CustomRoom && XGlobal::matchType != MatchType::JoinRoom;
}

void EndUI::Show(const Payload& data, Action showAction, Action onHide) {
    if (std::exchange(shown_, true)) return;
    BaseActivity::Show(data, std::move(showAction), std::move(onHide));

    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    Time = config.EndUICount;
    doubleButton->SetActive(config.DoubleGold);
    SuitButton->SetActive(config.ProbabilityDay != 0);
    OnWeekendActivity();
    // Set first: whatever follows, the player gets off this screen.
    isQuicklMatch() ? After(kBeatSeconds, &EndUI::TextDisplay) : After(kCustomRoomSeconds, &EndUI::OnClickEnd);

    const bool won = XGlobal::gameMode == GameMode::Classic ? ShowClassicResult() : ShowRariredoResult();
    if (isQuicklMatch()) PayMatchGold(won);
    CountMatch(won);
    // Last, so that a listener finds GoldSum settled.
    resultShown.Emit(won);
}

void EndUI::Hide() {
    BaseActivity::Hide();
    // `shown_` stays set, so a later Show does not fill the podium again.
    for (const Ref<SceneObject>& card : winnerContent->Children()) card->Destroy();
}

bool EndUI::ShowClassicResult() {
    const auto [headline, color] = Banner();
    EndText->SetText(headline);
    BackImage->SetColor(color);
    for (const Ref<Actor>& actor : GameController::Instance->allActors) {
        if (IsWinner(*actor)) {
            AddWinner(*actor);
        } else {
            Instantiate(BuildLoserCard, Node(AvatarContainer))->UpdateView(*actor);
        }
    }
    CentreOnPodium(*winnerContent);
    return IsWinner(*Actor::Local());
}

void EndUI::AddWinner(const Actor& actor) {
    // The first stands in the middle, and the others to the left and right in turn.
    const int number = winnerContent->ChildCount() + 1;
    // The children are counted before the new card joins them: numbers 1 to 5 give places 0, -1,
    // 1, -2 and 2.
    const int place = (number % 2 == 1 ? 1 : -1) * (number / 2);
    // Odd places carry the name above, as a plate is 98 wide and neighbours may stand only 50
    // apart.
    const Ref<EndLoserAvatar> card = Instantiate(BuildWinnerCard, Node(winnerContent), place % 2 != 0);
    card->UpdateView(actor);
    // Each card draws its own gap, so place 1 lies at 60 to 70 and place 2 at 120 to 140.
    card->Object().SetLocalPosition({place * Random().Range(kLeastCardGap, kCardGapLimit), 0});
    // Each newcomer goes to the head of the children, which leaves the middle card last.
    card->Object().SetSiblingIndex(0);
}

bool EndUI::ShowRariredoResult() {
    // This mode lists no losers; the parent is the bench behind the row.
    AvatarContainer->Parent()->SetActive(false);
    const ActorType side = Actor::Local()->type;
    // Any other side sees no result group and counts as having lost.
    if (side != ActorType::Disguiser && side != ActorType::Searcher) return false;

    const bool won = static_cast<int>(side) == XGlobal::Instance->gameResult + kRariredoCampOffset;
    // A searcher who lost gets 2 + 1 = 3, the last group that BuildStage made.
    const Ref<SceneObject> result = rariredoResultTxt[(side == ActorType::Searcher ? 2 : 0) + (won ? 0 : 1)];
    result->SetActive(true);
    result->GetInChildren<ActorAvatarView>()->UpdateView(Actor::Local()->Look());
    return won;
}

void EndUI::TextDisplay() {
    Tween::MoveLocalX(stage, kStageBesideGold, 0.3f);
    Gold->SetActive(true);
    Audio::Play("ui/coin");
    After(kBeatSeconds, &EndUI::ButtonDisplay);
}

void EndUI::OnClickEnd() {
    PlayerDataManager::ins->LeaveRoom();
    ServerGameConfig::ins.ExitGame();
    Scenes::Load("GameLogin");
}
