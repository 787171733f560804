/*
 * Fills the card from the player's current look and name; call again after changes.
 */
#include "match/roles/ComponentEnd.h"

#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/figure/ActorAvatarView.h"

void ComponentEnd::UpdateView(const Ref<Actor>& actor) {
    actorAvatarView->UpdateView(actor->Look());
    nameTxt->SetText(actor->playerName);
}
