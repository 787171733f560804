/*
 * Drives the components' hooks round by round, queues destruction and replaces scenes. Components
 * enter through Enlist, get Start once in RunStarts and then take part in the update rounds. Lists
 * that hooks may add to are swapped out before they are walked, so additions land in a fresh list.
 * Destroyed things rest in the graveyard until RunDestruction has swept the running list.
 */
#include "engine/scene/World.h"

#include "engine/Runtime.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/scene/FirstValues.h"

namespace engine {

World& World::Current() {
    return Runtime::Current().Objects();
}

World::World() : root_(new SceneObject) {}

void World::RunStarts() {
    while (!unstarted_.empty()) {
        for (const auto& component : std::exchange(unstarted_, {})) {
            // Setting started_ here keeps a component that was enlisted twice from starting twice.
            // One that is not running is dropped with started_ still false, so a later Enlist
            // lists it again.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            component->RunHook("Start", &Component::Start);
        }
    }
}

void World::RunRound(const char* name, Component::FrameHook flag, void (Component::*hook)()) {
    // The count is fixed up front, so components that hooks add wait for the next round. Indexing
    // survives the vector growing meanwhile, which iterators would not.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        Component& component = *running_[i];
        if ((component.frameHooks_ & flag) && component.running_ && component.started_) component.RunHook(name, hook);
    }
}

void World::RunDestruction() {
    while (!destructions_.empty()) {
        for (const Action& destroy : std::exchange(destructions_, {})) destroy();
    }
    EmptyGraveyard();
}

void World::EmptyGraveyard() {
    std::erase_if(running_, [](Component* component) {
        // Clearing listed_ along with the removal lets Enlist add the component again if it
        // resumes. The sweep must precede emptying the graveyard, or running_ would keep pointers
        // to freed components.
        component->listed_ = component->running_ && component->frameHooks_ != 0;
        return !component->listed_;
    });
    std::exchange(graveyard_, {});
}

Future<void> World::RequestScene(std::string name) {
    if (!scenes_.contains(name)) throw std::invalid_argument("There is no scene named " + name);
    requestedScene_ = std::move(name);
    return sceneReady_.GetFuture();
}

bool World::RunSceneLoad() {
    if (!requestedScene_) return false;
    // The request and its promise are taken before any hook runs. A load asked for during this one
    // therefore gets a new promise and waits for the next call.
    const std::string name = *std::exchange(requestedScene_, std::nullopt);
    const Promise<void> ready = std::exchange(sceneReady_, {});

    auto leaving = root_->Children();
    std::erase_if(leaving, [](const auto& object) { return object->kept_; });
    SceneObject::DestroyTogether(leaving);
    RunDestruction();
    FirstValues::PutBack(Lifetime::Scene);

    sceneName_ = name;
    Guard("a scene's build", [&] { Build(scenes_.at(name)); });
    Guard("a scene's listener", [&] { sceneLoaded.Emit(name); });
    RunStarts();
    ready.Resolve();
    return true;
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth_;
    std::exception_ptr error;
    try {
        build();
    } catch (...) {
        error = std::current_exception();
    }
    // Only the outermost build wakes anything, so nested builds wait for it. An exception is held
    // until then, so that whatever was made before it still wakes.
    if (--buildDepth_ == 0) {
        for (const auto& component : std::exchange(unwoken_, {})) {
            if (component) component->Reconcile();
        }
    }
    if (error) std::rethrow_exception(error);
}

bool World::DeferWaking(Component& component) {
    if (buildDepth_ > 0) unwoken_.emplace_back(component);
    return buildDepth_ > 0;
}

void World::Enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    if (!std::exchange(component.listed_, true)) running_.push_back(&component);
}

std::vector<Ref<Component>> World::ActiveComponents() const {
    return root_->GetAllInChildren<Component>();
}

void World::NotifyPause(bool paused) {
    for (const auto& component : ActiveComponents()) {
        if (component) Guard("OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
}

void World::Shutdown() {
    for (const auto& component : ActiveComponents()) {
        if (component) component->RunHook("OnApplicationQuit", &Component::OnApplicationQuit);
    }
    // Whatever the last hooks create never wakes, so it has no hooks to run in turn.
    ++buildDepth_;
    // The second pass takes what the OnDestroy hooks of the first one created under the root.
    SceneObject::DestroyTogether(root_->Children());
    SceneObject::DestroyTogether(root_->Children());
    RunDestruction();
}

} // namespace engine
