/*
 * Gives game code free functions for registering, loading and searching scenes, all of them
 * working on the current World. Every search by path or tag walks the tree from the root through
 * Select, and the single-result forms take the first hit of the full list.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

// Compares from the last name upwards. For an object at "x/a/b", the path "a/b" matches "b" here
// and then "a" on the parent. A path with more names than the object has ancestors fails when
// Parent comes back empty.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    if (object.Name() == path) return true;
    const size_t slash = path.rfind('/');
    if (slash == path.npos || object.Name() != path.substr(slash + 1)) return false;
    return object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash));
}

std::vector<Ref<SceneObject>> Select(Search search, const std::function<bool(const SceneObject&)>& matches) {
    std::vector<Ref<SceneObject>> all;
    SceneObject& root = Scenes::Root();
    root.Walk(search, [&](SceneObject& object) {
        // The root is left out because it stands for no object of the scene. Answering true keeps
        // the walk going, so all matches are gathered.
        if (&object != &root && matches(object)) all.emplace_back(object);
        return true;
    });
    return all;
}

Ref<SceneObject> First(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

} // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    World::Current().AddScene(std::move(name), std::move(build));
}

Future<void> Scenes::Load(std::string name) {
    return World::Current().RequestScene(std::move(name));
}

const std::string& Scenes::CurrentName() {
    return World::Current().SceneName();
}

Signal<const std::string&>& Scenes::OnLoaded() {
    return World::Current().sceneLoaded;
}

SceneObject& Scenes::Root() {
    return World::Current().Root();
}

Ref<SceneObject> Scenes::Find(std::string_view path, Search search) {
    return First(FindAll(path, search));
}

std::vector<Ref<SceneObject>> Scenes::FindAll(std::string_view path, Search search) {
    return Select(search, [&](const SceneObject& object) { return PathEndsWith(object, path); });
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag, Search search) {
    return First(FindAllWithTag(tag, search));
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag, Search search) {
    return Select(search, [&](const SceneObject& object) { return object.Tag() == tag; });
}

void Scenes::Build(const std::function<void()>& build) {
    World::Current().Build(build);
}

} // namespace engine
