#pragma once

#include <array>
#include <string>

#include "core/screens/BaseUI.h"
#include "engine/scene/FirstValues.h"

class Actor;
class ActorAvatarView;
struct Ejection;

/// The ejection. As it opens, `Eject` decides and applies it; the popup shows who went and how many ducks are left.
class KickPlayer : public BasePopUp {
public:
    /// How one map throws a player out. Its parts move by themselves once they are shown.
    struct Backdrop {
        Ref<SceneObject> root;
        Ref<ActorAvatarView> player;
        Ref<SceneObject> sploosher; ///< What marks the end of the flight.
    };

    static inline int actorKey = 0; ///< Of the next entry in `GameController::voteOustGhostActor`.
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, actorKey};

    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void Hide() override;

    std::array<Backdrop, 2> backgrounds; ///< By `E_MapType`.
    Ref<Label> nameTxt, tip1;
    Ref<SceneObject> downTxtsContent;
    Ref<Label> leftTxt, numTxt, tip2;

private:
    void ShowBackdrop(const Ref<Actor>& ejected);
    void Announce(const Ejection& outcome);
    void ShowDucksLeft(int ducks);
};

Ref<KickPlayer> BuildKickPlayer(Node parent);
