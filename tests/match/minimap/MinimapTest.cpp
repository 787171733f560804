/*
 * Plays matches through the simulated driver and checks what the minimap shows to different roles:
 * a goose with tasks, the user of the map table, a duck and a seeker. Tests deal the roles, open
 * the map by its button, the table or a direct call, and then inspect markers, buttons and screen
 * rectangles. Game state is changed through bots and the player's own input, and the driver must
 * run for a while before the map's reaction is read.
 */
#include "core/screens/UIManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "match/map/MapManager.h"
#include "match/minimap/MapPoints.h"
#include "match/minimap/UIMap.h"
#include "match/world/Door.h"
#include "match/world/Room.h"
#include "support/MatchTest.h"
#include "tasks/MissionPanels.h"
#include "tasks/framework/MissionCell.h"

using namespace engine;

namespace {

class Minimap : public MatchTest {
protected:
    void Open() {
        driver.Click("BtnMap");
        driver.Run(0.5);
    }

    template <class Marker>
    static int Shown() {
        const auto markers = Scenes::FindAllOfType<Marker>();
        // Markers can exist without being displayed, so the count goes by whether the image is
        // running, not by how many were found.
        return std::ranges::count_if(markers, [](const auto& marker) { return marker->img->IsRunning(); });
    }
};

TEST_F(Minimap, ShowsAGooseItselfAndItsTasksWhileItWalks) {
    EnterMatch({.deal = "NoOccupation"});
    Open();
    Snapshot("minimap-tasks");
    EXPECT_EQ(Shown<MapPointAvatar>(), 1);
    EXPECT_EQ(Shown<MapPointMission>(), 4);
    EXPECT_FALSE(IsShown("BtnSabotage"));
    // Later siblings are drawn over earlier ones, so the layer of names must come after the layer
    // of markers.
    EXPECT_GT(Driver::FindShown("Board/Names/map_Spaceship")->Parent()->SiblingIndex(),
              Driver::FindShown("Board/Markers")->SiblingIndex())
        << "a station by a room's upper wall hides no name";

    const auto me = Scenes::FindOfType<MapPointAvatar>();
    const float before = me->Object().LocalPosition().y;
    Walk({0, 1}, 0.4);
    EXPECT_GT(me->Object().LocalPosition().y, before + 5);

    driver.Click("Map/Panel/Close");
    // Set while the map is closed; the next opening must then show no task marks.
    Game().NO_WIFI = true;
    Open();
    EXPECT_EQ(Shown<MapPointMission>(), 0);
}

class MinimapOf : public Minimap, public testing::WithParamInterface<const char*> {};

TEST_P(MinimapOf, NoTaskMarkCoversTheNameOfARoom) {
    EnterMatch({.deal = "NoOccupation", .map = GetParam()});
    for (const PanelRow& row : PanelsOf(MapManager::instance->currentMap->mapType)) {
        // Turns on the map's ordinary tasks, so that their marks are tested together. Types from
        // 100 up are skipped; the sabotages used further down, 1000 and 1001, are among them.
        if (static_cast<int>(row.type) < 100) Game().ActivateMission(row.type);
    }
    Open();
    const auto names = Scenes::FindAll("PlaceName");
    int checked = 0;
    for (const auto& mark : Scenes::FindAllOfType<MapPointMission>()) {
        if (!mark->img->IsRunning()) continue;
        const Vec2 centre = mark->Object().Transform().Point({});
        // Size is in canvas units while the names' bounds are in screen units, so the half size is
        // multiplied by the canvas scale before the two are compared.
        const Vec2 half = mark->Object().Get<UiRect>()->Size() / 2.0f * Canvas::ScaleFactor();
        for (const auto& name : names) {
            if (!name->IsActiveInHierarchy()) continue;
            const Rect covered = name->Get<UiRect>()->ScreenBounds();
            // Shrinking the mark by one unit on each side lets it touch a name's edge without
            // counting as covering it.
            EXPECT_FALSE(Rect(centre - half, centre + half).Grown(-1).Overlaps(covered))
                << name->Get<Label>()->Text() << " under the mark of " << static_cast<int>(mark->missionCell->type);
        }
        ++checked;
    }
    // Guards against an empty pass: with no marks shown, the loops above would check nothing and
    // still succeed.
    EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(Maps, MinimapOf, testing::Values("spaceship", "planet"));

TEST_F(Minimap, TheTableShowsTheLivingInRoomsUntilItsUserWalksOff) {
    EnterMatch({.deal = "NoOccupation,Duck", .map = "planet"});
    PlaceMe(ConsolePlace("map"));
    BotKills(1, *Bot(2));
    PlaceBot(3, PlaceOf("station", "mission", 34)); // Outdoors.
    PlaceBot(4, ConsolePlace("cameras"));
    Snapshot("minimap-table-glow");
    driver.Click("BtnUse");
    driver.Run(0.5);
    Snapshot("minimap-table");
    // Of the ten figures, the one killed and the one outdoors are missing, which leaves eight,
    // this player included.
    EXPECT_EQ(Shown<MapPointAvatar>(), 8);
    EXPECT_EQ(Shown<MapPointMission>(), 0);
    const auto markers = Scenes::FindAllOfType<MapPointAvatar>();
    for (const auto& marker : markers) {
        EXPECT_EQ(marker->img->material, markers.front()->img->material) << "one look for all, this player's too";
        EXPECT_EQ(marker->Object().ChildCount(), 1) << "nothing beside the head";
    }

    PlaceBot(1, ConsolePlace("map"));
    // Another figure coming to the table and leaving it must not close the map; walking away
    // oneself does.
    PlaceBot(1, ConsolePlace("cameras"));
    EXPECT_TRUE(IsShown(UIMap::kName));
    Walk({-1, 0}, 1);
    EXPECT_FALSE(IsShown(UIMap::kName));
    EXPECT_FALSE(Player().greenMap);
}

TEST_F(Minimap, ADuckShutsDoorsAndStartsAnEmergency) {
    EnterMatch({.deal = "Duck"});
    Open();
    for (const char* button : {"BtnSabotage", "BtnSabotage/Text", "BtnCameras", "BtnCameras/Text"}) {
        EXPECT_TRUE(Encloses(BoundsOf("Map/Panel"), BoundsOf(button))) << button << " hangs off the map's panel";
        EXPECT_FALSE(BoundsOf(button).Overlaps(BoundsOf("Map/Panel/Board"))) << button << " covers the plan";
    }
    driver.Click("BtnSabotage");
    driver.Click("Doors13");
    driver.Run(1);
    Snapshot("minimap-sabotage");
    const auto door = Game().GetRoom(RoomType::Cafeteria)->doors.at(0);
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(CanPress("Doors2"));
    // The door is checked after 1, 11 and 21 seconds. It is still shut at 11 and open at 21, and
    // its button is blocked for as long as the door is shut.
    driver.Run(10);
    EXPECT_FALSE(door->isOpen) << "shut as long as for everybody else and the server";
    EXPECT_FALSE(CanPress("Doors13"));
    driver.Run(10);
    EXPECT_TRUE(door->isOpen);
    EXPECT_TRUE(CanPress("Doors13"));

    driver.Click("Sabotage1001");
    WaitUntil("the emergency", [] { return Game().emergencyMission != nullptr; }, 1);
    EXPECT_EQ(Game().emergencyMission->type, MissionType::FixLights);
    EXPECT_EQ(Game().goldBonusItems.UrgentTask, 1);
    EXPECT_FALSE(IsShown(UIMap::kName));
    Open();
    // The sabotage buttons stay hidden on a freshly opened map until their mode is switched on.
    // Then they appear, but can't be pressed while an emergency is running.
    EXPECT_FALSE(IsShown("Sabotage1000"));
    driver.Click("BtnSabotage");
    EXPECT_FALSE(CanPress("Sabotage1000"));
}

TEST_F(Minimap, ASeekerCanOnlyPutOutTheLights) {
    EnterMatch({.deal = "Searcher", .map = "planet", .mode = GameMode::Rariredo});
    // Opens the map directly in its search mode instead of through the map button that the other
    // tests use.
    UIManager::Instance->ShowUI(UiType::Screen, UIMap::kName, static_cast<int>(UIMap::Mode::Search));
    driver.Run(0.5);
    driver.Click("BtnSabotage");
    driver.Click("BtnCameras");
    Snapshot("minimap-seeker");
    EXPECT_TRUE(IsShown("Sabotage1001"));
    EXPECT_FALSE(IsShown("Sabotage1000") || IsShown("Doors13"));
}

} // namespace
