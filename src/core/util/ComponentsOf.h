#pragma once

#include <vector>

#include "core/Prelude.h"

/// Every `T` on the object itself, in the order they were added.
template <class T>
std::vector<Ref<T>> ComponentsOf(const SceneObject& object) {
    std::vector<Ref<T>> all;
    for (const auto& component : object.Components()) {
        if (T* match = dynamic_cast<T*>(component.get())) all.emplace_back(match);
    }
    return all;
}
