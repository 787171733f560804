/*
 * Turns species, colour index and cosmetic rows into sprites and materials for both kinds of
 * figure. Functions that paint a plumage read the colour table through `XGlobal::Instance`, which
 * must exist by then.
 */
#include "match/figure/FigureArt.h"

#include <fmt/format.h>

#include "app/global/XGlobal.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

constexpr std::string_view kTintedPet = "minipet";
constexpr Color kGhostlyWhite = Color::Hex(0xeef3ff);
/// How far a ghost's colours go towards that white.
constexpr float kGhostPallor = 0.6f;

// Hats say so in their row, while a pet is recognised by its name. No item fails both casts and
// answers false, so `name` is not read from null.
bool TakesWearersColours(const BaseEquipmentData* item) {
    if (const auto* hat = dynamic_cast<const HatData*>(item)) return hat->colorChange();
    return dynamic_cast<const PetData*>(item) && item->name == kTintedPet;
}

} // namespace

SpritePtr FigureArt::Layer(Species species, std::string_view layer) {
    return Resources::LoadSprite(fmt::format("figure/{}/{}", species == Species::Duck ? "duck" : "goose", layer));
}

Material FigureArt::Plumage(int colorIdx, bool useHiden) {
    const auto& colors = XGlobal::Instance->GetColorData(colorIdx);
    Material material = Material::Palette(colors.bodyColor, colors.footColor, colors.headColor);
    material.enableHiden = useHiden;
    return material;
}

// Works on its own copy. A black key becomes about (143, 146, 153). Paling twice would go 84% of
// the way to white, so pass the living plumage.
Material FigureArt::Paled(Material plumage) {
    for (Color* key : {&plumage.bodyColor, &plumage.footColor, &plumage.headColor}) {
        *key = Lerp(*key, kGhostlyWhite, kGhostPallor);
    }
    return plumage;
}

Material FigureArt::ItemMaterial(const BaseEquipmentData* item, int colorIdx, bool useHiden) {
    // An item with colours of its own gets a default material that carries just the visibility
    // flag.
    return TakesWearersColours(item) ? Plumage(colorIdx, useHiden) : Material{.enableHiden = useHiden};
}

SpritePtr FigureArt::ItemSprite(const BaseEquipmentData* item) {
    return item ? item->LoadSprite() : nullptr;
}
