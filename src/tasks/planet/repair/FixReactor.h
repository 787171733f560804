#pragma once

#include "tasks/framework/BaseMission.h"

class EventData;

/// One of the reactor's two plates. Holding the first opens the second station to everybody, and the server ends the
/// emergency once both are held.
class FixReactor final : public BaseMission {
public:
    void OnInit() override;
    void MissionSuccess() override;

    void OnCilckDown();
    void OnColckUp();

    Ref<SceneObject> pressTip;
    Ref<SceneObject> holdTip; ///< With the scanner's beam and sound.
    Ref<EventData> pressPanel;

private:
    void OnDisable() override;
    void ShowHeld(bool held);

    bool held_ = false;
    /// Noted at the opening, since a station is switched off under the player when the first plate changes hands.
    bool atSecondStation_ = false;
};

void BuildFixReactor(Node parent, MissionType type);
