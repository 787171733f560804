/*
 * Dresses, colours and fits a player's picture on a screen, made of stacked images. Clothing calls
 * choose sprites, then `Repaint` works out the materials again from the stored colour, hat, pet
 * and ghost state, so setters may come in any order. `ShowBird` picks the body's own pictures from
 * species and ghost state. The image references must be set before a setter is called; the pet's
 * two may stay empty.
 */
#include "match/figure/ActorAvatarView.h"

#include "app/global/XGlobal.h"
#include "engine/widgets/Image.h"

using namespace engine;

namespace {

// An item without a picture is treated like no item: the image turns clear rather than staying
// white with nothing to show.
void Wear(Image& image, const BaseEquipmentData* item) {
    image.SetSprite(FigureArt::ItemSprite(item));
    image.SetColor(image.GetSprite() ? Color::White : Color::Clear);
}

} // namespace

void ActorAvatarView::UpdateView(const Item& skin, const Item& hat, const Item& pet) {
    UpdateView(skin, EquipType::Skin);
    UpdateView(hat, EquipType::Hat);
    UpdateView(pet, EquipType::Pet);
}

void ActorAvatarView::UpdateView(const Item& data, EquipType type) {
    switch (type) {
        case EquipType::Skin: Wear(*skinImg, data.get()); break;
        case EquipType::Hat:
            hat_ = data;
            Wear(*hatImg, data.get());
            break;
        case EquipType::Pet:
            pet_ = data;
            if (petImg) Wear(*petImg, data.get());
            // Follows the picture, not the row, so a pet whose row has no sprite casts no shadow
            // either.
            if (petShadowImg) petShadowImg->Object().SetActive(petImg && petImg->GetSprite());
            break;
        // A colour is no item and goes through `SetColor`, so this leaves before the repaint.
        case EquipType::Color: return;
    }
    Repaint();
}

void ActorAvatarView::UpdateView(const ActorLook& look) {
    const XGlobal& tables = *XGlobal::Instance;
    SetColor(look.colorIdx);
    UpdateView(tables.GetEquip_Skin(look.skinIdx), tables.GetEquip_Hat(look.hatIdx), tables.GetEquip_Pet(look.petIdx));
}

void ActorAvatarView::SetColor(int idx) {
    colorIdx = idx;
    Repaint();
}

void ActorAvatarView::SetSpecies(Species species) {
    species_ = species;
    ShowBird();
}

void ActorAvatarView::SetGhost(bool ghost) {
    ghost_ = ghost;
    ShowBird();
    Repaint();
}

void ActorAvatarView::Repaint() {
    feetImg->material = FigureArt::Plumage(colorIdx);
    // Copies from the feet, which therefore have to be painted first. The feet keep the living
    // colours even for a ghost, whose feet are hidden.
    bodyImg->material = ghost_ ? FigureArt::Paled(feetImg->material) : feetImg->material;
    hatImg->material = FigureArt::ItemMaterial(hat_.get(), colorIdx);
    if (petImg) petImg->material = FigureArt::ItemMaterial(pet_.get(), colorIdx);
}

void ActorAvatarView::ShowBird() {
    bodyImg->SetSprite(FigureArt::Layer(species_, ghost_ ? "ghost" : "torso"));
    bodyImg->SetAlpha(ghost_ ? FigureArt::kGhostAlpha : 1);
    eyesImg->SetSprite(FigureArt::Layer(species_, ghost_ ? "eyes_shut" : "eyes"));
    beakImg->SetSprite(FigureArt::Layer(species_, "beak"));
    feetImg->Object().SetActive(!ghost_);
    skinImg->Object().SetActive(!ghost_);
}

// The smaller ratio wins, so the whole area stays visible and undistorted: 130×175 in a room of
// 260×175 gives ratios 2 and 1, hence scale 1 with space left at the sides. The area's centre is
// scaled before it is subtracted, because the stage's position is measured in the rectangle's
// units.
void ActorAvatarView::Fit() {
    const Rect room = Object().Get<UiRect>()->LocalBounds();
    const Vec2 ratio = room.Size() / shownArea.Size();
    const float scale = std::min(ratio.x, ratio.y);
    stage->SetLocalScale(scale);
    stage->SetLocalPosition(room.Centre() - shownArea.Centre() * scale);
}
