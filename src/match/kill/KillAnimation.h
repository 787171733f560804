#pragma once

#include "core/Prelude.h"

class Actor;
class ActorAvatarView;
struct KillPose;

/// The cut-scene that a victim sees: one of the slapstick acts of `KillActs.h`, played by its killer and itself.
class KillAnimation : public Component {
public:
    static inline Ref<KillAnimation> instance;

    /// `type` is 0 to 2.
    void PlayKillAnimation(Ref<Actor> killer, Ref<Actor> victim, int type);
    /// For the animator on `content`.
    void ShowPose(const KillPose& pose);

    Ref<SceneObject> content;
    Ref<SceneObject> stage; ///< Holds the players and props, with its origin on the floor between them.
    Ref<ActorAvatarView> killerView, deadView, ghostView;
    Ref<Image> weaponRender, deadRender, burstRender;
    Ref<SceneObject> rigging, feathers;

private:
    void Awake() override { instance = this; }
    void Finish() { content->SetActive(false); }
};

Ref<KillAnimation> BuildKillAnimation(Node parent);
