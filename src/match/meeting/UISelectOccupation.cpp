/*
 * Lets the Assassin pick an occupation for one player and sends the guess to the server. Init
 * gathers the occupations on offer and fills a reusable list of entries; a click on an entry comes
 * back through OnClickItem to SetSelect, and OnClickSendKill sends whatever is selected.
 */
#include "match/meeting/UISelectOccupation.h"

#include <set>

#include "core/kit/Node.h"
#include "core/kit/UISelectButton.h"
#include "core/language/LanguageConfig.h"
#include "engine/scene/Scenes.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "match/player/PlayerController.h"
#include "match/roles/RoleLook.h"
#include "match/roles/UIPlayerInfo.h"
#include "net/battle/BattleServer.h"

void UISelectOccupationItem::Init(Ref<UISelectOccupation> picker, EnumType::OccupationType occupation) {
    uISelectOccupation = std::move(picker);
    OccupationType = occupation;
    Object().SetName("Guess" + std::string(OccupationKey(occupation)));
    Name->SetText(UIPlayerInfo::NameOf(occupation));
    Badge->SetSprite(RoleLook::BadgeOf(occupation));
}

void UISelectOccupationItem::OnClickItem() {
    uISelectOccupation->OnClickItem(OccupationType);
}

void UISelectOccupation::Init(Ref<Actor> target) {
    actor = std::move(target);
    // The set drops duplicates and sorts by enum value, so two players with the same occupation
    // yield one entry and the order gives away nothing about who has it.
    std::set<EnumType::OccupationType> candidates;
    for (const auto& player : GameController::Instance->allActors) {
        if (player->type != ActorType::Killer && RoleLook::HasOccupation(*player))
            candidates.insert(player->OccupationType);
    }
    Question->SetText(candidates.empty()
                          ? LanguageConfig::GetText("本局没有可以猜的职业")
                          : LanguageConfig::Format("{0}是什么职业？猜错的话，出局的就是你！", actor->playerName));

    // Entries are reused between openings: with five from before and three candidates now, the
    // last two stay hidden, and new ones are built only when the list is too short.
    for (const auto& item : Items) item->Object().SetActive(false);
    for (size_t i = 0; const auto occupation : candidates) {
        if (i == Items.size()) Items.push_back(engine::Instantiate(BuildSelectOccupationItem, Node(Parent)));
        Items[i]->Object().SetActive(true);
        Items[i++]->Init(this, occupation);
    }
    // The index outlives a closing, so the highlight is applied again to the refilled entries.
    SetSelect(CurSelectIndex);
}

void UISelectOccupation::OnClickItem(EnumType::OccupationType occupation) {
    for (int i = 0; i < std::ssize(Items); ++i) {
        if (Items[i]->OccupationType == occupation) SetSelect(i);
    }
}

void UISelectOccupation::SetSelect(int index) {
    CurSelectIndex = index;
    for (int i = 0; i < std::ssize(Items); ++i) Items[i]->Item->SetState(i == index ? 1 : 0);
}

void UISelectOccupation::OnClickSendKill() {
    OnClickClose();
    // With no candidates and no entries built, index 0 is already out of range, so nothing is sent
    // and the attempt is not used up.
    if (CurSelectIndex >= std::ssize(Items)) return;

    PlayerController& player = *PlayerController::Instance;
    // From now on Discuss::OnClickVote no longer offers the Assassinate button.
    player.IsAssassinate = true;
    ++player.CurAssassinate;
    BattleServer::ins->SendAssassinKill(actor->AccountId(), Items[CurSelectIndex]->OccupationType);
}
