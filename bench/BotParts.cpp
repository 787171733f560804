/*
 * Plays matches against the bots in two modes on two maps, and files each pair's figures under the
 * mode's and the map's name, the keys that PrintBots reads.
 */
#include "Parts.h"
#include "engine/base/Files.h"
#include "server/bots/NewcomerMatches.h"

using namespace server;

Figures MeasureBots(int matches) {
    // One kit, built from the config folder, serves all four pairings.
    BotKit kit(engine::AssetRoot() / "config");
    Figures figures{{"matches", matches}};
    for (const auto& [mode, modeName] : {std::pair{GameMode::Classic, "classic"}, {GameMode::Rariredo, "rariredo"}}) {
        for (const auto& [map, mapName] :
             {std::pair{E_MapType::Spaceship, "spaceship"}, {E_MapType::Planet, "planet"}}) {
            const NewcomerFigures measured = MeasureNewcomers(kit, mode, map, matches);
            // Index 0 is the goose or hider and index 1 the duck or seeker; PrintBots counts on
            // this order in wins.
            figures[modeName][mapName] = {
                {"firstMeeting", measured.firstMeetingMedian},
                {"firstMeetingAsGoose", measured.firstMeetingMedians[0]},
                {"firstMeetingAsDuck", measured.firstMeetingMedians[1]},
                {"bodyLay", measured.bodyLayMedian},
                {"taskWinMedian", measured.taskWinMedian},
                {"taskWinEarliest", measured.taskWinEarliest},
                {"taskWins", measured.taskWins},
                {"meetings", measured.meetingsEach},
                {"bells", measured.bellsEach},
                {"wins", {measured.wins[0], measured.wins[1]}},
            };
        }
    }
    return figures;
}
