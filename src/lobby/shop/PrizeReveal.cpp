/*
 * Builds a covering screen and plays the reveal of a prize on it. Present sets the picture and
 * caption, shows the cover, then starts the pop and the confetti; pressing the button hides it
 * again. The pieces of confetti are made once and thrown anew each time.
 */
#include "lobby/shop/PrizeReveal.h"

#include "core/kit/Motions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Checked.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// Shared by rays, glow, picture and confetti, so that everything spreads from the prize.
constexpr Vec2 kPrizePlace{0, 30};
constexpr float kPopSeconds = 0.35f;
constexpr float kConfettiSeconds = 1.1f;
constexpr int kConfettiCount = 24;
constexpr Color kConfettiColors[] = {Palette::Sun, Palette::Rose, Palette::Teal, Palette::Cream, Palette::Sky};

} // namespace

void PrizeReveal::Present(SpritePtr sprite, const std::string& text, const Material& paint) {
    picture->SetSprite(std::move(sprite));
    picture->material = paint;
    caption->SetText(text);
    Object().SetActive(true);

    // A reveal may follow while the last pop still runs; that one is ended and the scale starts
    // small again.
    Tween::KillAll(stage);
    stage->SetLocalScale(0.2f);
    Tween::Scale(stage, 1, kPopSeconds).Ease(Ease::OutBack);
    ThrowConfetti();
    // Active itself, the cover may still sit under a hidden parent; then it makes no sound.
    if (Object().IsActiveInHierarchy()) Audio::Play("ui/reward");
}

void PrizeReveal::ThrowConfetti() {
    for (int i = 0; i < Count(confetti); ++i) {
        const Ref<Image> piece = confetti[i];
        const float reach = 230 + 60.0f * static_cast<float>(i % 4);
        // The 24 pieces fly 15 degrees apart, at four reaches in turn: 230, 290, 350 and 410.
        // Piece 5 goes 290 far at 75 degrees.
        const Vec2 landing = kPrizePlace + reach * DirectionOf(360.0f * static_cast<float>(i) / kConfettiCount);
        Tween::KillAll(piece);
        Tween::Value(piece, 0, 1, kConfettiSeconds, [=](float t) {
            piece->Object().SetLocalPosition(Lerp(kPrizePlace, landing, t));
            // The cube keeps a piece visible for most of its flight: 0.875 at half time, 0 at the
            // end.
            piece->SetAlpha(1 - t * t * t);
        });
    }
}

Widget<PrizeReveal> BuildPrizeReveal(Node screen, std::string name, std::string title) {
    const Node cover = screen.Screen(std::move(name), Palette::Dusk.WithAlpha(0.92f));
    const auto reveal = cover.Add<PrizeReveal>();
    cover.Image("Rays", "kit/rays", {.at = kPrizePlace, .size = {680, 680}}, {Palette::Sun.WithAlpha(0.5f)})
        .Add<Spin>();
    cover.Image("Glow", "kit/glow", {.at = kPrizePlace, .size = {440, 440}}, {Palette::Cream});
    for (int i = 0; i < kConfettiCount; ++i) {
        const Color color = kConfettiColors[i % Count(kConfettiColors)];
        // Piece i is thrown at the angle of its index, so the list must hold `kConfettiCount`
        // pieces for a full circle.
        reveal->confetti.push_back(cover.Image("Confetti", "shop/fittings/confetti", {.size = {30, 30}}, {color}));
    }

    const Node stage = cover.Group("Stage");
    // Ribbon, picture and caption hang on the stage and pop together; rays, confetti and button
    // stay outside its scaling.
    reveal->stage = stage;
    stage.Image("Ribbon", "kit/ribbon", {.at = {0, 220}, .size = {440, 72}})
        .Label("Text", Place::Filling({44, 4, 44, 20}), {.text = std::move(title), .size = 30, .outlined = true});
    reveal->picture = stage.Image("Prize", {}, {.at = kPrizePlace, .size = {220, 220}}, {.keepAspect = true});
    reveal->caption = stage.Label("Caption", {.at = {0, -118}, .size = {760, 52}}, {.size = 36, .outlined = true});
    reveal->button = cover.Button("Gain", {.at = {0, -236}, .size = {230, 68}}, {.text = "领取"})
                         .OnClick(reveal, &PrizeReveal::Dismiss);
    return Widget(reveal);
}
