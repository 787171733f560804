#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

/// What a static value belongs to: the runtime, which outlives scenes, or the scene that is loaded.
enum class Lifetime { Runtime, Scene };

/// Keeps the first values of statics and puts them back when what they belong to ends: a scene's when the next scene
/// replaces it, and all of them when the runtime ends. So every runtime, and every scene, begins as the program did.
/// Declare one after the statics, as a static member of their class or beside their definition, so that it sees
/// them made:
///
///     static inline bool isMaster = false;
///     static inline int CreateGameMode = 0;
///     static inline const FirstValues firsts_{Lifetime::Runtime, isMaster, CreateGameMode};
///
/// In a template, where a static member is made only when used, declare it as a local static of the accessor.
/// A value that cannot be copied, such as a helper that owns a connection, is made anew instead. Values go back on the
/// main thread.
class [[maybe_unused]] FirstValues {
public:
    template <class... T>
    explicit FirstValues(Lifetime lifetime, T&... values) {
        (Keep(lifetime, values), ...);
    }

    /// For the engine, as a scene or the runtime ends. Values go back in the order in which they were kept.
    static void PutBack(Lifetime lifetime);

private:
    static void Add(Lifetime lifetime, std::function<void()> putBack);

    template <class T>
    static void Keep(Lifetime lifetime, T& value) {
        if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
            Add(lifetime, [&value, first = value] { value = first; });
        } else {
            static_assert(std::is_default_constructible_v<T>, "A value that cannot be copied must be made anew");
            Add(lifetime, [&value] {
                std::destroy_at(&value);
                std::construct_at(&value);
            });
        }
    }
};

} // namespace engine
