#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/Prelude.h"

class Actor;
struct UserInfo;

/// The network side of an actor. The local player's sends position samples; another's applies them and glides.
class SyncablePlayer : public Component {
public:
    /// The `StatusBit`s of a sample.
    struct Snapshot {
        bool faceRight = false, isMoving = false, inVent = false, isDead = false, isFail = false;
    };

    static constexpr float PositionLerpSpeed = 6;

    static uint8_t GenBitsMask();
    static void ParseBitsMask(Snapshot& snapshot, int bits);
    /// Only when the position or the status has changed.
    void SendNewPlayerStatus();
    /// After the frame's updates: sends once the interval has passed. `BattleServer` calls it for the local player.
    void SendWhenDue();
    void SyncNewStstus(Vec2 position, int bits);
    void Report();
    void Vote(int vote_id);

    Ref<Actor> actor;
    int32_t id = 0;                 ///< The account id.
    std::shared_ptr<UserInfo> info; ///< Null when the room holds no record of the player.
    bool HasLocalControl = false;
    Snapshot snapshot;
    Vec2 speed{}; ///< Of the glide, in the last frame.

private:
    void Awake() override;
    void Update() override;
    void Glide();

    float mSendTime = 0;
    Vec2 lastPos{};
    int lastBits = 0;
    std::optional<Vec2> mPositionEnd; ///< None until the first sample.
};
