/*
 * Builds the options dialog: a column of rows, each with an icon, a caption and one control, over
 * a strip of buttons. The controls that UIOption reads later are stored in its fields, while the
 * coach row gets a component of its own. UIOption::Click tells the buttons apart by the object
 * names given here, so a name changed here must change there too.
 */
#include "core/kit/Node.h"
#include "ui/options/UIOption.h"
#include "ui/tutorial/OpenTeach.h"

namespace {

constexpr Vec2 kRowSize{500, 60};
/// Low enough that the floating tip, which stands at the top, shows its refusal to let a living player leave above
/// the title, not over it.
constexpr Vec2 kBelowTheTip{0, -50};
// In a row of 500 the slider runs from 256 to 484. The caption ends at 58 + 174 = 232, which
// leaves a gap of 24.
const Place kSlider{Anchor::Right, {-16, 0}, {228, 40}};

/// An icon and a caption, with room on the right for the control.
Node BuildRow(Node rows, std::string name, std::string_view icon, std::string caption) {
    const Node row = rows.Group(std::move(name), {.size = kRowSize});
    row.Image("Icon", icon, {Anchor::Left, {}, {46, 46}});
    row.Label("Caption", {Anchor::Left, {58, 0}, {174, 40}}, {.text = std::move(caption), .align = Align::Left});
    return row;
}

} // namespace

Ref<UIOption> BuildOptions(Node parent, OptionsPlace place) {
    const Node screen = parent.Screen("Option");
    const auto options = screen.Add<UIOption>();
    const Node dialog = screen.Dialog({.size = {600, 450}, .title = "设置"});
    dialog.Frame()->SetAnchoredPosition(kBelowTheTip);
    dialog.CloseButton("BTN_CLOSE").OnClick(options, &UIOption::Click);

    const Node rows = dialog.Column("Rows", Place::Filling({0, 60, 0, 120}), {.spacing = 10});
    // UIOption casts the index of the chosen entry straight to a language, so a new entry goes
    // where its enum value says.
    options->dropdown =
        BuildRow(rows, "Language", "icons/globe", "语言")
            .Dropdown("LanguageList", {Anchor::Right, {}, {260, 52}}, {"简体中文", "繁體中文", "English", "日本語"})
            .OnChange(options, &UIOption::ChangeLanguage);
    options->musicSlider =
        BuildRow(rows, "Music", "icons/music", "音乐").Slider("MusicSlider", kSlider, {.color = Palette::Rose});
    options->soundSlider = BuildRow(rows, "Effects", "icons/speaker", "音效").Slider("SoundSlider", kSlider);
    BuildCoachSwitch(BuildRow(rows, "CoachSwitch", "hud/actions/hand", "新手引导"));

    // Two buttons and the gap fill the row exactly: 242 + 16 + 242 = 500.
    const Node buttons = dialog.Row("Buttons", {Anchor::Bottom, {0, 40}, kRowSize}, {.spacing = 16});
    const Place button{.size = {242, 64}};
    buttons.Button("BTN_TEACH", button, {.text = "玩法介绍", .tone = Tone::Blue, .icon = "icons/help", .textSize = 24})
        .OnClick(options, &UIOption::Click);
    if (place == OptionsPlace::Match) {
        buttons
            .Button("BTN_BACK", button, {.text = "返回大厅", .tone = Tone::Red, .icon = "icons/door", .textSize = 24})
            .OnClick(options, &UIOption::Click);
    }
    return options;
}
