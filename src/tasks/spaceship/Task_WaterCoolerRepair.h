#pragma once

#include <vector>

#include "tasks/framework/BaseMission.h"

class DragPiece;

/// Drag the plug to any socket.
class Task_WaterCoolerRepair final : public BaseMission {
public:
    void OnInit() override;
    void OnTouchDownItem();
    void OnTouchEnterShelf(int id);
    void OnDrop();
    void DrawCord();

    Ref<DragPiece> plug;
    Ref<UiRect> cord; ///< It turns about its end at the cooler.
    std::vector<Ref<SceneObject>> shelfs;
    Ref<SceneObject> running; ///< The cooler's lamp and bubbles.

private:
    void ShowPlugged(bool plugged);

    Ref<SceneObject> socket_; ///< The last one that the plug has crossed.
};

void BuildWaterCoolerRepair(Node parent, MissionType type);
