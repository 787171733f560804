#pragma once

#include <map>

#include "engine/physics/Collider.h"

namespace engine {

/// Remembers which collider touches which, and tells their `ContactListener`s what changed. Each side of a touch is
/// an entry of its own, so a side that never heard the entry hears no exit.
class Touches {
public:
    struct Key {
        int self;
        int other;
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Ref<Collider> self;
        Ref<Collider> other;
        /// The object of `self`'s body, if that is another.
        Ref<SceneObject> carrier;
    };
    using Set = std::map<Key, Touch>;

    /// Tells the exits, then the entries and stays.
    void Update(Set present);
    /// Ends all the touches of a collider that is leaving the world.
    void Drop(int collider);

private:
    using Hook = void (ContactListener::*)(Collider&);

    void End(const Key& key);
    void Tell(const Key& key, const Touch& touch, Hook hook);

    Set known_;
    Set untold_;
};

} // namespace engine
