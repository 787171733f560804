#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

bool PathEndsWith(const SceneObject& object, std::string_view path) {
    if (object.Name() == path) return true;
    const size_t slash = path.rfind('/');
    if (slash == path.npos || object.Name() != path.substr(slash + 1)) return false;
    return object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash));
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
    Ref<SceneObject> found;
    if (path.empty()) return found;
    Root().Walk(search, [&](SceneObject& object) {
        if (PathEndsWith(object, path)) found = object;
        return !found;
    });
    return found;
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag, Search search) {
    const auto all = FindAllWithTag(tag, search);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag, Search search) {
    std::vector<Ref<SceneObject>> all;
    Root().Walk(search, [&](SceneObject& object) {
        if (object.Tag() == tag) all.emplace_back(object);
        return true;
    });
    return all;
}

void Scenes::Build(const std::function<void()>& build) {
    World::Current().Build(build);
}

} // namespace engine
