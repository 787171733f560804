#include "engine/widgets/UiRect.h"

namespace engine {

void UiRect::SetAnchors(Vec2 min, Vec2 max, Vec2 pivot) {
    const Rect before = LocalBounds();
    const Vec2 position = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    pivot_ = pivot;
    SetAnchoredPosition(position);
    CarryChildren(before);
}

void UiRect::SetSizeDelta(Vec2 delta) {
    if (delta == sizeDelta_) return;
    const Rect before = LocalBounds();
    sizeDelta_ = delta;
    CarryChildren(before);
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Vec2 UiRect::ToParent(Vec2 screenPoint) const {
    const auto parent = Object().Parent();
    return parent ? parent->Transform().Inverse().Point(screenPoint) : screenPoint;
}

bool UiRect::Contains(Vec2 screenPoint) const {
    // The first test also rules out a rectangle that is scaled to nothing.
    return ScreenBounds().Contains(screenPoint) && LocalBounds().Contains(ToLocal(screenPoint));
}

Rect UiRect::ParentBounds() const {
    const auto parent = Object().Parent();
    const auto rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalBounds() : Rect{};
}

// An object's position is the one truth about where it is, so a resize moves each child along with its anchors.
void UiRect::CarryChildren(const Rect& before) {
    const Rect after = LocalBounds();
    if (after == before) return;

    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& object = Object().Child(i);
        const auto child = object.Get<UiRect>();
        if (!child) continue;
        object.SetLocalPosition(object.LocalPosition() + child->AnchorPoint(after) - child->AnchorPoint(before));

        const Vec2 oldSize = child->sizeDelta_ + before.Size() * (child->anchorMax_ - child->anchorMin_);
        child->CarryChildren({-oldSize * child->pivot_, oldSize * (1.0f - child->pivot_)});
    }
}

} // namespace engine
