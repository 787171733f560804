/*
 * Chooses the texts, colours and badge by which a player's role is shown. Each choice falls back
 * from the occupation to the plain side, so a player always has something to show.
 */
#include "match/roles/RoleLook.h"

#include "app/global/XGlobal.h"
#include "core/kit/Palette.h"
#include "core/util/Utils.h"
#include "match/actor/Actor.h"
#include "match/roles/UIPlayerInfo.h"

using EnumType::OccupationType;

namespace RoleLook {

bool HasOccupation(const Actor& actor) {
    return actor.OccupationType != OccupationType::NoOccupation &&
           UIPlayerInfo::OccupationName.contains(actor.OccupationType);
}

// The hiding game's two sides are settled first, with texts of their own. Next comes the player's
// table row, and last the default of the duck or goose side.
const CampPanelData& PanelOf(const Actor& actor) {
    static const CampPanelData kHider{
        .OccupationName = "躲藏的鹅", .CampState = "变成一件物品躲好，坚持到时间结束。", .CampBackColor = Palette::Sky};
    static const CampPanelData kSeeker{.OccupationName = "搜寻的鸭",
                                       .CampState = "在时间结束前，找出所有伪装起来的鹅。",
                                       .CampBackColor = Palette::Coral};
    if (actor.type == ActorType::Disguiser) return kHider;
    if (actor.type == ActorType::Searcher) return kSeeker;
    if (const auto row = Utils::GetPanelData(actor)) return *row;
    const XGlobal& tables = *XGlobal::Instance;
    return actor.type == ActorType::Killer ? *tables.DefaultDuckPanelData : *tables.DefaultGoosePanelData;
}

std::string BadgeOf(OccupationType occupation) {
    return "roles/" + std::string(OccupationKey(occupation));
}

std::string BadgeOf(const Actor& actor) {
    if (HasOccupation(actor)) return BadgeOf(actor.OccupationType);
    // A hunter without a known occupation gets the plain duck badge, others the one for no
    // occupation.
    return actor.IsHunter() ? "roles/Duck" : BadgeOf(OccupationType::NoOccupation);
}

bool PassesForDuck(const Actor& actor) {
    // Imitate passes whatever its own type is.
    return actor.type == ActorType::Killer || actor.OccupationType == OccupationType::Imitate;
}

} // namespace RoleLook
