#pragma once

#include <optional>

#include "core/Prelude.h"

/// Shapes the unseen mesh on its object, by which a shut door blocks sight. A door rises from its ground as high as
/// the walls' faces, and those cast no shadows: the mesh closes the gap up to the walls' tops, and leaves the door's
/// own picture on the local player's side.
class DoorShadow : public Component {
public:
    /// `ground` is in the object's space.
    explicit DoorShadow(engine::Rect ground) : ground_(ground) {}

private:
    void Update() override;

    engine::Rect ground_;
    std::optional<bool> seenFromSouth_;
};
