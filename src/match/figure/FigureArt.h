#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/resources/Sprite.h"

struct BaseEquipmentData;

/// Everybody is a goose, until a screen reveals a duck.
enum class Species { Goose, Duck };

/// What a player wears, as rows of the colour and cosmetics tables.
struct ActorLook {
    int colorIdx = 0;
    int skinIdx = 0;
    int hatIdx = 0;
    int petIdx = 0;
};

/// The pictures and paints that the figure in the world and the one on screens share.
namespace FigureArt {

/// `layer` is "torso", "ghost", "beak", "eyes" or "eyes_shut".
engine::SpritePtr Layer(Species species, std::string_view layer);
/// Paints key colours with a player's.
engine::Material Plumage(int colorIdx, bool useHiden = false);
/// A ghost's plumage: the player's colours, paled, so that a ghost tells itself from the living at a glance.
engine::Material Paled(engine::Material plumage);
/// The plumage for the few hats and pets that take their wearer's colours, and the plain material otherwise.
engine::Material ItemMaterial(const BaseEquipmentData* item, int colorIdx, bool useHiden = false);
/// None for no item.
engine::SpritePtr ItemSprite(const BaseEquipmentData* item);

inline constexpr float kGhostAlpha = 0.7f;

} // namespace FigureArt
