#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"

/// Directions and scene helpers. Angles are degrees, counter-clockwise from +x.
class Actor;
struct CampPanelData;

namespace Utils {

Vec2 GetVectorFromAngle(float angle);
/// In [0, 360); 0 for the zero vector.
float GetAngleFromVectorFloat(Vec2 dir);
/// True when turning from `p` to `q` the short way goes counter-clockwise.
bool IsVectorOnVectorRight(Vec2 p, Vec2 q);

/// Turns the object's +x axis toward a point in the world.
void LookAt2d(const Ref<SceneObject>& self, Vec2 target);
/// The children go at the end of the frame.
void RemoveAllChild(const Ref<SceneObject>& transform);

/// The sprite of that name in a sheet or folder, or none.
engine::SpritePtr ResourcesLoadSprite(std::string_view contentName, std::string_view itemName);
/// The same, in either case.
engine::SpritePtr ResourcesLoadSpriteIgnoreChar(std::string_view contentName, std::string_view itemName);

/// An optional sign, then digits around at most one point. The digits may be missing.
bool IsNumeric(std::string_view value);

/// How the actor's role is presented; null for an occupation without a row. Defined beside `Actor`.
std::shared_ptr<CampPanelData> GetPanelData(const Actor& actor);

} // namespace Utils
