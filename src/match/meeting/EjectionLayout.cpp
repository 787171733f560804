/*
 * Builds the ejection popup and the two animated scenes in it, one in space and one at a pond.
 * Both share the boot and the flying player, whose movements are functions of the time since
 * opening, so the constants below keep the separate parts in step. The scenes start hidden, and
 * BuildKickPlayer hands them with the labels to KickPlayer, which picks one and fills in the
 * texts.
 */
#include "core/kit/Choreography.h"
#include "core/kit/Motions.h"
#include "match/figure/AvatarLayout.h"
#include "match/meeting/KickPlayer.h"

// On both maps a boot on a spring does the deed. Times are seconds since the popup opened.

using namespace engine;
using namespace Motion;

namespace {

// The boot strikes at 0.75 s and the flight ends at 2.7 s, so the player is in the air for 1.95 s.
// Shift these and the boot, flight, twinkle and splash shift along.
constexpr float kKick = 0.75f;
constexpr float kLanding = 2.7f;
constexpr float kEnd = 4;
constexpr Vec2 kPlayerSize{130, 175};
/// Where the player waits, at its middle, and where the boot rests.
constexpr Vec2 kPlank{-290, -20};
constexpr Vec2 kBoot{-500, -45};

void BuildBoot(const Node& stage) {
    const Node boot = stage.Group("Boot", {.at = kBoot});
    const Ref<SceneObject> spring =
        boot.Image("Spring", "ejection/parts/spring", {.at = {-60, 14}, .pivot = Vec2{0, 0.5f}});
    const Ref<SceneObject> shoe = boot.Image("Shoe", "ejection/parts/boot");
    Plays(boot, kEnd, [=](SceneObject&, float t) {
        const float out = Span(t, kKick - 0.06f, kKick + 0.7f, Ease::OutElastic) - Span(t, 2, 2.8f, Ease::InOutQuad);
        // The second term draws the boot back a little before the kick.
        const float reach = 150 * out - 22 * Arch(Span(t, 0.1f, kKick));
        shoe->SetLocalPosition({reach, 0});
        // The spring is pivoted at its left end and stretches to follow the shoe: at reach 0 its
        // scale is 40 / 120, a third, and at reach 150 it is 190 / 120, about 1.58.
        spring->SetLocalScale({(40 + reach) / 120, 1});
    });
}

/// It trembles on the plank, then tumbles along an arc that is `height` high, shrinking to `size`.
Widget<ActorAvatarView> BuildFlier(const Node& parent, Vec2 to, float height, float size, Ease ease) {
    const auto player = BuildActorAvatar(parent, "Player", {.at = kPlank, .size = kPlayerSize});
    const Ref<SceneObject> shadow = player->stage->FindChild("Shadow");
    Plays(player, kEnd, [=](SceneObject& bird, float t) {
        const float flown = Span(t, kKick, kLanding, ease);
        const float tremble = t < kKick ? 2 * Wave(14 * t) : 0;
        // The term 4 * flown * (1 - flown) is 0 at both ends and 1 halfway, so the arc peaks at
        // exactly `height` above the straight line. The trembling stops at the kick, so it does
        // not disturb the flight.
        bird.SetLocalPosition(glm::mix(kPlank, to, flown) + Vec2(tremble, height * 4 * flown * (1 - flown)));
        bird.SetLocalAngle(-900 * Span(t, kKick, kLanding));
        // Squaring puts most of the shrinking late: with a size of 0.8 the player is still at 0.95
        // halfway.
        bird.SetLocalScale(glm::mix(1.0f, size, flown * flown));
        shadow->SetActive(t < kKick);
    });
    return player;
}

KickPlayer::Backdrop BuildSpace(const Node& screen) {
    constexpr Vec2 kFarAway{400, 60};
    const Node root = screen.Mask("Out_Spaceship", {.size = Canvas::kLayoutSize}).Hidden();
    root.Image("Sky", "ejection/space", Place::Filling());
    BuildBoot(root);
    root.Image("Ship", "ejection/parts/ship", {Anchor::Left});

    // With a final size of 0 the player dwindles to nothing at the very point where the twinkle
    // flares up, from 0.3 s before the landing.
    const auto player = BuildFlier(root, kFarAway, 20, 0, Ease::OutQuad);
    const Node twinkle = root.Image("Sploosher", "ejection/parts/twinkle", {.at = kFarAway});
    Plays(twinkle, kEnd, [](SceneObject& star, float t) {
        star.SetLocalScale(Arch(Span(t, kLanding - 0.3f, kLanding + 0.5f)));
        star.SetLocalAngle(-140 * t);
    });
    return {root, player, twinkle};
}

KickPlayer::Backdrop BuildPlanet(const Node& screen) {
    constexpr Vec2 kPond{270, -190};
    // The splash starts at 2.48 s, before the flight ends, because that is when the falling
    // player's middle passes the surface: its height is then about -192, against the pond's -190.
    constexpr float kSplash = kLanding - 0.22f;
    const Node root = screen.Mask("Out_Planet", {.size = Canvas::kLayoutSize}).Hidden();
    root.Image("Sky", "ejection/planet", Place::Filling());
    BuildBoot(root);
    root.Image("Jetty", "ejection/parts/jetty", {Anchor::Left});

    // All that lies above the pond's surface.
    const Node air = root.Mask("Mask", {.size = {Canvas::kLayoutSize.x, -2 * kPond.y + 260},
                                        .pivot = Vec2{0.5f, -kPond.y / (-2 * kPond.y + 260)}});
    // The mask is 640 high with its pivot 190 above its lower edge, so it cuts off everything
    // below y = -190, the surface. The flight ends 110 lower, where the shrunken player is wholly
    // out of sight.
    const auto player = BuildFlier(air, kPond + Vec2(30, -110), 190, 0.8f, Ease::Linear);
    const Node splash = root.Group("Sploosher", {.at = kPond});
    const Ref<SceneObject> ripple = splash.Image("Ripple", "ejection/parts/ripple");
    const Ref<SceneObject> crown = splash.Image("Splash", "ejection/parts/splash", {.pivot = Vec2{0.5f, 0.06f}});
    const Node ice = splash.Group("IceCube", {.at = {0, -22}, .size = {130, 124}, .pivot = Vec2{0.5f, 0}});
    // A second avatar of the same player; KickPlayer::ShowBackdrop dresses every avatar view it
    // finds under the root, so this one needs no field of its own.
    BuildActorAvatar(ice, "Frozen", {.at = {0, 4}, .size = {86, 90}}, {AvatarFraming::Portrait});
    ice.Image("Ice", "ejection/parts/cube");
    const Ref<SceneObject> cube = ice;
    Plays(splash, kEnd, [=](SceneObject&, float t) {
        const float up = Arch(Span(t, kSplash, kSplash + 0.7f));
        // The square root makes the splash spread faster than it rises: at a height of 0.25 it is
        // already 0.5 wide. The max keeps a slightly negative value from turning into NaN.
        crown->SetLocalScale({std::sqrt(std::max(up, 0.0f)), up});
        ripple->SetLocalScale(Span(t, kSplash, kEnd, Ease::OutQuad));
        // The ice surfaces at 3.18 s, just when the splash has run its course.
        cube->SetLocalScale(Span(t, kSplash + 0.7f, kSplash + 1, Ease::OutBack));
        cube->SetLocalAngle(5 * Wave(t));
    });
    return {root, player, splash};
}

} // namespace

Ref<KickPlayer> BuildKickPlayer(Node parent) {
    const Node screen = parent.Screen("KickPlayer", Color::Hex(0x17132b));
    const auto kick = screen.Add<KickPlayer>();
    // The order matters, since KickPlayer indexes this array by the map's type.
    kick->backgrounds = {BuildSpace(screen), BuildPlanet(screen)};

    kick->nameTxt =
        screen.Label("Name", {.at = {60, 250}, .size = {760, 76}}, {.size = 54, .outlined = true, .markup = true});
    kick->tip1 = screen.Label("Verdict", {.at = {60, 190}, .size = {760, 56}}, {.size = 38, .outlined = true});

    const Node line = screen.Row("DucksLeft", {.at = {60, -268}, .size = {760, 56}}, {.spacing = 6});
    line.Add<PopIn>();
    kick->downTxtsContent = line;
    line.Image("Duck", "roles/Duck", {.size = {52, 52}});
    const TextLook look{.size = 30, .outlined = true, .shrink = false};
    kick->leftTxt = line.Label("Left", {}, look);
    kick->numTxt = line.Label("Number", {}, {.size = 42, .outlined = true, .shrink = false});
    kick->tip2 = line.Label("AtLarge", {}, look);
    return kick;
}
