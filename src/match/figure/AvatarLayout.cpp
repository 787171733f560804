/*
 * Builds the picture of a player for a screen: a root that takes the caller's place, a stage in
 * the pictures' own pixels, and the images stacked on it. The framing decides which part of the
 * stage is shown, whether it is cut off, and whether there is a pet. The view receives its
 * references before its setters are called, since those use the images at once.
 */
#include "match/figure/AvatarLayout.h"

#include "app/global/XGlobal.h"
#include "core/kit/Placing.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// In the pictures' own pixels, from between the feet.
constexpr Vec2 kLayerSize{160, 180};
// The feet stand 12 pixels above the picture's lower edge, so the pivot's height is 12 / 180,
// about 0.067.
constexpr Vec2 kLayerPivot{0.5f, 12 / kLayerSize.y};
constexpr Vec2 kPetAt{-76, -2};
constexpr Vec2 kPetPivot{0.5f, 10 / 72.0f};

Rect AreaOf(AvatarFraming framing) {
    if (framing == AvatarFraming::Portrait) return {{-42, 48}, {68, 163}};
    // The pet, 72 wide and centred on -76, reaches from -112 to -40. With a half width of 65, most
    // of it would lie outside the rectangle.
    const float halfWidth = framing == AvatarFraming::WithPet ? 110 : 65;
    return {{-halfWidth, -12}, {halfWidth, 163}};
}

} // namespace

Widget<ActorAvatarView> BuildActorAvatar(Node parent, std::string name, const Place& place, const AvatarLook& look) {
    const Rect area = AreaOf(look.framing);
    const Node root = parent.Group(std::move(name), OrSize(place, area.Size()));
    // The portrait starts 48 pixels above the feet, so without the mask the lower body would hang
    // out of the frame.
    root.Frame()->masksChildren = look.framing == AvatarFraming::Portrait;
    const Node stage = root.Group("Stage", {.size = kLayerSize});
    const auto view = root.Add<ActorAvatarView>();
    view->stage = stage;
    view->shownArea = area;

    stage.Image("Shadow", "figure/feet/shadow", {.at = {0, -1}});
    // The pivot between the feet keeps them on the ground while the bird breathes. Shadow and pet
    // belong to the stage and so do not stretch with it.
    const Node bird = stage.Group("Bird", {.size = kLayerSize, .pivot = kLayerPivot});
    view->feetImg = bird.Image("Feet", "figure/feet/stand", Place::Filling());
    view->bodyImg = bird.Image("Torso", "", Place::Filling());
    view->skinImg = bird.Image("Skin", "", Place::Filling());
    view->eyesImg = bird.Image("Eyes", "", Place::Filling());
    view->beakImg = bird.Image("Beak", "", Place::Filling());
    view->hatImg = bird.Image("Hat", "", Place::Filling());
    // In the other framings both pet references stay empty, which the view allows for.
    if (look.framing == AvatarFraming::WithPet) {
        view->petShadowImg = stage.Image("PetShadow", "figure/feet/shadow", {.at = kPetAt, .size = {46, 12}}).Hidden();
        view->petImg = stage.Image("Pet", "", {.at = kPetAt, .size = {72, 72}, .pivot = kPetPivot});
    }

    view->SetSpecies(Species::Goose);
    // Colours come from the tables, so a screen built before they exist leaves the goose unpainted
    // until `SetColor`.
    if (XGlobal::Instance) view->SetColor(0);
    if (look.breathes) Tween::Scale(bird, Vec2{0.985f, 1.025f}, 0.9f).Ease(Ease::InOutSine).PingPong();
    return Widget(view);
}
