#pragma once

#include <vector>

#include "tasks/framework/BaseMission.h"

/// One breaker. A press only asks the server to throw it.
class ElecSwitch final : public Component {
public:
    void OnClick();
    void SetState(bool on);

    Ref<Image> light;
    int idx = 0;

private:
    void Update() override;

    bool isOn = false;
    float coolDowmTimer = 0; ///< Seconds until it takes another press.
};

/// The switchboard. Its breakers are shared: the server keeps them, and ends the blackout when all are on.
class FixElec final : public BaseMission, public ISyncableMission {
public:
    void OnInit() override;
    void MissionSuccess() override;
    void ActiveMission() override;
    /// Bit i is switch i.
    void Sync(int data) override;

    std::vector<Ref<ElecSwitch>> switchs;

private:
    void EndTimedBlackout();

    int curState = 0;
};

void BuildFixElec(Node parent, MissionType type);
