#pragma once

#include "core/Prelude.h"

class DragPiece;

/// A picture that the player drags to its slot, which is one of its siblings.
class SlottedPiece : public Component {
public:
    Ref<SceneObject> targetTransform;
    /// How near the slot a drop must be, as a share of the way there.
    float ratio = 0.1f;

protected:
    void Awake() override;
    void OnDisable() override;

    virtual bool CanMove() const { return !isFinished; }
    virtual void OnMoved() {}
    /// It has snapped into the slot.
    virtual void OnPlaced() = 0;
    virtual void OnMissed() {}

    bool IsNearSlot() const { return DistanceToSlot() < distance; }

    Ref<DragPiece> piece;
    float distance = 0;
    bool isFinished = false;

private:
    float DistanceToSlot() const;
    void Lift();
    /// Where a drop would count, the piece is drawn into the slot, so the player knows when to let go.
    void Follow();
    void Drop();

    bool near_ = false;
};
