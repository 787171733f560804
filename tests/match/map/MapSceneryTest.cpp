/*
 * Checks the shipped map files against rules that must survive any edit of them. The fixture loads
 * the map named by the test parameter; Build turns it into scene objects with colliders, and Walk
 * flood-fills the ground from the first spawn place. Walk queries the physics world, so it needs
 * Build and a Step before it. The other tests compare the map's objects, their links and mission
 * steps directly, and rules about play are limited to the two maps that are played.
 */
#include <set>

#include "engine/base/TiledMap.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "match/figure/FigureLayout.h"
#include "match/map/MapScenery.h"
#include "support/RuntimeTest.h"

using namespace engine;

namespace {

constexpr float kFootRadius = 0.25f;

/// What must hold for every map file, however it is edited.
class ShippedMap : public RuntimeTest, public testing::WithParamInterface<std::string> {
protected:
    using Cell = std::pair<int, int>;
    static constexpr float kCellSize = 0.25f;

    // Rounds to the nearest grid point, so a place between two points counts as the closer one: x
    // = 1.1 gives 4.4, hence cell 4 at x = 1.0.
    static Cell CellAt(Vec2 point) { return {std::lround(point.x / kCellSize), std::lround(point.y / kCellSize)}; }

    MapScenery Build(bool rariredo) {
        return Instantiate([&] { return MapScenery(map, SceneObject::Create("Map"), rariredo); });
    }

    std::vector<const TiledObject*> OfTypes(std::initializer_list<std::string_view> types) const {
        std::vector<const TiledObject*> all;
        for (const auto type : types) std::ranges::copy(map.OfType(type), std::back_inserter(all));
        return all;
    }

    /// Where feet get to from the first spawn place, among the scenery's real colliders.
    std::set<Cell> Walk() const {
        // Depth-first search over grid points a quarter unit apart. A point counts as reached when
        // a circle of foot size fits there without touching a collider.
        const auto floors = map.OfType("floor");
        std::vector<Cell> open{CellAt(map.FirstOfType("spawn").Centre())};
        std::set<Cell> reached;
        while (!open.empty()) {
            const auto [x, y] = open.back();
            open.pop_back();
            const Vec2 point = Vec2(x, y) * kCellSize;
            // Cells can be queued several times, once per neighbour; this check drops the repeats
            // and ends the search on closed ground.
            if (reached.contains({x, y}) || !Physics::OverlapCircle(point, kFootRadius).empty()) continue;
            // A free point on no floor means that a wall has a gap. Breaking off here is needed,
            // because outside the walls nothing would bound the search.
            if (std::ranges::none_of(floors, [&](const auto* floor) { return floor->Contains(point); })) {
                ADD_FAILURE() << "feet leave the floor at " << point.x << ", " << point.y;
                break;
            }
            reached.insert({x, y});
            open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        return reached;
    }

    const TiledMap map = TiledMap::Shipped(GetParam());
};

class PlayMap : public ShippedMap {};

TEST_P(ShippedMap, EverythingUsableCanBeWalkedToAndNoWallLeaks) {
    Build(true);
    Step();
    const auto reached = Walk();
    EXPECT_EQ(map.OfType("spawn").size(), 10u);
    for (const auto* place : OfTypes({"station", "console", "vent", "pad", "spawn"})) {
        EXPECT_TRUE(reached.contains(CellAt(place->Centre()))) << place->type << " " << place->id;
    }
    for (const auto* spawn : map.OfType("spawn")) {
        // Feet are offset from a figure's position by kFigureGround, so a spawn place needs free
        // ground at both points.
        EXPECT_TRUE(reached.contains(CellAt(spawn->Centre() + Vec2(0, kFigureGround)))) << "feet at " << spawn->id;
    }
}

TEST_P(ShippedMap, FeetNeverTouchTwoUsableThingsAtOnce) {
    const auto usable = OfTypes({"station", "console", "vent"});
    for (const auto* one : usable) {
        for (const auto* other : usable) {
            // The feet are a circle 0.5 wide. Growing one rectangle by that width makes it overlap
            // any neighbour that the same feet could touch.
            EXPECT_TRUE(one == other || !one->bounds.Grown(2 * kFootRadius).Overlaps(other->bounds))
                << one->id << " and " << other->id;
        }
    }
}

TEST_P(ShippedMap, EveryPictureExists) {
    const MapScenery scenery = Build(true);
    for (const TiledObject& object : map.Objects()) {
        if (object.Has("sprite")) EXPECT_TRUE(Resources::HasSprite(object.Text("sprite"))) << object.Text("sprite");
        if (object.Has("fixture")) EXPECT_TRUE(scenery.PictureOf(object.Int("fixture")));
    }
    // Catches pictures that building the scenery asked for by itself, beyond those named in the
    // map's objects.
    EXPECT_EQ(Resources::MissingCount(), 0);
}

TEST_P(PlayMap, VentsLeadToVentsAndBack) {
    for (const auto* vent : map.OfType("vent")) {
        // A vent with a single link falls back to it for the second, so the same neighbour is
        // merely checked twice.
        for (const int link : {vent->Int("link1"), vent->Int("link2", vent->Int("link1"))}) {
            const TiledObject& other = map.ById(link);
            EXPECT_EQ(other.type, "vent");
            EXPECT_TRUE(other.Int("link1") == vent->id || other.Int("link2", 0) == vent->id) << vent->id;
        }
    }
}

TEST_P(PlayMap, EveryMissionHasItsStepsWithoutGaps) {
    const bool ship = GetParam() == "spaceship";
    // Maps a mission to its step numbers. A multiset is used so that a duplicated station shows
    // up: {0, 0} differs from {0}, which a plain set would hide.
    std::map<int, std::multiset<int>> expected;
    for (int task = ship ? 0 : 15; task <= (ship ? 14 : 41); ++task) expected[task] = {0};
    for (int sabotage = 100; sabotage <= 103; ++sabotage) expected[sabotage] = {0};
    for (int repair = 1000; repair <= (ship ? 1005 : 1002); ++repair) expected[repair] = {0};
    if (!ship) {
        // These planet missions have several steps and replace the single-step entries made above;
        // 10002 is added here for the first time.
        expected[19] = expected[26] = expected[10002] = {0, 1};
        expected[30] = {0, 1, 2};
        expected[33] = {0, 1, 2, 3};
    }

    std::map<int, std::multiset<int>> steps;
    for (const auto* station : map.OfType("station")) steps[station->Int("mission")].insert(station->Int("step"));
    EXPECT_EQ(steps, expected);
}

TEST_P(PlayMap, OnlyRariredoHasVariantsAndEveryDisguiseHasPropsToHideAmong) {
    EXPECT_THAT(Build(false).RoomVariants(), testing::IsEmpty());
    EXPECT_THAT(Build(true).RoomVariants(), testing::AllOf(testing::SizeIs(6), testing::Each(testing::SizeIs(3))));

    std::multiset<std::string> props;
    for (const auto* prop : map.OfType("prop")) {
        // Props tied to a room variant are left out of the count, so a disguise needs three props
        // that don't depend on a variant.
        if (!prop->Has("variant")) props.insert(prop->Text("sprite"));
    }
    for (const auto* morph : map.OfType("morph")) EXPECT_GE(props.count(morph->Text("sprite")), 3u) << morph->name;
}

std::string NameOf(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedMap, testing::Values("waiting_room", "spaceship", "planet"), NameOf);
// The waiting room is left out, since it is held only to the rules of ShippedMap and not to those
// on vents, missions and disguises.
INSTANTIATE_TEST_SUITE_P(Maps, PlayMap, testing::Values("spaceship", "planet"), NameOf);

} // namespace
