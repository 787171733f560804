/*
 * Dresses a player's figure in the world and controls its marks, its morph and its skill circles.
 * `UpdateView` sets the visibility flag and the colour first, since the hat, the pet and the
 * plumage build their materials from both. The marks are switched through their objects, while
 * `SetVisible` switches renderers, and what was revealed is remembered so that it can return with
 * the figure. `LateUpdate` keeps the drawn parts on the object's layer.
 */
#include "match/figure/ActorView.h"

#include <cmath>

#include "app/global/XGlobal.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "match/actor/MatchLayers.h"
#include "match/figure/FigureRig.h"
#include "match/figure/PetFigure.h"

using namespace engine;

namespace {

constexpr int kCircleSegments = 100;
constexpr float kCircleWidth = 0.1f;
constexpr float kHatDelay = 2.167f;
constexpr float kHatFadeSeconds = 1;
constexpr int kRedChannelOnly = 8;

// Points lie 3.6 degrees apart, from the right-hand side round, and the first is not repeated at
// the end. A caller that needs a closed line adds it.
std::vector<Vec2> Circle(Vec2 center, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < kCircleSegments; ++i) {
        const float angle = glm::radians(360.0f * i / kCircleSegments);
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

} // namespace

void ActorView::UpdateView(const ActorLook& look, bool hidden) {
    useHiden = hidden;
    // Inactive objects count too, because the scope and the marks are usually switched off at this
    // moment and would otherwise appear later with the old flag.
    for (const auto& drawable : art->GetAllInChildren<Drawable>(Search::IncludeInactive)) {
        drawable->material.enableHiden = useHiden;
    }
    meshFilter->material.colorMask = kRedChannelOnly;

    const XGlobal& tables = *XGlobal::Instance;
    SetColor(look.colorIdx);
    SetSkin(tables.GetEquip_Skin(look.skinIdx));
    SetHat(tables.GetEquip_Hat(look.hatIdx));
    const auto pet = tables.GetEquip_Pet(look.petIdx);
    // A pet index without a row falls back to row 0, whereas a missing skin or hat is simply taken
    // off.
    SetPet(pet ? pet : tables.GetEquip_Pet(0));
    InitShowTips();
}

void ActorView::SetSkin(const std::shared_ptr<const SkinData>& skin) {
    skinRender->SetSprite(FigureArt::ItemSprite(skin.get()));
}

void ActorView::SetHat(const std::shared_ptr<const HatData>& hat) {
    hatRender->SetSprite(FigureArt::ItemSprite(hat.get()));
    hatRender->material = FigureArt::ItemMaterial(hat.get(), colorIdx_, useHiden);
}

void ActorView::SetPet(const std::shared_ptr<const PetData>& pet) {
    if (petRender) DressPetFigure(*petRender, pet.get(), colorIdx_, useHiden);
}

// Leaves hat and pet as they are. Those that take the wearer's colours pick up the new one when
// `SetHat` and `SetPet` run afterwards.
void ActorView::SetColor(int idx) {
    colorIdx_ = idx;
    bodyRender->material = feetRender->material = FigureArt::Plumage(idx, useHiden);
}

void ActorView::SetSpecies(Species species) {
    rig->SetSpecies(species);
}

void ActorView::SetMorph(SpritePtr prop) {
    // The rig's parent also holds the shadow, so the whole bird goes at once while the marks stay.
    // `prop` is tested here because the next line moves it away.
    rig->Object().Parent()->SetActive(!prop);
    defaulRender->SetSprite(std::move(prop));
}

void ActorView::SetVisible(bool visible) {
    for (const auto& layer : {skinRender, bodyRender, feetRender, EyeRender, hatRender, petRender, FaceRender,
                              shadowRender, defaulRender}) {
        // The pet is optional, hence the test. Disabling renderers leaves the objects' active
        // state alone, so a morph survives being hidden and shown.
        if (layer) layer->SetEnabled(visible);
    }
    if (!visible) return HideTips();
    ShowTip(detectiveTip_);
    if (doveMarked_) ShowTip(TipsType::Dove);
}

void ActorView::SpwanIn() {
    hatRender->SetAlpha(0);
    // The hat is fully back 3.167 seconds after the call: 2.167 of waiting and 1 of fading.
    After(kHatDelay, &ActorView::FadeHatIn);
}

void ActorView::FadeHatIn() {
    Tween::Fade(hatRender, 1, kHatFadeSeconds);
}

void ActorView::InitShowTips() {
    HideTips();
    for (const auto& tip : ShowKillsTips) tip->material.enableHiden = useHiden;
}

ActorView::TipsType ActorView::SetShowKill(EnumType::OccupationType occupation, int kills) {
    // A Zavodar with 3 kills still gets the `NoKill` mark.
    const bool hasKilled = kills > 0 && occupation != EnumType::OccupationType::Zavodar;
    detectiveTip_ = hasKilled ? TipsType::Kill : TipsType::NoKill;
    HideTips();
    ShowTip(detectiveTip_);
    return detectiveTip_;
}

void ActorView::SetDoveKill() {
    doveMarked_ = true;
    ShowTip(TipsType::Dove);
}

// The detective's mark is hidden but remembered, so the next `SetVisible(true)` shows it again.
void ActorView::ClearKillTips() {
    doveMarked_ = false;
    HideTips();
}

void ActorView::ShowTip(TipsType tip) {
    // The enum's values index the array: 0, 1 and 2. `None` is -1 and would become a huge index,
    // at which `at` throws.
    if (tip != TipsType::None) ShowKillsTips.at(static_cast<size_t>(tip))->Object().SetActive(true);
}

void ActorView::HideTips() {
    for (const auto& tip : ShowKillsTips) tip->Object().SetActive(false);
}

void ActorView::DrawCircle(float radius, Color color) {
    lineRenderer->SetColor(color);
    lineRenderer->SetEnabled(radius > 0);
    std::vector<Vec2>& points = lineRenderer->points;
    points = Circle(detection->LocalPosition(), radius);
    // Closes the outline with a 101st point. The filled circle goes to the fan without it.
    points.push_back(points.front());
}

void ActorView::ToDrawCircleSolide(Vec2 center, float radius) {
    CreateMesh(Circle(center, radius));
}

void ActorView::CreateMesh(std::vector<Vec2> vertices) {
    meshFilter->SetMesh(Mesh::Fan(std::move(vertices)));
}

Ref<LineRenderer> ActorView::GetLineRenderer(SceneObject& object) {
    const auto line = object.GetOrAdd<LineRenderer>();
    line->width = kCircleWidth;
    return line;
}

void ActorView::LateUpdate() {
    // Compared first, so that the layers are reassigned just when the object's has changed.
    if (art->Layer() != Object().Layer()) MatchLayer::Assign(*art, Object().Layer());
    // The figure faces left by being mirrored, which its marks must not be.
    for (const auto& tip : ShowKillsTips) tip->flipX = Object().LocalScale().x < 0;
}
