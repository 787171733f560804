/*
 * Drives real widgets with simulated pointer, key and text input, and checks their state, their
 * place on screen and the events they report. Each test builds a small interface with BuildUi,
 * then reaches its widgets by object name through the driver or by the references kept while
 * building. Listeners add a word to one shared list, so a single comparison shows both which
 * events fired and in what order. A few tests push raw events into the input queue and step frame
 * by frame, where the split into frames matters.
 */
#include "core/kit/Backdrop.h"
#include "engine/Application.h"
#include "engine/widgets/Joystick.h"
#include "support/UiTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Widgets : public UiTest, public Trackable {
protected:
    /// A listener that notes `what`.
    auto Note(std::string what) {
        // The text is captured by value, because the listener is called long after this function
        // has returned.
        return [this, what] { notes.push_back(what); };
    }
    // The object must be on show, since the result of the search is used without a check.
    static Vec2 Middle(std::string_view name) { return Driver::PointOf(*Driver::FindShown(name)); }
    void Tap(Key key) {
        driver.SetKey(key, true);
        driver.SetKey(key, false);
    }

    std::vector<std::string> notes;
};

TEST_F(Widgets, FollowTheirAnchorsWhenTheWindowChanges) {
    Ref<UiRect> corner;
    BuildUi([&](Node ui) {
        corner = ui.Group("Inner", Place::Filling(10)).Group("Corner", {Anchor::TopRight, {-5, -5}, {100, 50}}).Frame();
    });
    runtime->SetScreenSize({3000, 1280}); // Twice the layout's height, and wider.
    Step();
    // At scale 2 the layout is 1500 by 640. The inner frame's top right corner is at (1490, 630),
    // and the offset of -5 brings it to (1485, 625). Taking off 100 by 50 gives (1385, 575), and
    // doubling both corners gives these numbers.
    EXPECT_EQ(corner->ScreenBounds(), (Rect{{2770, 1150}, {2970, 1250}}));
}

TEST_F(Widgets, ABackdropKeepsItsShapeInAnyWindow) {
    BuildUi([&](Node ui) {
        BuildBackdrop(ui, "Cover", "lobby/title");
        BuildBackdrop(ui, "Width", "meeting/hall", BackdropFit::Width);
    });
    struct Case {
        Vec2 screen;
        Rect cover, width;
    };
    // At 1024 by 768 the Width picture is 576 high, which leaves 96 free above and below, while
    // the Cover picture grows to the full 768 and runs about 171 past each side. In the wide
    // window both fill the width and lose 160 at top and bottom.
    const Case cases[] = {
        {{1136, 640}, {{0, 0}, {1136, 640}}, {{0, 0}, {1136, 640}}},
        {{1024, 768}, {{-170.67f, 0}, {1194.67f, 768}}, {{0, 96}, {1024, 672}}},
        {{1704, 640}, {{0, -160}, {1704, 800}}, {{0, -160}, {1704, 800}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", c.screen.x, c.screen.y));
        runtime->SetScreenSize(c.screen);
        Step(); // The canvas takes the window's shape,
        Step(); // and the backdrop its own from the canvas.
        // Within the pixel or so by which a picture's frame overlaps the edges it meets.
        for (const auto& [name, expected] : {std::pair{"Cover", c.cover}, std::pair{"Width", c.width}}) {
            const Rect shown = Driver::FindShown(name)->Get<UiRect>()->ScreenBounds();
            EXPECT_NEAR(shown.min.x, expected.min.x, 2) << name;
            EXPECT_NEAR(shown.min.y, expected.min.y, 2) << name;
            EXPECT_NEAR(shown.max.x, expected.max.x, 2) << name;
            EXPECT_NEAR(shown.max.y, expected.max.y, 2) << name;
        }
    }
}

TEST_F(Widgets, ACoveredDisabledOrAbandonedButtonIsNotClicked) {
    Ref<Button> button;
    Ref<SceneObject> cover;
    BuildUi([&](Node ui) {
        button = ui.Button("Go", {}, {}).OnClick(this, Note("go"));
        cover = ui.Screen("Cover");
    });
    // A press and release on the spot, sent without asking whether the button can be reached;
    // driver.Click throws when it is covered.
    const auto tap = [&] { driver.Drag(Middle("Go"), Middle("Go")); };

    cover->SetActive(true);
    tap();
    EXPECT_THROW(driver.Click("Go"), std::runtime_error);
    cover->SetActive(false);
    button->SetInteractable(false);
    tap();
    button->SetInteractable(true);
    // Pressed on the button but released in the corner of the window, which does not count as a
    // click.
    driver.Drag(Middle("Go"), {5, 5});
    EXPECT_THAT(notes, ElementsAre());

    // With nothing in the way the same gesture works, which shows that the empty list above was
    // not due to a dead button.
    tap();
    EXPECT_THAT(notes, ElementsAre("go"));
}

TEST_F(Widgets, ThePointerEntersAndLeavesDuringADrag) {
    BuildUi([&](Node ui) {
        const auto stain = ui.Group("Stain", {.size = {50, 50}}).Pointer();
        stain->onEnter.Add(this, Note("enter"));
        stain->onExit.Add(this, Note("exit"));
        ui.Group("Cloth", {.at = {-200, 0}, .size = {50, 50}}).Pointer()->onUp.Add(this, Note("drop"));
    });
    // The path starts at the cloth on the left, crosses the stain and ends 200 to its right, so
    // the stain is both entered and left. The release still goes to the cloth, where the press
    // began.
    driver.Drag(Middle("Cloth"), Middle("Stain") + Vec2{200, 0});
    EXPECT_THAT(notes, ElementsAre("enter", "exit", "drop"));
}

TEST_F(Widgets, AQuickSwipeStillBeginsMovesAndEnds) {
    using Kind = InputEvent::Kind;
    for (const InputEvent& event :
         {InputEvent{Kind::Press}, InputEvent{Kind::Move, {40, 0}}, InputEvent{Kind::Release}}) {
        runtime->Inputs().Push(event);
    }
    // All three events were queued before the first step, yet each phase gets a frame of its own,
    // so code that looks once a frame misses none. The touch is gone in the fourth.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Step();
        EXPECT_EQ(Input::FirstTouch().value().phase, phase);
    }
    Step();
    EXPECT_FALSE(Input::FirstTouch());
}

TEST_F(Widgets, AFieldEditsWholeCharactersAndEndsBeforeTheClickThatTakesItsFocus) {
    Ref<InputField> field;
    BuildUi([&](Node ui) {
        field = ui.Field("Name", {}, {.maxLength = 5});
        field->editEnded.Add(this, Note("ended"));
        ui.Button("Send", {Anchor::Bottom}, {}).OnClick(this, Note("sent"));
    });
    driver.Click("Name");
    // The line break is dropped. The duck counts as two towards the limit of five, so it does not
    // fit after four characters.
    driver.Type("a鹅\nbc🦆");
    EXPECT_EQ(field->Text(), "a鹅bc");
    // Two steps left put the caret right behind 鹅, and Backspace removes that whole character.
    // Three characters remain, so the duck now fits exactly.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace}) Tap(key);
    driver.Type("🦆");
    EXPECT_EQ(field->Text(), "a🦆bc");

    driver.Click("Send");
    // Editing ends before the button reports its click, so a click handler can rely on the
    // finished text.
    EXPECT_THAT(notes, ElementsAre("ended", "sent"));
}

TEST_F(Widgets, CtrlASelectsAFieldsWholeTextForTheNextKey) {
    Ref<InputField> field;
    BuildUi([&](Node ui) { field = ui.Field("Name", {}, {}); });
    const auto selectAll = [&] {
        driver.SetKey(Key::Control, true);
        Tap(Key::A);
        driver.SetKey(Key::Control, false);
        driver.Run(0.1);
    };
    driver.Click("Name");
    driver.Type("Goose");
    selectAll();
    EXPECT_TRUE(field->IsAllSelected());
    EXPECT_TRUE(Driver::FindShown("Name/Window/Selection")) << "the selection is seen";
    driver.Type("Duck"); // Each letter's press comes before its text.
    EXPECT_EQ(field->Text(), "Duck");

    selectAll();
    // Text still being composed shows in the label in place of the selection; the Text event that
    // follows commits it.
    for (const InputEvent& event : {InputEvent{.kind = InputEvent::Kind::Composition, .text = "chu"},
                                    InputEvent{.kind = InputEvent::Kind::Composition, .text = "初雪"}}) {
        runtime->Inputs().Push(event);
        Step();
    }
    EXPECT_EQ(field->label->Text(), "初雪") << "what is composed stands in for the selection";
    EXPECT_FALSE(Driver::FindShown("Name/Window/Selection"));
    runtime->Inputs().Push({.kind = InputEvent::Kind::Text, .text = "初雪"});
    Step();
    EXPECT_EQ(field->Text(), "初雪");

    selectAll();
    Tap(Key::Backspace);
    EXPECT_EQ(field->Text(), "");
    driver.Type("ab");
    selectAll();
    Tap(Key::Left); // Drops the selection, as in any editor.
    driver.Type("c");
    // The caret went one place left from the end, so the new letter lands between a and b.
    EXPECT_EQ(field->Text(), "acb");
    EXPECT_FALSE(Driver::FindShown("Name/Window/Selection"));
}

TEST_F(Widgets, SlidersTabsAndDropdownsReportChanges) {
    Ref<Slider> slider;
    Ref<Dropdown> dropdown;
    BuildUi([&](Node ui) {
        const Node column = ui.Column("Column", Place::Filling());
        dropdown = column.Dropdown("Choice", {}, {"x", "y"}).OnChange(this, Note("chosen"));
        slider = column.Slider("Slider", {}, {.max = 10}).OnChange(this, Note("slid"));
        for (const std::string name : {"A", "B"}) {
            // The name is captured by value, as the loop variable is gone by the time a tab is
            // clicked.
            column.Tab(name, {}, {}).OnChange(this, [this, name](bool on) {
                notes.push_back(name + (on ? "+" : "-"));
            });
        }
    });
    // Clamped to the maximum of 10, and reported like a change made by the player: this is the
    // first "slid".
    slider->SetValue(99);
    EXPECT_EQ(slider->Value(), 10);
    // Clicks land in the middle, so the slider goes to 5. Choosing B turns A off first, a second
    // click on B reports nothing, and opening the dropdown is silent until an option is picked.
    for (const char* name : {"Slider", "A", "B", "B", "Choice", "Option1"}) driver.Click(name);
    EXPECT_NEAR(slider->Value(), 5, 0.01);
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_THAT(notes, ElementsAre("slid", "slid", "A+", "A-", "B+", "chosen"));
}

TEST_F(Widgets, AListClipsItsRowsAndScrollsWithoutClickingThem) {
    Ref<ScrollView> list;
    BuildUi([&](Node ui) {
        list = ui.List("List", {.size = {300, 150}});
        for (int i = 0; i < 4; ++i)
            Node(list->content->Object()).Button("Row" + std::to_string(i), {}, {}).OnClick(this, Note("row"));
    });
    // 1 is the top of the list and 0 the bottom. The last row is clipped at first, so it cannot be
    // clicked.
    EXPECT_FLOAT_EQ(list->NormalisedPosition().y, 1);
    EXPECT_THROW(driver.Click("Row3"), std::runtime_error);

    // The drag begins on a row, yet it only scrolls: the single note at the end comes from the
    // click on Row3.
    driver.Drag(Middle("Row1"), Middle("Row1") + Vec2{0, 300});
    EXPECT_NEAR(list->NormalisedPosition().y, 0, 0.001);
    driver.Click("Row3");
    EXPECT_THAT(notes, ElementsAre("row"));
}

TEST_F(Widgets, KeysFeedTheJoystickOnlyWhileItIsUncoveredAndNoFieldHasFocus) {
    Ref<Joystick> stick;
    Ref<SceneObject> screen;
    BuildUi([&](Node ui) {
        const Node area = ui.Group("Area");
        stick = area.Add<Joystick>();
        stick->area = area.Pointer()->Object().Get<Graphic>();
        ui.Field("Chat", {});
        screen = ui.Screen("Screen");
    });
    // The key stays down for the rest of the test, so the later zeros come only from the covering
    // screen and the focused field.
    driver.SetKey(Key::A, true);
    EXPECT_EQ(stick->Axes(), Vec2(-1, 0));

    screen->SetActive(true);
    EXPECT_EQ(stick->Axes(), Vec2());
    screen->SetActive(false);
    driver.Click("Chat");
    EXPECT_EQ(stick->Axes(), Vec2());
}

} // namespace
