#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "match/figure/FigureArt.h"
#include "protocol/MatchEnums.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
} // namespace engine

class FigureRig;
struct HatData;
struct PetData;
struct SkinData;

/// A player's figure in the world: its clothes, the marks that others have put on it, and its skill circles.
/// Everything it draws follows its object onto another layer.
class ActorView : public Component {
public:
    enum class TipsType { None = -1, NoKill, Kill, Dove };

    /// With `useHiden`, which is for everyone but the local player, it is drawn only where the view light reaches.
    void UpdateView(const ActorLook& look, bool useHiden);
    void SetSkin(const std::shared_ptr<const SkinData>& skin);
    void SetHat(const std::shared_ptr<const HatData>& hat);
    void SetPet(const std::shared_ptr<const PetData>& pet);
    void SetColor(int idx);
    void SetSpecies(Species species);
    /// Stands a prop at the object's position in place of the figure. None brings the figure back.
    void SetMorph(engine::SpritePtr prop);
    void SetVisible(bool visible);
    /// Fades the hat in after a spawn.
    void SpwanIn();

    void InitShowTips();
    /// The Detective's reveal. Answers the mark shown.
    TipsType SetShowKill(EnumType::OccupationType occupation, int kills);
    void SetDoveKill();
    /// Hides all marks and forgets the Dove's.
    void ClearKillTips();

    /// A radius of 0 erases it.
    void DrawCircle(float radius, Color color);
    /// Shapes the seeker's scope, which is shown by activating `scop`.
    void ToDrawCircleSolide(Vec2 center, float radius);
    void CreateMesh(std::vector<Vec2> vertices);
    static Ref<engine::LineRenderer> GetLineRenderer(SceneObject& object);

    Ref<SceneObject> art; ///< Holds all that is drawn.
    Ref<FigureRig> rig;
    Ref<Animator> animator; ///< See `FigureRig::Controller`.
    /// Plays nothing, since the skin moves with the torso. Deactivating its object takes the skin off.
    Ref<Animator> skinAnimator;
    Ref<SpriteRenderer> bodyRender, feetRender, skinRender, EyeRender, FaceRender, hatRender, shadowRender;
    Ref<SpriteRenderer> defaulRender; ///< Shows the prop of a morph.
    Ref<SpriteRenderer> petRender;    ///< Optional: one from `BuildPetFigure`, to be dressed and hidden with its owner.
    std::array<Ref<SpriteRenderer>, 3> ShowKillsTips;
    Ref<SceneObject> scop, detection;
    Ref<engine::MeshRenderer> meshFilter;
    Ref<engine::LineRenderer> lineRenderer;
    bool useHiden = false;

private:
    void LateUpdate() override;
    void ShowTip(TipsType tip);
    void HideTips();
    void FadeHatIn();

    int colorIdx_ = 0;
    TipsType detectiveTip_ = TipsType::None;
    bool doveMarked_ = false;
};
