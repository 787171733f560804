#include "engine/base/Files.h"
#include "engine/io/Device.h"
#include "engine/io/Preferences.h"
#include "fuzz/harness/FixtureTarget.h"
#include "support/RuntimeTest.h"

using namespace engine;

namespace {

/// The files that the engine keeps for the device: the preferences, then after a zero byte the device id. Whatever
/// they hold, the game starts with an id that the server takes and goes on keeping preferences.
class DeviceFilesTarget final : public FixtureTarget<RuntimeTest> {
    void Run(std::string_view input) override {
        const size_t split = std::min(input.find('\0'), input.size());
        std::filesystem::remove_all(folder.Path());
        WriteFile(folder.Path() / "preferences.json", input.substr(0, split));
        WriteFile(folder.Path() / "device-id", input.substr(std::min(split + 1, input.size())));

        Restart();
        const std::string id = Device::LoadOrCreateId(folder.Path());
        Require(Device::IsValidId(id), "the id is one that the server takes");
        Require(Device::LoadOrCreateId(folder.Path()) == id, "the id is kept");

        Preferences::SetInt("fuzz", ++count_);
        Preferences::Save();
        Restart();
        Require(Preferences::GetInt("fuzz") == count_, "a new preference is kept");
    }

    int count_ = 0;
};

const bool registered = FuzzTarget::Register<DeviceFilesTarget>("device");

} // namespace
