#include "core/util/Utils.h"

#include <algorithm>

namespace Utils {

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
    for (int i = transform->ChildCount() - 1; i >= 0; --i) transform->Child(i).Destroy();
}

bool IsNumeric(std::string_view value) {
    if (value.starts_with('+') || value.starts_with('-')) value.remove_prefix(1);
    return value.find_first_not_of("0123456789.") == value.npos && std::ranges::count(value, '.') <= 1;
}

} // namespace Utils
