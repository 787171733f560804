/*
 * Builds the splash screen under the given parent: backdrop, logo, two birds, loading text and a
 * row of two page buttons. The `SceneSplash` component sits on the screen's root node and is added
 * before the buttons, because their clicks are bound to its methods. That same component is what
 * the caller gets back.
 */
#include "app/startup/SceneSplash.h"
#include "core/kit/Backdrop.h"
#include "core/kit/Node.h"
#include "engine/render/Material.h"

namespace {

constexpr Vec2 kPageButtonSize{230, 48};
constexpr float kPageTextSize = 20;

/// A goose on the lawn, and the duck that follows it.
void BuildBirds(Node screen) {
    const auto duck = screen.Image("Duck", "figure/whole/duck", {Anchor::Centre, {-75, -105}, {144, 162}});
    duck->material = engine::Material::Palette(Palette::Plum, Palette::Amber, Palette::Teal);
    const auto goose = screen.Image("Goose", "figure/whole/goose", {Anchor::Centre, {70, -105}, {160, 180}});
    goose->material = engine::Material::Palette(Palette::Cream, Palette::Amber, Color::White);
}

} // namespace

Ref<SceneSplash> BuildSplash(Node parent) {
    const Node screen = parent.Group("Splash");
    const auto splash = screen.Add<SceneSplash>();

    BuildBackdrop(screen, "Title", "lobby/title");
    screen.Image("Logo", "lobby/logo", {Anchor::Top, {0, -64}, {666, 167}});
    BuildBirds(screen);
    screen.Label("Loading", {Anchor::Bottom, {0, 82}, {400, 40}}, {.text = "加载中…", .outlined = true});

    // The two buttons and the gap take 230 + 16 + 230 = 476 of the 600 units of width; a third
    // would need 722.
    const Node pages = screen.Row("Pages", {Anchor::Bottom, {0, 20}, {600, kPageButtonSize.y}}, {.spacing = 16});
    // Returns the button so that each call can bind its own click handler.
    const auto page = [&](const char* name, const char* text) {
        return pages.Button(name, {.size = kPageButtonSize},
                            {.text = text, .tone = Tone::Plain, .textSize = kPageTextSize});
    };
    page("Privacy", "隐私政策").OnClick(splash, &SceneSplash::Connection);
    page("Agreement", "用户协议").OnClick(splash, &SceneSplash::ConnectionAgreement);
    return splash;
}
