#pragma once

#include <memory>

#include "core/Prelude.h"

class Actor;
class MissionCell;

/// A player's marker on the minimap. The admin table follows only the living, and only inside rooms.
class MapPointAvatar : public Component {
public:
    void Init(Ref<Actor> target, Vec2 MapSize);
    void SetEnable(bool state) { Object().SetActive(state); }

    Ref<Actor> target;
    Vec2 MapSize{};
    Ref<Image> img;

private:
    void LateUpdate() override;
};

/// Marks the station of a task's current step.
class MapPointMission : public Component {
public:
    void Init(std::shared_ptr<MissionCell> missionCell, Vec2 MapSize);
    void SetEnable(bool state);
    void UpdateState();

    std::shared_ptr<MissionCell> missionCell;
    Vec2 MapSize{};
    Ref<Image> img;
};

Ref<MapPointAvatar> BuildMapPointAvatar(Node parent);
Ref<MapPointMission> BuildMapPointMission(Node parent);
