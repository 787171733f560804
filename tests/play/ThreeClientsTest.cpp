#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "support/RemotePlayer.h"

using nlohmann::json;
using testing::Each;
using testing::Eq;

namespace {

constexpr int kTries = 300;
/// Three people, and the bots that fill a custom room to its least.
constexpr size_t kPlayers = 5;
/// Close enough for the knife to choose this victim over everyone else.
constexpr float kBeside = 0.4f;

bool Holds(const json& node, std::string_view name) {
    if (node.value("name", "") == name) return true;
    return std::ranges::any_of(node.value("children", json::array()), [&](const json& c) { return Holds(c, name); });
}

/// A figure on the map, as a player's game shows it.
struct Bird {
    std::string name;
    engine::Vec2 feet;
};

/// A custom room of three games, each a `quillmoor-drive` process, on one `quillmoor-server` that deals the seats'
/// roles: two Justices, who may each kill once, one duck, and two idle geese for the bots. The room seats its guests
/// where bots made way, so each game's own screens tell which of the three is the duck.
class ThreeClients : public testing::Test {
protected:
    ThreeClients()
        : server(folder.Path() / "server", {"--port", "0", "--seed", "3", "--idle-bots", "--deal",
                                            "Justice,Duck,Justice,NoOccupation,NoOccupation"}),
          ann(server.Url(), "ann"),
          bob(server.Url(), "bob"),
          cat(server.Url(), "cat") {}

    std::vector<RemotePlayer*> All() { return {&ann, &bob, &cat}; }

    /// What each of the three reads in that object, once it is shown.
    std::vector<std::string> EachReads(const std::string& name) {
        std::vector<std::string> texts;
        for (RemotePlayer* player : All()) {
            player->Do("wait " + name + " 75");
            texts.push_back(player->TextOf(name));
        }
        return texts;
    }

    static std::string Arrive(RemotePlayer& player) {
        player.Do("wait PlayerInfo");
        for (int i = 0; i < kTries && player.TextOf("PlayerInfo/Id").empty(); ++i) player.Do("run 0.1");
        return player.TextOf("PlayerInfo/Name/Window/Text");
    }

    static void Press(RemotePlayer& player, std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            player.Click(control);
            player.Do("run 0.4");
        }
    }

    /// The root objects that are birds, a figure that stands, once all five are shown.
    static std::vector<Bird> Birds(RemotePlayer& player) {
        std::vector<Bird> birds;
        for (int i = 0; i < kTries && birds.size() < kPlayers; ++i) {
            player.Do("run 0.1");
            birds.clear();
            const json tree = player.Do("tree")["tree"];
            for (const json& object : tree["children"]) {
                if (!Holds(object, "Stance") || !object.contains("position")) continue;
                birds.push_back({object["name"], {object["position"][0], object["position"][1]}});
            }
        }
        return birds;
    }

    static engine::Vec2 Position(RemotePlayer& player) {
        const json position = player.Do("stats")["position"];
        return {position[0], position[1]};
    }

    /// One step of a walk with the keys. True once there.
    static bool StepTowards(RemotePlayer& player, engine::Vec2 target) {
        const engine::Vec2 way = target - Position(player);
        const bool there = glm::length(way) < kBeside;
        const std::pair<const char*, float> pulls[] = {{"D", way.x}, {"A", -way.x}, {"W", way.y}, {"S", -way.y}};
        for (const auto& [key, pull] : pulls)
            player.Do(fmt::format("key {} {}", key, !there && pull > 0.1f ? "down" : "up"));
        player.Do("run 0.05");
        return there;
    }

    static void WalkTo(RemotePlayer& player, engine::Vec2 place) {
        bool arrived = false;
        for (int i = 0; i < kTries && !arrived; ++i) arrived = StepTowards(player, place);
        ASSERT_TRUE(arrived);
    }

    /// Where the bodies lie, the nearest first, once there are two.
    static std::vector<engine::Vec2> Bodies(RemotePlayer& player) {
        std::vector<engine::Vec2> bodies;
        for (int i = 0; i < kTries && bodies.size() < 2; ++i) {
            player.Do("run 0.1");
            bodies.clear();
            const json tree = player.Do("tree")["tree"];
            for (const json& object : tree["children"]) {
                if (object["name"] == "Deadbody") bodies.emplace_back(object["position"][0], object["position"][1]);
            }
        }
        const engine::Vec2 here = Position(player);
        std::ranges::sort(bodies, {}, [&](engine::Vec2 body) { return glm::distance(body, here); });
        return bodies;
    }

    /// Walks both Justices beside their bots at once, and strikes.
    static void StrikeTheBots(const std::vector<RemotePlayer*>& justices, const std::vector<Bird>& bots) {
        const std::pair<RemotePlayer*, engine::Vec2> walks[] = {{justices.at(0), bots.at(0).feet},
                                                                {justices.at(1), bots.at(1).feet}};
        for (const auto& [justice, bot] : walks) {
            bool arrived = false;
            for (int i = 0; i < kTries && !arrived; ++i) {
                arrived = StepTowards(*justice, bot);
                for (const auto& [other, place] : walks) {
                    if (other != justice) StepTowards(*other, place);
                }
            }
            ASSERT_TRUE(arrived);
        }
        for (const auto& [justice, bot] : walks) Press(*justice, {"BtnKIll"});
    }

    /// The names on the meeting's rows that are marked dead, once any are.
    static std::set<std::string> DeadOnTheRows(RemotePlayer& player) {
        std::set<std::string> dead;
        player.Do("wait Rows 10");
        for (int i = 0; i < kTries && dead.empty(); ++i) {
            player.Do("run 0.1");
            const json rows = player.Do("tree Rows")["tree"]["children"];
            for (const json& row : rows) {
                if (Holds(row, "Killed")) dead.insert(TextsOf(row).substr(0, TextsOf(row).find('\n')));
            }
        }
        return dead;
    }

    /// The ejection's whole text, once it has been typed.
    std::vector<std::string> Verdicts() {
        std::vector<std::string> verdicts;
        for (RemotePlayer* player : All()) {
            player->Do("wait KickPlayer/DucksLeft 75");
            std::string text = player->TextOf("KickPlayer");
            std::erase(text, '\n');
            verdicts.push_back(text);
        }
        return verdicts;
    }

    /// Votes for the player of that name, on whichever row this game shows them.
    static void VoteFor(RemotePlayer& player, const std::string& name) {
        const json rows = player.Do("tree Rows")["tree"]["children"];
        for (const json& row : rows) {
            if (TextsOf(row).find(name) == std::string::npos) continue;
            const std::string card = "Rows/" + row["name"].get<std::string>() + "/Card";
            for (int i = 0; i < kTries && player.Try("click " + card)["ok"] != true; ++i) player.Do("run 0.1");
            Press(player, {"BtnVoteConfirm"});
            return;
        }
        FAIL() << name << " has no row";
    }

    /// The names on the end screen's cards of that kind.
    static std::multiset<std::string> Cards(RemotePlayer& player, std::string_view kind) {
        std::multiset<std::string> names;
        const std::function<void(const json&)> visit = [&](const json& node) {
            if (node.value("name", "") == kind) names.insert(TextsOf(node));
            for (const json& child : node.value("children", json::array())) visit(child);
        };
        visit(player.Do("tree EndUI")["tree"]);
        return names;
    }

    TempFolder folder;
    ServerProcess server;
    RemotePlayer ann, bob, cat;
};

TEST_F(ThreeClients, AgreeOnTheMapTasksDeathsEjectionAndResult) {
    std::vector<std::string> names;
    for (RemotePlayer* player : All()) names.push_back(Arrive(*player));

    Press(ann, {"BTN_CREATE", "Create"});
    ann.Do("wait RoomStart");
    const std::string code = ann.TextOf("RoomCode/Code");
    for (RemotePlayer* guest : {&bob, &cat}) {
        Press(*guest, {"BTN_JOIN", "RoomCode"});
        guest->Do("type " + code);
        Press(*guest, {"Join"});
        guest->Do("wait RoomCode/Code");
        EXPECT_EQ(guest->TextOf("RoomCode/Code"), code);
    }
    for (int i = 0; i < kTries && ann.TextOf("PlayerCount/Now") != "5"; ++i) ann.Do("run 0.1");
    Press(ann, {"RoomStart"});

    for (RemotePlayer* player : All()) player->Do("wait StartUI 20");
    for (RemotePlayer* player : All()) {
        for (int i = 0; i < kTries && player->Shows("StartUI"); ++i) player->Do("run 0.1");
    }
    EXPECT_THAT(EachReads("RoomName"), Each(Eq(ann.TextOf("RoomName")))) << "one map";
    // The duck's list begins with its own goal and goes on to the sabotages, after the tasks that all drew.
    const std::vector<std::string> tasks = EachReads("TaskList");
    const auto duck = std::ranges::find_if(tasks, [&](const std::string& list) {
        return std::ranges::count_if(tasks, [&](const std::string& other) { return other == list; }) == 1;
    });
    ASSERT_NE(duck, tasks.end()) << "two geese agree, and the duck differs";
    const std::string goose = tasks[duck == tasks.begin() ? 1 : 0];
    const std::string drawn = goose.substr(goose.find('\n'));
    EXPECT_THAT(*duck, testing::HasSubstr(drawn));
    EXPECT_EQ(std::ranges::count(drawn, '\n'), 4) << drawn;
    const auto duckIndex = duck - tasks.begin();
    std::vector<RemotePlayer*> justices = All();
    justices.erase(justices.begin() + duckIndex);

    std::vector<Bird> bots = Birds(ann);
    std::erase_if(bots, [&](const Bird& bird) { return std::ranges::count(names, bird.name) > 0; });
    ASSERT_EQ(bots.size(), 2u);
    std::ranges::sort(bots, {}, [&](const Bird& bot) { return glm::distance(bot.feet, Position(*justices[0])); });
    StrikeTheBots(justices, bots);
    WalkTo(*justices[0], Bodies(*justices[0]).front());
    Press(*justices[0], {"BtnReport"});

    const std::set<std::string> struck{bots[0].name, bots[1].name};
    for (RemotePlayer* player : All()) EXPECT_EQ(DeadOnTheRows(*player), struck);
    for (RemotePlayer* player : All()) VoteFor(*player, names[duckIndex]);
    const std::vector<std::string> verdicts = Verdicts();
    EXPECT_THAT(verdicts, Each(Eq(verdicts[0])));
    EXPECT_THAT(verdicts[0], testing::HasSubstr(names[duckIndex]));

    EachReads("EndUI");
    const std::multiset<std::string> winners = Cards(ann, "Winner");
    for (RemotePlayer* player : All()) {
        EXPECT_EQ(Cards(*player, "Winner"), winners);
        EXPECT_EQ(Cards(*player, "Loser"), Cards(ann, "Loser"));
        EXPECT_EQ(player->Do("stats")["errors"], 0);
    }
    EXPECT_EQ(winners.size(), 4u) << "the geese, the dead among them";
}

} // namespace
