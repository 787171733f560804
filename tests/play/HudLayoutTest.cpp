// What the match's screens cover, at the window sizes that players use: a control laid over another, or a station of
// the map hidden under a plate.

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "match/roles/ClearView.h"
#include "match/world/ArrowBehaviour.h"
#include "support/Lobby.h"
#include "support/MatchTest.h"
#include "tasks/framework/MissionCell.h"

using engine::Rect, engine::Vec2;

namespace {

// Each test runs once for every window size in the list at the end.
struct HudLayout : MatchTest, testing::WithParamInterface<Vec2> {
    // Only the size is set here. The tests enter the match themselves, so the window has its size
    // before anything is laid out.
    void SetUp() override { options.screenSize = GetParam(); }

    // Goes into the snapshot names, so that the runs at different sizes do not share one.
    static std::string Size() { return fmt::format("{}x{}", GetParam().x, GetParam().y); }

    /// Every shown button of the top bar.
    static std::vector<Rect> TopBarButtons() {
        std::vector<Rect> buttons;
        for (const auto& button : Driver::FindShown("TopBar/Buttons")->Children()) {
            // A hidden button still has bounds, but nothing can cover it for the player, so it is
            // left out.
            if (Driver::IsShown(*button)) buttons.push_back(button->Get<engine::UiRect>()->ScreenBounds());
        }
        return buttons;
    }

    // Checks with EXPECT, so one run reports every control that is overlapped. With an empty list
    // only the edges of the screen are checked, which is why callers make sure that they have
    // something to compare.
    static void ExpectOnScreenAndClearOf(std::string_view name, const std::vector<Rect>& others) {
        const Rect bounds = BoundsOf(name);
        EXPECT_TRUE(Encloses(BoundsOf("UIRoot"), bounds)) << name << " is cut off";
        for (const Rect& other : others) EXPECT_FALSE(bounds.Overlaps(other)) << name << " lies on another control";
    }
};

} // namespace

TEST_P(HudLayout, TheMapsCloseButtonKeepsOffTheTopBar) {
    EnterMatch({.deal = "NoOccupation"});
    // The buttons are collected before the map opens. Those whose centre then lies under its panel
    // are dropped, since the map covers them on purpose.
    std::vector<Rect> bar = TopBarButtons();
    driver.Click("BtnMap");
    driver.Run(0.5);
    Snapshot("map-" + Size());
    std::erase_if(bar, [](const Rect& button) { return BoundsOf("Map/Panel").Contains(button.Centre()); }); // Hidden.
    // Without a button left the overlap check would pass without testing anything.
    ASSERT_FALSE(bar.empty());
    ExpectOnScreenAndClearOf("Map/Panel/Close", bar);
    driver.Click("Map/Panel/Close");
}

TEST_P(HudLayout, AFinishedTasksTickLeavesTheCloseButtonFree) {
    EnterMatch({.deal = "NoOccupation"});
    WalkTo(PlaceOf("station", "mission", static_cast<int>(Game().GetActiveMissions().front()->type)));
    driver.Click("BtnUse");
    driver.Run(1);
    // The verdict is still inactive, so it is looked up as a child of the shown machine and
    // switched on by hand. That spares the test from solving whichever task was dealt.
    const auto verdict = Driver::FindShown("Machine")->FindChild("Verdict");
    verdict->SetActive(true);
    driver.Run(0.1);
    Snapshot("task-verdict-" + Size());
    ExpectOnScreenAndClearOf("Machine/BtnClose", {verdict->Get<engine::UiRect>()->ScreenBounds()});
    driver.Click("Machine/BtnClose");
}

// The airlock of the Shield Room, right under the role's caption.
TEST_P(HudLayout, TheRoleCaptionFadesOverAStation) {
    EnterMatch({.deal = "NoOccupation"});
    const auto caption = Driver::FindShown("Caption");
    ASSERT_TRUE(caption);
    const auto camera = engine::Camera::Main();
    const Vec2 screenMiddle = BoundsOf("UIRoot").Centre();
    // The way in the world from the middle of the view to the caption. The camera keeps the player
    // in the middle, so standing at the station minus this offset brings the station under the
    // caption: with an offset of (0, 3) the player stands 3 below it.
    const Vec2 offset = camera->ScreenToWorld(BoundsOf("Caption").Centre()) - camera->ScreenToWorld(screenMiddle);
    PlaceMe(PlaceOf("station", "mission", 14) - offset);
    driver.Run(1);
    Snapshot("caption-over-airlock-" + Size());
    // The small margin allows for a fade that has nearly reached its end.
    EXPECT_LE(caption->Get<engine::CanvasGroup>()->Alpha(), ClearView::kFaded + 0.01f);

    // A second step of the same length puts the station two offsets away, out from under the
    // caption.
    PlaceMe(Me()->Feet() - offset);
    driver.Run(1);
    EXPECT_EQ(caption->Get<engine::CanvasGroup>()->Alpha(), 1) << "back when the station has gone";
}

// The arrows run along the edges of the view; where that track passes a button they stand back from it.
TEST_P(HudLayout, AGuideArrowStandsBackOverAButton) {
    EnterMatch({.deal = "Duck"});
    const auto arrows = engine::Scenes::FindAllOfType<ArrowBehaviour>();
    ASSERT_FALSE(arrows.empty());
    const Ref<ArrowBehaviour> arrow = arrows.front();
    // Aims the arrow at a point relative to the player, gives it a moment to move and reads how
    // strongly it is drawn.
    const auto drawnAlpha = [&](Vec2 way) {
        arrow->SetTargetPos(Me()->Position() + way);
        driver.Run(0.1);
        return arrow->image->Alpha();
    };
    // The targets lie far outside the view, so the arrow sits on its edge: up and to the right
    // this is the corner with the buttons, straight left it is a free stretch.
    EXPECT_LT(drawnAlpha({200, 100}), 1) << "in the corner of the top bar";
    Snapshot("arrow-corner-" + Size());
    EXPECT_EQ(drawnAlpha({-200, 0}), 1) << "at the middle of the left edge";
}

// Where the players gather, the room's panels leave them in sight; where the master walks to the left side and carries
// the room under the panels, those over a player fade.
TEST_P(HudLayout, ARoomsCodeCoversNobodyInTheWaitingRoom) {
    EnterLobby();
    Lobby::Arrive(driver);
    Lobby::CreateRoom(driver);
    Snapshot("room-code-" + Size());
    const std::vector<std::string> panels{"RoomCode", "Invite", "MasterTip"};
    for (const Ref<Actor>& actor : Game().allActors) {
        for (const std::string& panel : panels) {
            // Tests the single point of each actor, the player's own included, not the whole
            // figure.
            EXPECT_FALSE(BoundsOf(panel).Contains(Driver::PointOf(actor->Object()))) << panel << " covers a player";
        }
    }
    ExpectOnScreenAndClearOf("MasterTip", TopBarButtons());
    ExpectOnScreenAndClearOf("RoomCode", TopBarButtons());

    // Five units to the left move the view along, and with it the others in the room relative to
    // the panels.
    PlaceMe(Me()->Feet() - Vec2(5, 0));
    driver.Run(1.5);
    Snapshot("room-code-walked-left-" + Size());
    int faded = 0;
    for (const std::string& panel : panels) {
        const bool coversOne = std::ranges::any_of(Game().allActors, [&](const Ref<Actor>& actor) {
            return BoundsOf(panel).Contains(Driver::PointOf(actor->Object()));
        });
        const float alpha = Driver::FindShown(panel)->Get<engine::CanvasGroup>()->Alpha();
        // Only a panel that has somebody under it must be faded. The count makes sure that the
        // walk produced at least one such case.
        if (coversOne) EXPECT_LE(alpha, ClearView::kFaded + 0.01f) << panel << " covers a player";
        faded += coversOne;
    }
    EXPECT_GT(faded, 0) << "the walk carried nobody under the panels";
}

INSTANTIATE_TEST_SUITE_P(Windows, HudLayout,
                         testing::Values(Vec2{1280, 720}, Vec2{1600, 900}, Vec2{1920, 1080}, Vec2{800, 600}),
                         [](const auto& size) { return fmt::format("W{}x{}", size.param.x, size.param.y); });
