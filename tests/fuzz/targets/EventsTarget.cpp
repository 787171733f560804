#include "fuzz/harness/Forgery.h"
#include "fuzz/harness/GameTarget.h"
#include "support/StagedEvents.h"

namespace {

/// In-match events from a lying server, into a live match whose player goes on pressing things.
class EventsTarget final : public GameTarget {
    static constexpr int kInputsInAMatch = 150;

    void Run(std::string_view input) override {
        if (inputs_++ % kInputsInAMatch == 0 || !Me()) RelaunchIntoAMatch();

        Choices choices(input);
        choices.knownIds = AccountsInSight();
        while (choices.Remain() && Me()) {
            const int64_t sender = choices.Id();
            const Packet event = Forgery::Event(sender, choices);
            engine::Guard("a forged event", [&] { Deliver(sender, event); });
            if (choices.OneIn(8)) Step(1);
            // Buttons at the end screen would leave the match after a few inputs.
            if (choices.OneIn(32) && !IsShown("EndUI")) PressSomething(choices);
        }
        Step(2);
    }

    int inputs_ = 0;
};

const bool registered = FuzzTarget::Register<EventsTarget>("events");

} // namespace
