#pragma once

#include "core/Prelude.h"

/// Keeps the names over a crowd readable: the nearest player's stays over its head, each name that would print over a
/// nearer one climbs above it, and one that still would fades.
class NameTags : public Component {
public:
    /// Between two names that stack, in units.
    static constexpr float kGap = 0.04f;

private:
    void LateUpdate() override;
};
