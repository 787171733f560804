#pragma once

#include <vector>

#include "core/Prelude.h"

class Actor;

/// What a killed or caught player leaves on the floor. It is drawn only while the local player can see its place.
class Deadbody : public Component {
public:
    static constexpr float kOutOfReach = 999;

    void Init(Ref<Actor> victim);
    bool CanEat() const { return ActiveTime > kEdibleAfter; }
    /// Takes it off the map: it was reported or eaten, or its player was voted out.
    void ReportOver();
    /// A body that is not drawn can still be in view, and so be stumbled over.
    void SetBodyVisible(bool visible);
    void UpdateVisable();

    Ref<Actor> actor;
    std::vector<Ref<SpriteRenderer>> renders; ///< The first takes the player's colours.
    float ActiveTime = 0;
    bool reportOver = false;
    bool inPlayerView = false;
    float disToPlayer = kOutOfReach;
    bool visableState = true;

private:
    static constexpr float kEdibleAfter = 3;

    void Update() override;
    void FixedUpdate() override { UpdateVisable(); }
    void SetVisible(bool visible);

    Vec2 ground_{};
};

Ref<Deadbody> BuildDeadbody();
