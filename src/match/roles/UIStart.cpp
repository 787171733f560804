/*
 * Runs the reveal from opening animation to hint. `Show` starts a two-second timer, and whichever
 * comes first, that timer or the `StartGame` message, makes `ShowUI` swap the animation for the
 * camp panel and lay out the team. `ShowUI` also schedules `Close`, which leaves this screen and
 * opens `UIPrompt`.
 */
#include "match/roles/UIStart.h"

#include "app/global/XGlobal.h"
#include "core/kit/Node.h"
#include "core/language/LanguageConfig.h"
#include "core/ports/Reporter.h"
#include "core/screens/UIManager.h"
#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/figure/ActorAvatarView.h"
#include "match/roles/ComponentEnd.h"
#include "match/roles/RoleLook.h"
#include "protocol/MatchRules.h"

using namespace engine;

namespace {

constexpr float kOpeningTime = 2;
constexpr int kDuckSpacing = 65;
constexpr int kCrewSpacing = 70;
constexpr int kSpacingJitter = 5;
constexpr float kCardStagger = 0.08f;

// An Astronaut gets everybody else as a mate, Killers included, so the line-up doesn't give them
// away. A Killer gets those who pass for ducks, and other types get nobody.
bool KnowsAsMate(const Actor& me, const Actor& other) {
    if (&other == &me) return false;
    return me.type == ActorType::Astronaut || (me.type == ActorType::Killer && RoleLook::PassesForDuck(other));
}

void ReportStart() {
    Reporter::Event(XGlobal::matchType == MatchType::QuickMatch ? "StartGame" : "RoomStartGame");
    if (XGlobal::gameMode == GameMode::Rariredo) Reporter::Event("Rariredo");
}

} // namespace

void UIStart::Show(const Payload& data, Action showAction, Action onHide) {
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    ReportStart();
    After(kOpeningTime, &UIStart::ShowUI);
}

void UIStart::Hide() {
    BaseUI::Hide();
    // Their pages go now, not a minute later with the unused.
    for (const Ref<Image>& picture : ownPictures) {
        if (picture && picture->GetSprite()) picture->GetSprite()->texture->Drop();
    }
    audioSource->Stop();
    if (XGlobal::gameMode == GameMode::Rariredo) XGlobal::SetTimeLine(TimeLine::Hide);
}

void UIStart::mHandMsg(MsgType msg, const Payload& body) {
    BaseUI::mHandMsg(msg, body);
    if (msg == MsgType::StartGame) ShowUI();
}

void UIStart::ShowUI() {
    // The timer and the message both lead here, and `isShow` lets the first one through. An
    // inactive screen returns before the flag is set.
    if (!isActive || std::exchange(isShow, true)) return;
    // Counted from now, so a reveal opened by the timer closes `kRevealTime` after `Show`; one
    // opened earlier by the message closes earlier too.
    After(MatchRules::kRevealTime - kOpeningTime, &UIStart::Close);

    const Ref<Actor> me = Actor::Local();
    const CampPanelData& panel = RoleLook::PanelOf(*me);
    opAnimation->SetActive(false);
    CampPanel->SetActive(true);
    CampName->SetText(LanguageConfig::GetText(panel.OccupationName));
    CampDescription->SetText(LanguageConfig::GetText(panel.CampState));
    CampBack->SetColor(panel.CampBackColor);
    CampBadge->SetSprite(RoleLook::BadgeOf(*me));
    audioSource->Play();
    ShowTeam(me);
}

void UIStart::ShowTeam(const Ref<Actor>& me) {
    const bool ducks = me->IsHunter();
    const auto fill = [&](const Ref<ComponentEnd>& card, const Ref<Actor>& actor) {
        card->UpdateView(actor);
        // The species follows the viewer's side, not the actor's own, so a Killer on an
        // Astronaut's screen is drawn as a goose.
        card->actorAvatarView->SetSpecies(ducks ? Species::Duck : Species::Goose);
    };
    fill(myCard, me);

    // Starting at 2 makes the first rank 1: places 2 and 3 stand left and right at rank 1, places
    // 4 and 5 at rank 2.
    int place = 2; // Even places are on the left.
    for (const auto& actor : GameController::Instance->allActors) {
        if (!KnowsAsMate(*me, *actor)) continue;
        const int rank = place / 2;
        const int side = place++ % 2 == 0 ? -1 : 1;
        // The spacing is multiplied by the rank: a duck at place 4 with a jitter of 3 lands at -1
        // * 2 * 68 = -136 from `myCard`.
        const int spacing = (ducks ? kDuckSpacing : kCrewSpacing) + Random().Range(0, kSpacingJitter);

        // Both cards of a rank pop up together, rank 2 after 0.16 s.
        const auto card = Instantiate(BuildStartCard, Node(PlayerContent), rank * kCardStagger);
        card->Object().SetLocalPosition(myCard->Object().LocalPosition() + Vec2(side * rank * spacing, 0));
        card->Object().SetSiblingIndex(0);
        card->actorAvatarView->Object().SetLocalScale(Vec2(-side, 1)); // All face the middle.
        fill(card, actor);
    }
}

void UIStart::Close() {
    // The screen may have been left before the timer fires.
    if (!isActive) return;
    OnBack();
    UIManager::Instance->ShowUI(UiType::Popup, "UIPrompt");
}
