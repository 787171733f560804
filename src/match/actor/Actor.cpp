/*
 * Sets an actor up, dresses, scales and places it, and refreshes what the local player sees of it.
 * `Wear` and `ApplyStance` work from the stored looks, state and facing, so those fields are set
 * before the calls. Sight and speed are refreshed on the fixed step, depth and the name's
 * visibility after the frame's updates.
 */
#include "match/actor/Actor.h"

#include <algorithm>

#include "app/global/XGlobal.h"
#include "app/player/PlayerRecords.h"
#include "app/progress/LocalDB.h"
#include "core/util/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "match/actor/MatchLayers.h"
#include "match/camera/CameraControl.h"
#include "match/controller/GameController.h"
#include "match/figure/FigureLayout.h"
#include "match/map/MapOrder.h"
#include "match/map/SpawnPoint.h"
#include "match/pets/Pet.h"
#include "match/player/PlayerController.h"
#include "net/battle/SyncablePlayer.h"
#include "protocol/MatchRules.h"

using namespace engine;

namespace {

constexpr float kFigureScale = 1.1f;
constexpr float kBareNameHeight = 0.92f;
constexpr float kScopeRadius = 1.1f;
constexpr float kSpawnSeconds = 1.5f;
constexpr float kSightInterval = 0.2f;

} // namespace

Ref<Actor> Actor::Local() {
    return PlayerController::Instance ? PlayerController::Instance->actor : nullptr;
}

int64_t Actor::AccountId() const {
    return sync ? sync->id : 0;
}

// Set `sync` first, or the pet is built for account 0. The view gets the pet's renderer before
// `Wear` dresses the actor. The states are set before `hasLocalControl`, so a new actor announces
// no state change for its first Idle.
void Actor::Init(ActorType actorType, int color, bool hasControl) {
    colorIdx = color;
    petData = Instantiate(BuildPet, AccountId());
    view->petRender = petData->petRender;
    SetLiveState(ActorLiveState::Normal);
    SetState(ActorState::Idle);
    isDead = false;
    type = actorType;
    hasLocalControl = hasControl;
    ApplyStance();
    if (hasControl) {
        PlayerController::Instance->Init();
        TakeStoredLook();
    } else {
        // A trigger notices contact without blocking it, so other players are no obstacle.
        actorCollider->SetTrigger(true);
    }
    Object().SetTag("Player");
    Wear(Look());
}

void Actor::UpdateType(ActorType actorType) {
    type = actorType;
    Wear(Look());
    // Comes after the type, from which the name's colour is chosen.
    SetName(playerName);
    if (hasLocalControl) MsgFacade::SendMsg(MsgType::PlayerUpdateType);

    const bool seeks = type == ActorType::Searcher;
    view->scop->SetActive(seeks);
    if (seeks) view->ToDrawCircleSolide(view->scop->LocalPosition(), kScopeRadius);
    // Must follow `SetName`, which would make the name visible again.
    if (!seeks && LocalIs(ActorType::Searcher)) SetLabelColor(Color::Clear);
}

bool Actor::LocalIs(ActorType side) {
    const auto local = Local();
    return local && local->type == side;
}

void Actor::UpdateView(int color, bool hasControl, int skin, int hat, int pet) {
    colorIdx = color;
    skinIdx = skin;
    hatIdx = hat;
    petIdx = pet;
    if (hasControl) TakeStoredLook();
    Wear(Look());
}

// The colour goes into the store while the clothes come out of it, so `colorIdx` must be current
// before the call.
void Actor::TakeStoredLook() {
    LocalDB::UpdateColorIdx(colorIdx);
    const XGlobal& tables = *XGlobal::Instance;
    skinIdx = tables.GetSkinIdxByName(LocalDB::GetSelectEquip(EquipType::Skin));
    hatIdx = tables.GetHatIdxByName(LocalDB::GetSelectEquip(EquipType::Hat));
    petIdx = tables.GetPetIdxByName(LocalDB::GetSelectEquip(EquipType::Pet));
}

void Actor::Wear(const ActorLook& look) {
    view->UpdateView(look, !hasLocalControl);
    // Asked only after the view has changed, since the new look decides whether there is a hat.
    nameHeight = view->hatRender->GetSprite() ? kFigureNameHeight : kBareNameHeight;
    nameTxt->Object().SetLocalPosition({0, nameHeight});
}

void Actor::UpdateFacing(bool facingRight) {
    if (facingRight == faceRight) return;
    faceRight = facingRight;
    ApplyStance();
}

// The name is mirrored along with its parent, so that the two cancel out and the text reads
// forwards. Its size stays the same too: 1.1 * 1 as a figure, 1 * 1.1 in disguise.
void Actor::ApplyStance() {
    const bool morphed = curState == ActorState::Morph;
    const Vec2 mirror{faceRight ? 1 : -1, 1};
    const float scale = morphed ? 1 : kFigureScale;
    Object().SetLocalScale(mirror * scale);
    nameTxt->Object().SetLocalScale(mirror * (morphed ? kFigureScale : 1));
    ScaleCircles();

    // A figure's feet hang 0.3636 * 1.1 = 0.4 below the object, while a disguise stands on the
    // object's position itself.
    const Vec2 feet{0, morphed ? 0 : -kFeetDrop};
    lishtContent->SetLocalPosition(feet);
    if (actorCollider->Offset() != feet) actorCollider->SetOffset(feet);
}

// Divides the wanted reach by the radius at which the circle is drawn and by the parent's scale.
// For a reach of 4.4, a circle of radius 2 gets 4.4 / 2 / 1.1 = 2, and 2 * 2 * 1.1 is 4.4 again.
// It has to run after each change of `curSkill` or `curState`.
void Actor::ScaleCircles() {
    const float scale = curState == ActorState::Morph ? 1 : kFigureScale;
    const bool narrow = curSkill == ActorSkill::Explore;
    const float reach = narrow ? MatchRules::kNarrowSkillRange : MatchRules::kWideSkillRange;
    view->detection->SetLocalScale(reach / (narrow ? detectionZone_Explore : detectionZone_PowerExplore) / scale);
    view->scop->SetLocalScale(MatchRules::kCatchRange / kScopeRadius / scale);
}

// `isDead` must be up to date before the call, because it decides between the actors' layer and a
// ghost layer.
void Actor::SetVisible(bool state) {
    visableState = state;
    const int ghostLayer = hasLocalControl ? MatchLayer::kLocalGhost : MatchLayer::kGhost;
    const int shownLayer = isDead ? ghostLayer : MatchLayer::kActor;
    MatchLayer::Assign(Object(), state ? shownLayer : MatchLayer::kHidden);
    ShowPet(state);
}

void Actor::ShowPet(bool shown) {
    if (!petData) return;
    MatchLayer::Assign(petData->Object(), shown ? MatchLayer::kPet : MatchLayer::kHidden);
    // Hidden, it would meet what stands on the layers of the hidden.
    petData->collider->SetEnabled(shown);
}

void Actor::SpwanIn(bool ignoreAnimation) {
    if (!ignoreAnimation) {
        view->animator->SetTrigger("SpawnIn");
        view->SpwanIn();
    }
    if (!hasLocalControl) return;

    const auto spawns = GameController::Instance->lobbySpawnPoint;
    PlaceAt(spawns);
    PlayerController::Instance->SetCanMove(false);
    After(kSpawnSeconds, [] { PlayerController::Instance->SetCanMove(true); });
    // The mirroring of the spawn place gives the facing: a positive x scale means right. With no
    // place the facing stays.
    if (const auto place = spawns->AssignPositionTrans(Seat())) UpdateFacing(place->LocalScale().x > 0);
}

void Actor::StarBattle() {
    SetState(ActorState::Idle);
    if (hasLocalControl) PlaceAt(GameController::Instance->spawnPoint_RE);
}

// Seats count from 1. `RoomIndex` 0 is seat 1, and so is an actor without `sync` or its info.
int Actor::Seat() const {
    return (sync && sync->info ? sync->info->RoomIndex : 0) + 1;
}

void Actor::PlaceAt(const Ref<SpawnPoint>& spawns) {
    Object().SetPosition(spawns->AssignPosition(Seat()));
    if (hasLocalControl) CameraControl::Instance->JumpToTarget();
}

void Actor::SetRoom(Ref<Room> room) {
    curRoom = std::move(room);
    if (hasLocalControl) MsgFacade::SendMsg(MsgType::OnRoomChange);
}

void Actor::FixedUpdate() {
    if (!PlayerController::Instance) return;
    skipTimer += Time::Delta();
    // Rounding can leave ten steps of 0.02 just short of 0.2; the tolerance saves waiting for an
    // eleventh.
    if (skipTimer >= kSightInterval - Time::kTolerance) {
        skipTimer = 0;
        if (!hasLocalControl) TestSight();
    }
    if (XGlobal::gameState == GameState::InGame) ActorMoveSpeed();
}

void Actor::LateUpdate() {
    Object().SetZ(DepthAt(Feet().y));
    // A long name would reach through a thin wall into the view light.
    if (!hasLocalControl && PlayerController::Instance)
        nameTxt->SetEnabled(!PlayerController::Instance->IsInShadow(Feet()));
}

// Needs a local actor. A viewer who is dead or in a vent sees nobody, and a living player in a
// vent is not seen. Apart from that, a dead or failed target keeps its last result. `disToPlayer`
// changes only when the sight line itself is tested.
void Actor::TestSight() {
    const Actor& viewer = *Local();
    if (viewer.isDead || viewer.curState == ActorState::InVent || (!isDead && curState == ActorState::InVent)) {
        inPlayerView = false;
        return;
    }
    if (isDead || curliveState != ActorLiveState::Normal) return;

    disToPlayer = DistanceTo(viewer);
    inPlayerView = PlayerController::Instance->Sees(Feet(), disToPlayer);
}

// `NoOccupation` gets the default panel of its side: goose for an astronaut, duck for every other
// type. `None` is a different value and goes through the search like an occupation. The result is
// null when no panel matches.
std::shared_ptr<CampPanelData> Utils::GetPanelData(const Actor& actor) {
    const XGlobal& tables = *XGlobal::Instance;
    if (actor.OccupationType == EnumType::OccupationType::NoOccupation) {
        return actor.type == ActorType::Astronaut ? tables.DefaultGoosePanelData : tables.DefaultDuckPanelData;
    }
    const auto found = std::ranges::find(tables.CampPanelDatas, actor.OccupationType, &CampPanelData::Occupation);
    return found == tables.CampPanelDatas.end() ? nullptr : *found;
}
