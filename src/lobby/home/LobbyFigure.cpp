/*
 * Keeps the lobby figure's clothes in step with the saved choices, and answers a click with a
 * sound and a springy squash. `Dress` looks the choices up on enabling and at every update, but
 * touches the avatar only when an index has changed.
 */
#include "lobby/home/LobbyFigure.h"

#include "app/global/XGlobal.h"
#include "app/progress/LocalDB.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "match/figure/ActorAvatarView.h"

using namespace engine;

namespace {

constexpr Vec2 kSquashed{1.12f, 0.84f};
constexpr float kSpringSeconds = 0.35f;

} // namespace

void LobbyFigure::Honk() {
    Audio::Play("figure/honk");
    // A spring still running from an earlier click would otherwise fight the new scale.
    Tween::KillAll(Object());
    Object().SetLocalScale(kSquashed);
    Tween::Scale(Object(), 1, kSpringSeconds).Ease(Ease::OutBack);
}

void LobbyFigure::Dress() {
    const XGlobal& tables = *XGlobal::Instance;
    const ActorLook look{.colorIdx = LocalDB::GetColorIdx(),
                         .skinIdx = tables.GetSkinIdxByName(LocalDB::GetSelectEquip(EquipType::Skin)),
                         .hatIdx = tables.GetHatIdxByName(LocalDB::GetSelectEquip(EquipType::Hat)),
                         .petIdx = tables.GetPetIdxByName(LocalDB::GetSelectEquip(EquipType::Pet))};
    const std::array worn{look.colorIdx, look.skinIdx, look.hatIdx, look.petIdx};
    // `worn_` starts with a colour of -1, so a first colour of 0 or more counts as a change and
    // dresses the bird.
    if (std::exchange(worn_, worn) != worn) avatar->UpdateView(look);
}
