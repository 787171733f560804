/*
 * Fills and updates one player's row. The pictures double as the row's state: IsOut reads the
 * struck-out overlay and IsMuted the crossed speaker, so showing or hiding them changes what those
 * methods answer.
 */
#include "match/meeting/DiscussItem.h"

#include "app/config/ConfigDyncmicClient.h"
#include "core/ports/MatchVoice.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/figure/ActorAvatarView.h"
#include "match/meeting/VoiceMode.h"
#include "match/roles/RoleLook.h"
#include "match/roles/UIPlayerInfo.h"

namespace {

std::string TitleOf(const Actor& actor) {
    const bool known = actor.hasLocalControl || actor.ActorData.IsExequy || actor.ActorData.IsEspionage;
    return known ? actor.playerName + "-" + UIPlayerInfo::NameOf(actor.OccupationType) : actor.playerName;
}

} // namespace

void DiscussItem::Seat(Ref<Actor> player) {
    actor = std::move(player);
    root->SetActive(bool(actor));
    if (!actor) return;

    const bool fellowDuck = Actor::Local()->type == ActorType::Killer && RoleLook::PassesForDuck(*actor);
    nameTxt->SetText(TitleOf(*actor));
    nameTxt->SetColor(fellowDuck ? RoleLook::kDuckName : Color::White);
    headImg->UpdateView(actor->Look());

    bgBtn->SetInteractable(false);
    votedImg->SetActive(false);
    voice->SetActive(MatchVoice::IsSpeaking(*actor));
    killedImg->SetActive(false);
    reportedImg->SetActive(actor->isReporter);
    muteBtn->SetActive(CurrentVoiceMode() != VoiceMode::TextOnly && !actor->hasLocalControl);
    reportBtn->SetActive(ConfigDyncmicClient::ins.EnableTestMode);
    // Has to stay last: the lines above hide the overlay and may show the mute button, which would
    // undo the strike.
    if (actor->isDead || !actor->Object().IsActive()) StrikeOut();
}

bool DiscussItem::IsOut() const {
    return !actor || killedImg->IsActive();
}

void DiscussItem::StrikeOut() const {
    killedImg->SetActive(true);
    headImg->SetGhost(true);
    bgBtn->SetInteractable(false);
    muteBtn->SetActive(false);
}

bool DiscussItem::IsMuted() const {
    return muteImg->IsActive();
}

void DiscussItem::ToggleMute() const {
    // Without voice the picture stays as it is, so it does not show a mute that was never applied.
    if (!MatchVoice::IsOpen() || !actor) return;
    // Both calls work from the old state, so the picture must change second; the other way round,
    // SetMuted would get the opposite value.
    MatchVoice::SetMuted(*actor, !IsMuted());
    muteImg->SetActive(!IsMuted());
}
