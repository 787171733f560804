#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;

/// The rectangle of an object under a canvas, around the object's position.
///
/// Its anchors are fractions of the parent's rectangle. Together, they pin it to a point of the parent; apart, they
/// make it stretch with the parent, and `SizeDelta` is then what it adds to the span between them.
class UiRect final : public Component {
public:
    void SetAnchors(Vec2 min, Vec2 max, Vec2 pivot);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return Object().LocalPosition() - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position) { Object().SetLocalPosition(AnchorPoint() + position); }

    Vec2 Size() const { return sizeDelta_ + AnchorSpan(); }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);

    /// The lower left corner from the lower anchor, and the upper right corner from the upper.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);

    Rect LocalBounds() const { return {-Size() * pivot_, Size() * (1.0f - pivot_)}; }
    Rect ScreenBounds() const { return Object().Transform().Bounds(LocalBounds()); }
    Vec2 ToLocal(Vec2 screenPoint) const { return Object().Transform().Inverse().Point(screenPoint); }
    /// The local position that puts the pivot on a point of the screen.
    Vec2 ToParent(Vec2 screenPoint) const;
    bool Contains(Vec2 screenPoint) const;

    /// Hides, and keeps the pointer from, whatever under this object lies outside the rectangle.
    bool masksChildren = false;
    /// Multiplies the colour of everything drawn here and below; controls show their state with it.
    Color shade;

private:
    // The components beside this one that a walk of the tree needs, noted here so that the walk need not search.
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class UiSystem;
    Ref<Canvas> canvas_;
    Ref<CanvasGroup> group_;
    Ref<Graphic> graphic_;

    Rect ParentBounds() const;
    Vec2 AnchorSpan() const {
        return anchorMin_ == anchorMax_ ? Vec2{} : ParentBounds().Size() * (anchorMax_ - anchorMin_);
    }
    Vec2 AnchorPoint(const Rect& parent) const {
        return parent.min + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
    }
    Vec2 AnchorPoint() const { return AnchorPoint(ParentBounds()); }
    void CarryChildren(const Rect& before);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_;
};

} // namespace engine
