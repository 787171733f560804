#pragma once

#include "core/Prelude.h"

class Actor;
class ActorAvatarView;

/// One player's row on the meeting screen.
struct DiscussItem {
    /// Fills it for a new meeting, with what the local player knows of `player`.
    void Seat(Ref<Actor> player);
    bool IsOut() const;
    /// Its player has died or left.
    void StrikeOut() const;
    bool IsMuted() const;
    /// Only for this client's ears.
    void ToggleMute() const;

    Ref<Actor> actor;
    Ref<SceneObject> root;
    Ref<Button> bgBtn;
    Ref<ActorAvatarView> headImg;
    Ref<Label> nameTxt;
    Ref<SceneObject> votedImg, killedImg, reportedImg;
    Ref<SceneObject> beVotedContent;     ///< Holds the marks of those who voted for this player.
    Ref<SceneObject> voteComfirmContent; ///< Where the confirm pair goes.
    Ref<SceneObject> voice;              ///< Shown while the player speaks.
    Ref<SceneObject> muteBtn, muteImg;
    Ref<SceneObject> reportBtn;
};
