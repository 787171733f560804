#pragma once

#include "engine/widgets/UiSystem.h"

namespace engine {

/// Moves a larger child about inside its own rectangle, by dragging or with the wheel.
class ScrollView final : public PointerTarget, public Arranger {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    /// Shows the vertical position; the view drives its anchors and hides it while everything fits. May be empty.
    Ref<UiRect> thumb;
    /// With the new normalised position, in the frame in which the content moved.
    Signal<Vec2> scrolled;

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right. 0 where it all fits.
    Vec2 NormalisedPosition() const;
    /// Arranges the content first, so that rows added in this frame count.
    void SetNormalisedPosition(Vec2 position);
    void ScrollToTop() { SetNormalisedPosition({NormalisedPosition().x, 1}); }
    void ScrollToBottom() { SetNormalisedPosition({NormalisedPosition().x, 0}); }
    bool IsDragging() const { return dragging_; }

    void Arrange() override;

private:
    void Awake() override;
    void OnDisable() override;

    Rect View() const;
    Rect ContentBounds() const;
    /// How much of the content does not fit.
    Vec2 Excess() const { return glm::max(ContentBounds().Size() - View().Size(), Vec2{}); }
    void MoveContent(Vec2 offset);
    void KeepInBounds();
    void PlaceThumb();

    Vec2 velocity_;
    Vec2 lastPosition_;
    bool dragging_ = false;
};

} // namespace engine
