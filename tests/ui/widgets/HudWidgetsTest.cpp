/*
 * Builds one widget at a time on a test canvas, lets a set time pass and checks what a player
 * would see: texts, colours, places and what is shown. Many waits end just before or just after a
 * change is due, so a new duration in a widget means new numbers here. The canvas, the clock and
 * the driver that presses and clicks come from UiTest.
 */
#include "app/global/XGlobal.h"
#include "core/kit/UISelectButton.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Joystick.h"
#include "support/UiTest.h"
#include "ui/widgets/ActionBars.h"
#include "ui/widgets/TipAnimations.h"
#include "ui/widgets/TipContent.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIPlayAnim.h"
#include "ui/widgets/WidgetsLayout.h"

using namespace engine;

using HudWidgets = UiTest;

TEST_F(HudWidgets, ACoolDownEndsInTheStateLastAskedFor) {
    Ref<UIButton> button;
    BuildUi([&](Node ui) {
        button = ui.Add<UIButton>();
        button->btn = ui.Button("Kill", {}, {});
        button->coolDownTxt = ui.Label("CoolDown", {}).Hidden();
    });
    for (const bool asked : {true, false}) {
        button->StartTimer(2.9f);
        // Asked for during the cool-down, the state must wait: the button stays off until the time
        // is up and only then takes it.
        button->SetInteractable(asked);
        RunFor(0.5);
        EXPECT_FALSE(button->btn->IsInteractable());
        // Of 2.9 seconds 2.4 are left, shown as 2. The next wait brings the total to 3.0, just
        // past the end.
        EXPECT_EQ(button->coolDownTxt->Text(), "2");
        RunFor(2.5);
        EXPECT_EQ(button->btn->IsInteractable(), asked);
        EXPECT_FALSE(Driver::FindShown("CoolDown"));
    }
}

TEST_F(HudWidgets, ANewTipReplacesTheRisingOneAndStartsFromHome) {
    Ref<TipContent> tips;
    BuildUi([&](Node ui) { tips = BuildTipLine(ui); });
    // Read before the first tip, since a tip moves the line upwards.
    const Vec2 home = tips->rect->AnchoredPosition();

    Tips::Notice("first");
    EXPECT_EQ(tips->txt->GetColor(), Color(0, 1, 0, 1));
    RunFor(0.8);
    EXPECT_GT(tips->rect->AnchoredPosition().y, home.y);

    Tips::Refuse("<b>second");
    EXPECT_EQ(tips->rect->AnchoredPosition(), home);
    EXPECT_EQ(tips->txt->GetColor(), Color(1, 0, 0, 1));
    // Without markup the "<b>" is shown as it was written and does not turn the text bold.
    EXPECT_FALSE(tips->txt->style.markup);
    // The second tip has its own full time: it still shows after 0.8 seconds, which is 1.6 after
    // the first, and is gone after 1.1.
    RunFor(0.8);
    EXPECT_TRUE(Driver::FindShown("Tip"));
    RunFor(0.3);
    EXPECT_FALSE(Driver::FindShown("Tip"));
}

TEST_F(HudWidgets, EveryTipStandsOutOnAnOpaquePlate) {
    // Relative luminance as WCAG defines it: each sRGB channel is made linear and then weighted,
    // so black gives 0, white 1 and pure red 0.2126. Alpha plays no part.
    const auto luminance = [](Color color) {
        float sum = 0;
        for (const auto [channel, weight] : {std::pair{color.r, 0.2126f}, {color.g, 0.7152f}, {color.b, 0.0722f}})
            sum += weight * (channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f));
        return sum;
    };
    Ref<TipContent> tips;
    BuildUi([&](Node ui) { tips = BuildTipLine(ui); });
    // The duck's red, the lobby's green, the server's white, and dark, middling and dull colours of callers.
    for (const Color text : {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color::White, Palette::Ink, Color::Bytes(181, 63, 8),
                             Color(0.74f, 0.74f, 0, 1), Color(0.5f, 0.5f, 0.5f, 0.6f)}) {
        MsgFacade::SendMsg(MsgType::ShowTipNew, TipContent::TipData{"tip", text});
        const Color plate = tips->plate->GetColor();
        EXPECT_EQ(plate.a, 1) << "the world shows through";
        // The list form of minmax answers copies. The form with two arguments would answer
        // references to temporaries that are gone by the next line.
        const auto [darker, lighter] = std::minmax({luminance(text), luminance(plate)});
        // The WCAG contrast ratio, from 1 for equal colours to 21 for black on white. Pure red on
        // black would give 0.2626 / 0.05, about 5.3.
        EXPECT_GE((lighter + 0.05f) / (darker + 0.05f), 3.5f) << text.r << " " << text.g << " " << text.b;
    }
}

TEST_F(HudWidgets, TheJoystickAppearsWherePressedAndGoesOnRelease) {
    Ref<ActionBars> bars;
    BuildUi([&](Node ui) { bars = BuildActionBars(ui, Place::Filling()); });
    driver.Press({300, 200});
    driver.Move({600, 200});
    EXPECT_EQ(bars->canvasGroup->Alpha(), 1);
    EXPECT_NEAR(bars->joy->Object().Position().x, 300, 0.01);
    // A drag of 300 to the right gives a full 1 and no more.
    EXPECT_NEAR(bars->joy->Axes().x, 1, 0.01);
    driver.Release();
    EXPECT_EQ(bars->canvasGroup->Alpha(), 0);
    EXPECT_EQ(bars->joy->Axes(), Vec2());
}

TEST_F(HudWidgets, TheSplashShowsItsOccasionAndThenOpensTheMeeting) {
    Spawn<XGlobal>();
    BuildUi([](Node ui) {
        BuildMeetingSplash(ui);
        ui.Screen("Discuss_new").Add<BasePopUp>();
    });
    for (const auto& [id, shown, hidden] :
         {std::tuple{int64_t{7}, "Report", "EmergenceMeeting"}, {-1, "EmergenceMeeting", "Report"}}) {
        // Set to something other than 0, so that the reset checked below can be seen.
        XGlobal::Instance->emergency = 9;
        UIManager::Instance->ShowUI(UiType::Popup, "tip_animations", id);
        // The splash must still show at 1.9 seconds and have made way for the meeting at 2.1.
        RunFor(1.9);
        EXPECT_TRUE(Driver::FindShown(shown));
        EXPECT_FALSE(Driver::FindShown(hidden) || Driver::FindShown("Discuss_new"));
        EXPECT_EQ(XGlobal::Instance->emergency, 0);
        RunFor(0.2);
        EXPECT_TRUE(Driver::FindShown("Discuss_new") && !Driver::FindShown("tip_animations"));
        // Closes the meeting window, which would otherwise still show when the next round checks
        // that it does not.
        UIManager::Instance->OnBack();
    }
}

TEST_F(HudWidgets, FramesPlayInRunsWithADarkPauseBetween) {
    const auto frames = Resources::LoadFrames("heads/head");
    Ref<Image> image;
    BuildUi([&](Node ui) {
        image = ui.Image("Sparkle", {});
        const auto animation = image->Object().Add<UIPlayAnim>();
        animation->ActivatorTexture = {frames[0], frames[1], frames[2]};
        // The pause before the first run and the one between runs both last a second, so 0.8
        // seconds into either the image is dark.
        animation->startTimer = animation->intervalTime = 1;
    });
    for (int run = 0; run < 2; ++run) {
        RunFor(0.8);
        EXPECT_FALSE(image->IsEnabled());
        for (int frame = 0; frame < 3; ++frame)
            ASSERT_TRUE(RunUntil([&] { return image->IsEnabled() && image->GetSprite() == frames[frame]; }, 0.3));
    }
}

TEST_F(HudWidgets, ASelectButtonTakesOneSpriteFromEachPicturesBlock) {
    const auto skin = Spawn<UISelectButton>();
    const auto heads = Resources::LoadFrames("heads/head");
    skin->images = {Spawn<Image>(), Spawn<Image>()};
    // Four sprites for two pictures make blocks of two: the first picture has sprites 0 and 1, the
    // second 2 and 3. State 1 takes 1 and 3, and state 2 is past the end of a block.
    skin->sprites = {heads.begin(), heads.begin() + 4};
    skin->SetState(1);
    EXPECT_EQ(skin->images[0]->GetSprite(), heads[1]);
    EXPECT_EQ(skin->images[1]->GetSprite(), heads[3]);
    EXPECT_THROW(skin->SetState(2), std::out_of_range);
}
