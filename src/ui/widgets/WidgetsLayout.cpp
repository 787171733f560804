/*
 * Builds the node trees for the name label, joystick area, meeting splash and tip line, adds the
 * component that drives each, and fills in the references that component uses. The label, stick
 * and tip start out of sight, and their components bring them up when called on. The two meeting
 * banners share one helper.
 */
#include "ui/widgets/WidgetsLayout.h"

#include "core/kit/Motions.h"
#include "core/kit/Placing.h"
#include "engine/widgets/Joystick.h"
#include "ui/widgets/ActionBars.h"
#include "ui/widgets/NickNameUI.h"
#include "ui/widgets/TipAnimations.h"
#include "ui/widgets/TipContent.h"

namespace {

/// A coloured band across the screen, with rays behind the picture that the caller adds.
Node BuildSplashBand(Node screen, std::string name, Color color, std::string headline) {
    const Node splash = screen.Group(std::move(name));
    splash.Add<PopIn>();
    // Negative side margins carry the band 400 units past both edges. The ink is 356 high and the
    // mask 340, so 8 units of ink show above and below.
    const Margin overhang{-400, 0, -400, 0};
    splash.Solid("Edge", Palette::Ink, {Anchor::MiddleBand, {}, {0, 356}, overhang});
    // Clips the spinning rays, 1100 units square, to the band's height of 340.
    const Node band = splash.Mask("Band", {Anchor::MiddleBand, {}, {0, 340}, overhang});
    band.Solid("Colour", color);
    band.Image("Rays", "kit/rays", {.at = {0, 30}, .size = {1100, 1100}}, {.color = Palette::Cream.WithAlpha(0.55f)})
        .Add<Spin>();
    splash.Label("Headline", {.at = {0, -116}, .size = {900, 84}},
                 {.text = std::move(headline), .size = 58, .outlined = true});
    return splash;
}

} // namespace

Ref<NickNameUI> BuildNickName(Node parent) {
    const auto label = parent.Label("NickName", {.size = {220, 28}}, {.size = 19, .outlined = true}).Hidden();
    const auto nickName = label.Add<NickNameUI>();
    nickName->txt = label;
    return nickName;
}

Ref<ActionBars> BuildActionBars(Node parent, const Place& place) {
    const Node area = parent.Group("ActionBars", place);
    const auto bars = area.Add<ActionBars>();
    const auto pointer = area.Pointer();
    pointer->onDown.Add(bars, &ActionBars::OnPointerDown);
    pointer->onDrag.Add(bars, &ActionBars::OnDrag);
    pointer->onUp.Add(bars, &ActionBars::OnPointerUp);

    const Node stick = area.Image("Joystick", "kit/joystick_base");
    bars->canvasGroup = stick.Add<CanvasGroup>();
    // Hidden by alpha, not by deactivation, so the stick stays active for the press that shows it.
    bars->canvasGroup->SetAlpha(0);
    bars->joy = stick.Add<engine::Joystick>();
    bars->joy->area = area.Object().Get<engine::Graphic>();
    bars->joy->knob = stick.Image("Knob", "kit/joystick_knob").Frame();
    return bars;
}

Ref<TipAnimations> BuildMeetingSplash(Node parent) {
    const Node screen = parent.Screen("tip_animations");
    const auto splash = screen.Add<TipAnimations>();

    const Node report = BuildSplashBand(screen, "Report", Palette::Coral, "发现尸体！");
    splash->report = report;
    splash->deadBodyImg =
        report.Image("Body", "figure/whole/fallen", {.at = {0, 50}, .size = {340, 300}}, {.keepAspect = true});
    for (const float side : {-1.0f, 1.0f})
        report.Image("Alarm", "icons/warning", {.at = {side * 270, 40}, .size = {110, 110}}).Add<Sway>(side * 9, 0.4f);

    const Node meeting = BuildSplashBand(screen, "EmergenceMeeting", Palette::Amber, "紧急会议！");
    splash->emergenceMeeting = meeting;
    splash->bodyImg =
        meeting.Image("Caller", "figure/whole/goose", {.at = {-70, 66}, .size = {256, 288}}, {.keepAspect = true});
    // A one-unit group that serves as the shared pivot: swaying it swings bell and wing together.
    const Node arm = meeting.Group("Arm", {.at = {-70, 0}, .size = {1, 1}});
    arm.Add<Sway>(7, 0.3f);
    arm.Image("Bell", "meeting_splash/bell", {.at = {205, 30}});
    splash->handImg = arm.Image("Wing", "meeting_splash/wing", {.at = {95, 45}});

    // These are the three images that Show repaints; when no actor matches the account, PaintAs
    // leaves them as they are.
    for (const auto& image : {splash->deadBodyImg, splash->bodyImg, splash->handImg})
        image->material = engine::Material::Palette(Palette::Cream, Palette::Amber, Palette::Cream);
    return splash;
}

Ref<TipContent> BuildTipLine(Node parent) {
    const Node holder = parent.Group("TipContent");
    const auto tips = holder.Add<TipContent>();
    // High up, over the title strips of panels and the top bar's card, so that it hides no control below them.
    const auto rim = holder.Image("Tip", "kit/rounded", {.at = {0, 236}, .size = {400, 54}});
    // Only the rim is hidden; the holder stays active, so TipContent's Update can still pick up
    // notices.
    tips->rect = rim.Hidden().Frame();
    tips->rim = rim;
    tips->plate = rim.Image("Plate", "kit/rounded", Place::Filling(TipContent::kRimWidth));
    // The 20-unit margins take 40 of the 56 that Write adds to the text: a text 300 wide makes a
    // rim of 356 and a label of 316.
    tips->txt = rim.Label("Text", Place::Filling({20, 0, 20, 0}), {.size = 27});
    return tips;
}
