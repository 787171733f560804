/*
 * Fills one card from an Actor through the three references its builder set. Only Killer is drawn
 * as a duck; every other type, neutrals included, is a goose.
 */
#include "ui/end/EndLoserAvatar.h"

#include "app/global/Catalog.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/figure/ActorAvatarView.h"
#include "match/roles/RoleLook.h"
#include "match/roles/UIPlayerInfo.h"

void EndLoserAvatar::UpdateView(const Actor& actor) {
    avatarView->SetSpecies(actor.type == ActorType::Killer ? Species::Duck : Species::Goose);
    avatarView->UpdateView(actor.Look());
    Name->SetText(actor.playerName);
    Career->SetText(UIPlayerInfo::NameOf(actor.OccupationType));
    Career->SetColor(RoleLook::PanelOf(actor).CampBackColor);
}
