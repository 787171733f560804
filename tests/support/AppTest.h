#pragma once

#include "app/global/XGlobal.h"
#include "app/progress/DataPersist.h"
#include "engine/base/Files.h"
#include "platform/device/DeviceStandIn.h"
#include "platform/permissions/PermissionStandIn.h"
#include "support/RuntimeTest.h"

/// A runtime with a phone behind the bridge, loaded progress and `XGlobal` with its shipped tables; no server.
class AppTest : public RuntimeTest {
protected:
    AppTest() { Boot(); }

    /// As after quitting and starting again.
    void Reboot() {
        Restart();
        Boot();
    }

    /// Reads the served cosmetics and economy tables. The dates in them stay placeholders.
    static void LoadServedTables() {
        for (const auto& file : engine::FilesIn(engine::AssetRoot() / "config/remote", ".json")) {
            XGlobal::Instance->ParseData(engine::ReadFile(file).value());
        }
    }

private:
    void Boot() {
        Spawn<PermissionStandIn>();
        Spawn<DeviceStandIn>();
        DataPersist::LoadPlayerJson();
        Spawn<XGlobal>();
        Step();
    }
};
