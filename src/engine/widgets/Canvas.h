#pragma once

#include "engine/widgets/UiRect.h"

namespace engine {

class Camera;

/// The root of a tree of widgets, drawn over the world. Disabling it hides the tree.
///
/// An outermost canvas covers the screen, scaled so that `kLayoutSize` just fits. One inside another is an ordinary
/// rectangle that may take its subtree out of turn.
class Canvas final : public Component {
public:
    static constexpr Vec2 kLayoutSize{1136, 640};

    /// Higher is drawn later. An inner canvas without one keeps its place in the tree.
    std::optional<int> order;
    /// The camera that places a canvas standing in the world. One over the screen has none.
    Ref<Camera> worldCamera;

    /// Screen pixels for each layout unit.
    static float ScaleFactor();
    void FitToScreen();

private:
    void Awake() override;
};

/// Fades a subtree as one, or keeps the pointer from it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    /// When false, the controls below still stop the pointer but do not react.
    bool interactable = true;
    /// When false, the pointer passes through.
    bool catchesPointer = true;

private:
    void Awake() override { Object().GetOrAdd<UiRect>()->group_ = this; }

    float alpha_ = 1;
};

} // namespace engine
