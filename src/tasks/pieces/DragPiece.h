#pragma once

#include "core/Prelude.h"

/// Moves a piece to a point of the screen, but keeps it over its parent, where the pointer can reach it again.
void CarryTo(SceneObject& piece, Vec2 screenPoint);

/// A picture that follows the pointer from `Grab` to `LetGo`. Meanwhile the pointer passes through it, so that what
/// lies under it hears the pointer enter and leave.
class DragPiece : public Component {
public:
    void Grab();
    void LetGo();
    /// Lets go, and returns to where it was built.
    void GoHome();
    bool IsHeld() const { return held_; }
    Vec2 Home() const { return home_; }
    Ref<Image> Picture() const;

    Signal<> moved;
    /// The pointer was released. The piece is let go first, unless it `sticks`.
    Signal<> dropped;
    /// It stays held after a release, and the next touch drags it on.
    bool sticks = false;
    float heldScale = 1;
    float heldAlpha = 1;

private:
    void Awake() override;
    void Update() override;

    void SetHeld(bool held);

    Vec2 home_{};
    bool held_ = false;
};
