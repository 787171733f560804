#pragma once

#include "engine/audio/Audio.h"
#include "tasks/framework/BaseMission.h"
#include "tasks/pieces/GestureCue.h"

/// A panel of the planet. Unlike the spaceship's, it closes as soon as it is solved, leaving an afterimage.
class PlanetPanel : public BaseMission {
protected:
    /// Has the machine's cue show a drag between two of its points.
    void CueDrag(Vec2 from, Vec2 to) const { Machine().FindChild("Cue")->Get<GestureCue>()->path = {from, to}; }

    /// The sound belongs to no object, so it outlasts the panel.
    void Finish() {
        engine::Audio::Play("task/success");
        MissionComplete();
    }
};
