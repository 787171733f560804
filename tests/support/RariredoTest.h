#pragma once

#include "app/global/XGlobal.h"
#include "core/language/LanguageConfig.h"
#include "engine/widgets/Label.h"
#include "protocol/MatchRules.h"
#include "support/MatchTest.h"
#include "ui/widgets/TipContent.h"

/// A quick match of Rariredo.
class RariredoTest : public MatchTest {
protected:
    // Deals in which the bot in seat 1 seeks and the one in seat 2 hides.
    static constexpr const char* kAsHider = "Disguiser,Searcher,Disguiser";
    static constexpr const char* kAsSeeker = "Searcher,Searcher,Disguiser";

    void EnterRound(std::string deal, std::string map = "spaceship") {
        EnterMatch({.deal = std::move(deal), .map = std::move(map), .mode = GameMode::Rariredo});
    }

    void WaitForPhase(TimeLine phase) {
        WaitUntil("the phase", [=] { return XGlobal::timeLine == phase; }, MatchRules::kSeekTime);
        driver.Run(1);
    }

    /// Lets the seeker in that seat catch the local player, and waits out the cut-scene.
    void GetCaught(int seat = 1) {
        WaitForPhase(TimeLine::Seek);
        BotKills(seat, *Me());
        driver.Run(5);
    }

    static bool TipIs(std::string_view key) {
        const auto line = engine::Scenes::FindOfType<TipContent>(engine::Search::IncludeInactive);
        return Driver::IsShown(line->txt->Object()) && line->txt->Text() == LanguageConfig::GetText(key);
    }
};
