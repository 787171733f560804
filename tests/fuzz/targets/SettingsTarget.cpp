#include <fstream>

#include "engine/base/Settings.h"
#include "fuzz/harness/FuzzTarget.h"
#include "server/ServerLimits.h"
#include "support/TempFolder.h"

namespace {

/// Any bytes as the host's settings file, as the server reads it at its start; and as one allowance's value.
class SettingsTarget final : public FuzzTarget {
    void Run(std::string_view input) override {
        const std::filesystem::path file = folder_.Path() / "settings.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(input.data(), std::ssize(input));

        engine::Settings settings = engine::Settings::Shipped();
        server::ServerLimits limits;
        try {
            settings.Merge(file);
            limits.Read(settings);
        } catch (const std::runtime_error&) {
            return; // Refused with a line fit to show, which is all a bad file may cost.
        }
        for (const server::AllowanceRow& row : server::AllowanceRows()) {
            const server::Allowance& allowance = limits.AllowanceOf(row.kind);
            for (const server::Share& share : {allowance.account, allowance.address}) {
                Require(!share.Counts() || (share.seconds > 0 && share.burst < 1e10), "a share that counts refills");
            }
            Require(server::ParseAllowance(row.name, server::ToString(allowance)) == allowance,
                    "an allowance reads back as it is written");
        }

        try {
            server::ParseAllowance("fuzzed", input);
        } catch (const std::runtime_error&) {
        }
    }

    TempFolder folder_;
};

const bool registered = FuzzTarget::Register<SettingsTarget>("settings");

} // namespace
