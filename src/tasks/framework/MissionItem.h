#pragma once

#include <memory>
#include <string>

#include "app/global/Catalog.h"
#include "core/Prelude.h"

class MissionCell;

/// One line of the task list: what to do and where, the steps done, and for an emergency the seconds left.
class MissionItem : public Component {
public:
    void Init(MissionType missionType);
    /// Redraws the line from its record.
    void UpdateItem();
    void MissionSuccess();
    /// Writes the line again in the chosen language, keeping its colour.
    void Relabel();
    void SyncRemainTime(float remain);
    void SetEnable(bool state) { Object().SetActive(state); }
    const Catalog::MissionData& GetMissionData() const { return data; }
    void TextFlicker();

    MissionType type = MissionType::None;
    Catalog::MissionData data;
    std::shared_ptr<MissionCell> missionCell;
    Ref<Label> txt;
    std::string missionDescription;
    float timer = 0;  ///< The seconds shown.
    float expire = 0; ///< On the server's clock.
    bool isEmgency = false;

private:
    void Update() override;

    int StepCount() const;
    Color OpenColor() const;

    int skip = 0;
    float skipFlickerTimer = 0;
};

/// A line for a column.
Ref<MissionItem> BuildMissionItem(Node parent, bool emergency);
