/*
 * Keeps one actor's position and status in step with the network, in one of two directions. For
 * the local player Update counts the time and SendWhenDue sends a sample if something has changed.
 * For a remote player SyncNewStstus sets the state at once and stores the position as a goal,
 * towards which Glide moves the actor frame by frame.
 */
#include "net/battle/SyncablePlayer.h"

#include "app/player/PlayerDataManager.h"
#include "engine/time/Time.h"
#include "match/actor/Actor.h"
#include "net/session/BattleServerHelper.h"
#include "protocol/WorldEdge.h"

using namespace engine;

namespace {

constexpr float kSendInterval = 0.095f;
// Compared with a squared distance, so the least move is about 0.032 units.
constexpr float kLeastMoveSquared = 0.001f;
/// From further away a player jumps.
constexpr float kLongestGlide = 10;
/// Below this the glide ends, so that nobody creeps.
constexpr float kRestingSpeed = 0.5f;

} // namespace

void SyncablePlayer::Awake() {
    actor = Object().Get<Actor>();
}

void SyncablePlayer::Update() {
    if (HasLocalControl) {
        mSendTime += Time::RealDelta();
    } else if (!info || !info->isBot) {
        // Bots are not moved here; a player without info counts as human.
        Glide();
    }
}

void SyncablePlayer::SendWhenDue() {
    if (!IsRunning() || mSendTime < kSendInterval) return;
    // Restarts even if nothing turns out to need sending. At 60 frames a second the interval is
    // reached on the sixth frame, so about ten samples a second are considered.
    mSendTime = 0;
    SendNewPlayerStatus();
}

uint8_t SyncablePlayer::GenBitsMask() {
    // Reads the local actor, not this sync's own, so the mask is right only for the local player.
    const auto local = Actor::Local();
    if (!local) return 0;
    int bits = 0;
    if (local->faceRight) bits |= StatusBit::kFaceRight;
    if (local->curState == ActorState::Move) bits |= StatusBit::kMoving;
    if (local->curState == ActorState::InVent) bits |= StatusBit::kInVent;
    if (local->curliveState == ActorLiveState::Dead) bits |= StatusBit::kDead;
    if (local->curliveState == ActorLiveState::Fail) bits |= StatusBit::kFail;
    return static_cast<uint8_t>(bits);
}

void SyncablePlayer::ParseBitsMask(Snapshot& snapshot, int bits) {
    snapshot.faceRight = bits & StatusBit::kFaceRight;
    snapshot.isMoving = bits & StatusBit::kMoving;
    snapshot.inVent = bits & StatusBit::kInVent;
    snapshot.isDead = bits & StatusBit::kDead;
    snapshot.isFail = bits & StatusBit::kFail;
}

void SyncablePlayer::SendNewPlayerStatus() {
    if (!actor) return;
    const Vec2 position = Object().Position();
    const int bits = GenBitsMask();
    // `lastPos` changes only on sending, so small steps add up: after 0.02 units nothing goes out
    // (0.0004), after 0.04 the sample does (0.0016). A changed bit is sent even when standing
    // still.
    if (glm::dot(position - lastPos, position - lastPos) < kLeastMoveSquared && bits == lastBits) return;
    lastPos = position;
    lastBits = bits;
    BattleServerHelper::ins.SendPlayerStatus(PlayerDataManager::ins->roleData.AccountID, {position, 0}, bits);
}

void SyncablePlayer::SyncNewStstus(Vec2 position, int bits) {
    // A position outside the world drops the whole sample, its status bits included.
    if (HasLocalControl || !actor || !InWorld(position)) return;
    if (glm::distance(position, Object().Position()) > kLongestGlide) Object().SetPosition(position);
    mPositionEnd = position;

    ParseBitsMask(snapshot, bits);
    const ActorState still = snapshot.inVent ? ActorState::InVent : ActorState::Idle;
    const ActorLiveState notDead = snapshot.isFail ? ActorLiveState::Fail : ActorLiveState::Normal;
    actor->UpdateFacing(snapshot.faceRight);
    // Moving wins over being in a vent, and below, dead wins over failed.
    actor->SetState(snapshot.isMoving ? ActorState::Move : still);
    actor->SetLiveState(snapshot.isDead ? ActorLiveState::Dead : notDead);
}

void SyncablePlayer::Glide() {
    const float delta = Time::Delta();
    // There is no goal before the first sample, and a zero delta would divide by zero below.
    if (!mPositionEnd || delta <= 0) return;
    const Vec2 from = Object().Position();
    const Vec2 to = Lerp(from, *mPositionEnd, delta * PositionLerpSpeed * 2);
    speed = (to - from) / delta;
    // Each step covers a share of the remaining way, so the speed falls as the goal nears. The
    // actor therefore stops slightly short of it.
    if (glm::length(speed) > kRestingSpeed) Object().SetPosition(to);
}

void SyncablePlayer::Report() {
    actor->isReporter = true;
}

void SyncablePlayer::Vote(int vote_id) {
    actor->voteId = vote_id;
}
