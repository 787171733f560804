#include "app/startup/RunForever.h"
#include "fuzz/harness/Forgery.h"
#include "fuzz/harness/GameTarget.h"
#include "fuzz/harness/ServedConfig.h"

namespace {

/// The remote configuration, as far as every service that takes a section of it. An input that starts with "{" is
/// the document; any other edits the served one.
class ConfigTarget final : public GameTarget {
public:
    ConfigTarget() { Relaunch(); }

private:
    void Run(std::string_view input) override {
        Choices choices(input);
        const std::string document = input.starts_with('{') ? std::string(input) : Forgery::Edited(served_, choices);
        if (engine::Guard("a forged configuration", [&] { RunForever::ins->Apply(document); })) Step(1);
    }

    const nlohmann::ordered_json served_ = ServedConfig();
};

const bool registered = FuzzTarget::Register<ConfigTarget>("config");

} // namespace
