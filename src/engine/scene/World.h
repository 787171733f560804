#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/time/Future.h"

namespace engine {

/// Owns the tree of objects, runs their hooks and swaps scenes. The game uses it through `Scenes`.
class World {
public:
    static World& Current();

    World();

    /// The unnamed parent of all root objects.
    SceneObject& Root() const { return *root_; }

    // A frame's rounds.
    void RunStarts();
    void RunFixedUpdates() { RunRound("FixedUpdate", Component::kFixedUpdate, &Component::FixedUpdate); }
    void RunUpdates() { RunRound("Update", Component::kUpdate, &Component::Update); }
    void RunLateUpdates() { RunRound("LateUpdate", Component::kLateUpdate, &Component::LateUpdate); }
    void RunDestruction();
    /// False when none was asked for.
    bool RunSceneLoad();

    void NotifyPause(bool paused);
    /// Runs the quit hooks, then destroys everything.
    void Shutdown();

    // Scenes.
    void AddScene(std::string name, std::function<void()> build) { scenes_[std::move(name)] = std::move(build); }
    Future<void> RequestScene(std::string name);
    const std::string& SceneName() const { return sceneName_; }
    Signal<const std::string&> sceneLoaded;

    /// Runs `build` with waking held back, then wakes what it made, in the order it was made.
    void Build(const std::function<void()>& build);

    // For objects and components.
    bool DeferWaking(Component& component);
    void Enlist(Component& component);
    void AtEndOfFrame(Action destruction) { destructions_.push_back(std::move(destruction)); }
    /// Keeps a destroyed thing's memory until the frame ends, since its own code may still be on the stack.
    void Bury(std::unique_ptr<Trackable> destroyed) { graveyard_.push_back(std::move(destroyed)); }

private:
    void RunRound(const char* name, Component::FrameHook flag, void (Component::*hook)());
    std::vector<Ref<Component>> ActiveComponents() const;
    void EmptyGraveyard();

    std::unique_ptr<SceneObject> root_;
    std::vector<Component*> running_; // Swept before the graveyard is emptied.
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> unwoken_;
    std::vector<Action> destructions_;
    std::vector<std::unique_ptr<Trackable>> graveyard_;
    int buildDepth_ = 0;

    std::map<std::string, std::function<void()>> scenes_;
    std::string sceneName_;
    std::optional<std::string> requestedScene_;
    Promise<void> sceneReady_;
};

} // namespace engine
