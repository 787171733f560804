/*
 * Converts between angles and directions, and helps with scene objects, sprites and text. Nothing
 * is kept between calls, and both sprite lookups go through `FindSprite`.
 */
#include "core/util/Utils.h"

#include <algorithm>
#include <cctype>

#include "engine/resources/Resources.h"

namespace Utils {
namespace {

// `fold` is applied to both names before they are compared; the first match in loading order wins.
template <class Fold>
engine::SpritePtr FindSprite(std::string_view contentName, std::string_view itemName, Fold fold) {
    for (const engine::SpritePtr& sprite : engine::Resources::LoadAllSprites(contentName)) {
        if (std::ranges::equal(sprite->Name(), itemName, {}, fold, fold)) return sprite;
    }
    return nullptr;
}

} // namespace

Vec2 GetVectorFromAngle(float angle) {
    return engine::DirectionOf(angle);
}

float GetAngleFromVectorFloat(Vec2 dir) {
    return engine::WrapAngle(engine::AngleOf(engine::Normalised(dir)));
}

bool IsVectorOnVectorRight(Vec2 p, Vec2 q) {
    // Compared, not subtracted: a fused multiply-add would leave a remainder for parallel vectors.
    return p.x * q.y > p.y * q.x;
}

void LookAt2d(const Ref<SceneObject>& self, Vec2 target) {
    self->SetAngle(GetAngleFromVectorFloat(target - self->Position()));
}

void RemoveAllChild(const Ref<SceneObject>& transform) {
    // Counts down, so that a child leaving the list could not shift those still to come.
    for (int i = transform->ChildCount() - 1; i >= 0; --i) transform->Child(i).Destroy();
}

engine::SpritePtr ResourcesLoadSprite(std::string_view contentName, std::string_view itemName) {
    return FindSprite(contentName, itemName, std::identity());
}

engine::SpritePtr ResourcesLoadSpriteIgnoreChar(std::string_view contentName, std::string_view itemName) {
    // Takes `unsigned char` because `std::tolower` is undefined for the negative values a plain
    // `char` may hold.
    return FindSprite(contentName, itemName, [](unsigned char letter) { return std::tolower(letter); });
}

// "-.5" passes and "1.2.3" does not. Empty text and a lone sign pass too, so true does not promise
// a parsable number.
bool IsNumeric(std::string_view value) {
    if (value.starts_with('+') || value.starts_with('-')) value.remove_prefix(1);
    return value.find_first_not_of("0123456789.") == value.npos && std::ranges::count(value, '.') <= 1;
}

} // namespace Utils
