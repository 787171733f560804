#include "app/progress/ProgressKeys.h"
#include "app/startup/RunForever.h"
#include "core/screens/UIManager.h"
#include "fuzz/harness/Forgery.h"
#include "fuzz/harness/GameTarget.h"
#include "fuzz/harness/ProgressFile.h"
#include "fuzz/harness/ServedConfig.h"

namespace {

/// Where the configuration's and the progress file's values are used: a lobby that opens on edited ones, and a
/// player who presses things in one of its screens.
class LobbyTarget final : public GameTarget {
public:
    LobbyTarget() {
        Relaunch();
        for (const char* screen : kScreens) Open(screen); // So that the file names the values that they read.
        progress_ = nlohmann::ordered_json::parse(ProgressFile::Saved());
        progress_[ProgressKeys::kGold.pattern] = progress_[ProgressKeys::kCoupons.pattern] = 5000;
    }

private:
    static constexpr int kInputsInAGame = 40;
    static constexpr int kMostPresses = 12;
    static constexpr const char* kScreens[] = {"gamelogin",       "shop",      "Suit",    "GataPass",
                                               "WeekendActivity", "GoldWheel", "PetEvent"};

    void Run(std::string_view input) override {
        if (++inputs_ % kInputsInAGame == 0 || Me()) Relaunch();

        Choices choices(input);
        const char* screen = choices.From(kScreens);
        const std::string config = Forgery::Edited(served_, choices);
        if (!engine::Guard("a forged configuration", [&] { RunForever::ins->Apply(config); })) return;
        ProgressFile::Load(Forgery::Edited(progress_, choices));

        engine::Scenes::Load("GameLogin");
        Step(3);
        Open(screen);
        for (int i = 0; i < kMostPresses && choices.Remain(); ++i) {
            PressSomething(choices);
            Step(choices.OneIn(16) ? 400 : 3); // Long enough for a wheel or an advert.
        }
    }

    void Open(const char* screen) {
        engine::Guard(screen, [&] { UIManager::Instance->ShowUI(UiType::Screen, screen); });
        Step(2);
    }

    const nlohmann::ordered_json served_ = ServedConfig();
    nlohmann::ordered_json progress_;
    int inputs_ = 0;
};

const bool registered = FuzzTarget::Register<LobbyTarget>("lobby");

} // namespace
