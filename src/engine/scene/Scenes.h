#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Signal.h"
#include "engine/time/Future.h"

namespace engine {

/// Loading scenes by name, and looking things up in the loaded one. Look-ups go depth first.
namespace Scenes {

/// `build` makes the scene's objects. They are all built, then all woken, then all started.
void Register(std::string name, std::function<void()> build);
/// Replaces the scene at the end of this frame; of several requests the last holds. The result may be awaited.
Future<void> Load(std::string name);
const std::string& CurrentName();
/// Emitted with the scene's name once its objects have woken.
Signal<const std::string&>& OnLoaded();

/// The unnamed parent of all root objects.
SceneObject& Root();
/// By name, or by the last names of its path ("a/b").
Ref<SceneObject> Find(std::string_view path, Search search = Search::ActiveOnly);
std::vector<Ref<SceneObject>> FindAll(std::string_view path, Search search = Search::ActiveOnly);
Ref<SceneObject> FindWithTag(std::string_view tag, Search search = Search::ActiveOnly);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag, Search search = Search::ActiveOnly);

template <class T>
Ref<T> FindOfType(Search search = Search::ActiveOnly) {
    return Root().GetInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> FindAllOfType(Search search = Search::ActiveOnly) {
    return Root().GetAllInChildren<T>(search);
}

/// Runs `build` with waking held back, then wakes what it made.
void Build(const std::function<void()>& build);

} // namespace Scenes

/// Calls a prefab function in a running scene. Nothing it adds wakes until it has returned, so every `Awake` finds
/// its fields bound: `Instantiate(BuildRow, list)`.
template <class Prefab, class... Args>
auto Instantiate(Prefab&& prefab, Args&&... args) {
    using Result = std::invoke_result_t<Prefab, Args...>;
    if constexpr (std::is_void_v<Result>) {
        Scenes::Build([&] { std::invoke(prefab, std::forward<Args>(args)...); });
    } else {
        std::optional<Result> result;
        Scenes::Build([&] { result = std::invoke(prefab, std::forward<Args>(args)...); });
        return *std::move(result);
    }
}

} // namespace engine
