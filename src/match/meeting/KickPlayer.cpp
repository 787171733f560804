/*
 * Carries out the ejection and then tells it as a timed scene. Show gets the outcome from Eject,
 * starts the backdrop of the current map and types the name, the verdict and the number of ducks
 * left one after another. A timer closes the popup, and Hide then passes control back to
 * BattleServer.
 */
#include "match/meeting/KickPlayer.h"

#include "core/language/LanguageConfig.h"
#include "engine/audio/Audio.h"
#include "engine/text/Markup.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/figure/ActorAvatarView.h"
#include "match/map/MapManager.h"
#include "match/meeting/Ejection.h"
#include "match/roles/RoleLook.h"
#include "net/battle/BattleServer.h"
#include "protocol/MatchRules.h"

using namespace engine;

namespace {

constexpr float kNameDelay = 0.2f;
constexpr float kNameTime = 0.6f;
constexpr float kVerdictTime = 0.8f;

bool IsDuck(const Ref<Actor>& actor) {
    return actor && actor->type == ActorType::Killer;
}

/// For a label in a row.
void WriteSnugly(Label& label, const std::string& text) {
    label.SetText(text);
    label.Frame().SetWidth(label.PreferredSize().x);
}

} // namespace

void KickPlayer::Show(const Payload& data, Action showAction, Action onHide) {
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    After(MatchRules::kEjectionTime, &KickPlayer::OnBack);

    // This changes the match and advances actorKey, so Show should run once per meeting: a second
    // run would record the votes against an ejected duck again under new keys.
    const Ejection outcome = Eject(actorKey);
    ShowBackdrop(outcome.ejected);
    Announce(outcome);
}

void KickPlayer::Hide() {
    CancelCalls();
    BaseUI::Hide();
    BattleServer::ins->ShowResultAfterMeeting();
}

void KickPlayer::ShowBackdrop(const Ref<Actor>& ejected) {
    for (const Backdrop& other : backgrounds) other.root->SetActive(false);
    // Throws std::out_of_range for a map type beyond the two backdrops.
    const Backdrop& backdrop = backgrounds.at(static_cast<size_t>(MapManager::instance->currentMap->mapType));
    // Without an ejected player only the scenery and the boot remain. The parts are set before the
    // root is shown, as showing it starts the movement.
    backdrop.player->Object().SetActive(bool(ejected));
    backdrop.sploosher->SetActive(bool(ejected));
    backdrop.root->SetActive(true);
    if (!ejected) return;

    for (const auto& figure : backdrop.root->GetAllInChildren<ActorAvatarView>()) {
        figure->UpdateView(ejected->Look());
        // Everyone starts as a goose, which also undoes the duck that an earlier ejection may have
        // left on these reused figures.
        figure->SetSpecies(Species::Goose);
        // The disguise comes off with the verdict.
        if (IsDuck(ejected)) After(kNameDelay + kNameTime, [figure] { figure->SetSpecies(Species::Duck); });
    }
}

void KickPlayer::Announce(const Ejection& outcome) {
    const Ref<Actor>& ejected = outcome.ejected;
    // The name label reads markup, so a player's name is escaped to appear literally.
    const std::string name = ejected ? EscapeMarkup(ejected->playerName) : LanguageConfig::GetText("没有人");
    const char* verdict = !ejected ? "被淘汰" : IsDuck(ejected) ? "是鸭子" : "不是鸭子";
    nameTxt->SetText("");
    nameTxt->SetColor(IsDuck(ejected) ? RoleLook::kDuckName : Color::White);
    tip1->SetText("");
    downTxtsContent->SetActive(false);

    const Action clack = [] { Audio::Play("match/type"); };
    // The name is typed from 0.2 s to 0.8 s and the verdict until 1.6 s. By then Show has returned
    // and `outcome` is gone, which is why the duck count is captured by value.
    Tween::Sequence(this)
        .Wait(kNameDelay)
        .Call(clack)
        .Then(Tween::Type(nameTxt, name, kNameTime))
        .Call(clack)
        .Then(Tween::Type(tip1, LanguageConfig::GetText(verdict), kVerdictTime))
        .Call({this, [this, ducks = outcome.ducksAtLarge] { ShowDucksLeft(ducks); }});
}

void KickPlayer::ShowDucksLeft(int ducks) {
    WriteSnugly(*leftTxt, LanguageConfig::GetText("还剩"));
    WriteSnugly(*numTxt, std::to_string(ducks));
    // Two or more ducks get the plain wording; one or none gets the exclamation mark.
    WriteSnugly(*tip2, LanguageConfig::GetText(ducks >= 2 ? "名鸭子逍遥法外" : "名鸭子逍遥法外！"));
    numTxt->SetColor(ducks > 0 ? RoleLook::kDuckName : Color::White);
    downTxtsContent->SetActive(true);
}
