#pragma once

#include <fmt/core.h>

#include "app/global/XGlobal.h"
#include "app/progress/DataPersist.h"
#include "core/language/LanguageManager.h"
#include "engine/resources/Resources.h"
#include "support/UiTest.h"
#include "tasks/MissionPanels.h"
#include "tasks/framework/BaseMission.h"
#include "tasks/framework/MissionCell.h"
#include "tasks/framework/MissionTrigger.h"
#include "tasks/framework/UIMission.h"

/// One task panel on the mission screen, with its record and stations but no match: what it sends is dropped.
/// `tests/tasks/SpaceshipPanelsTest.cpp` is the model.
class PanelTest : public UiTest {
protected:
    /// Notes the steps that panels report.
    struct Reports : Component, MsgRegister {
        void HandMsg(MsgType msg, const Payload&) override { steps += msg == MsgType::OnMissionStepComplete; }
        int steps = 0;
    };

    ~PanelTest() override { EXPECT_EQ(engine::Resources::MissingCount() - missingBefore_, 0) << "missing assets"; }

    /// Builds the map's panels and deals `type`, which has `steps` stations.
    void Deal(E_MapType map, MissionType type, int steps = 1) {
        const char* language = std::getenv("QUILLMOOR_SHOT_LANGUAGE");
        options.settings.Set("language", language ? language : "en");
        Restart();
        DataPersist::LoadPlayerJson();
        Spawn<XGlobal>();
        Spawn<LanguageManager>();
        reports = Spawn<Reports>();
        MsgFacade::Register(reports);
        BuildUi([&](Node ui) { frame = BuildMissionScreen(ui); });
        BuildMissionPanels(map);

        for (const auto& each : frame->Object().GetAllInChildren<BaseMission>(engine::Search::IncludeInactive)) {
            if (each->missionType == type) panel = each;
        }
        cell = panel->missionCell = std::make_shared<MissionCell>();
        cell->type = type;
        cell->mission = panel;
        panel->Reset(cell);
        for (int step = 0; step < steps; ++step) cell->missionTriggers.push_back(Spawn<MissionTrigger>(type, step));
        cell->ActiveMission();
    }

    /// Uses the station of the current step, and waits until the panel has slid in.
    void Open() {
        MsgFacade::SendMsg(MsgType::StartMission, cell->GetCurMissionTrigger());
        RunFor(0.4);
    }

    void Close() {
        driver.Click("BtnClose");
        ASSERT_TRUE(Closes());
    }

    bool IsOpen() const { return panel->Object().IsActiveInHierarchy(); }
    bool Closes() {
        return RunUntil([&] { return !IsOpen(); }, 2);
    }
    int StepsDone() const { return reports->steps; }

    /// Where a shown part of the panel is on the screen.
    static Vec2 PointOf(std::string_view name) { return Driver::PointOf(*Driver::FindShown(name)); }

    /// Writes `name`.png into the folder that QUILLMOOR_SHOTS names, if it is set.
    static void Snapshot(const std::string& name) {
        if (const char* shots = std::getenv("QUILLMOOR_SHOTS")) Driver::Shot(fmt::format("{}/{}.png", shots, name));
    }

    Ref<UIMission> frame;
    Ref<BaseMission> panel;
    std::shared_ptr<MissionCell> cell;
    Ref<Reports> reports;

private:
    int missingBefore_ = engine::Resources::MissingCount(); // Earlier tests in the same process count too.
};
