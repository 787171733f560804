/*
 * Compares the touches found after a step with those known before, and calls the enter, stay and
 * exit hooks of the listeners. `known_` holds touches whose entry has been started, `untold_` what
 * is left of the current update; an entry moves from the second to the first just before its hooks
 * run.
 */
#include "engine/physics/Touches.h"

#include "engine/scene/ErrorBoundary.h"

namespace engine {
namespace {

std::vector<Ref<Component>> ListenersOf(const Touches::Touch& touch) {
    std::vector<Ref<Component>> listeners;
    if (!touch.self) return listeners;
    for (const Ref<SceneObject>& object : {Ref(touch.self->Object()), touch.carrier}) {
        if (!object) continue;
        for (const auto& component : object->Components()) {
            if (dynamic_cast<ContactListener*>(component.get())) listeners.emplace_back(*component);
        }
    }
    return listeners;
}

// Copies the keys, so that the caller can loop over them while hooks change the set.
template <class Predicate>
std::vector<Touches::Key> KeysWhere(const Touches::Set& touches, Predicate predicate) {
    std::vector<Touches::Key> keys;
    for (const auto& [key, touch] : touches) {
        if (predicate(key)) keys.push_back(key);
    }
    return keys;
}

} // namespace

// Any listener may switch colliders off, and `Drop` then changes both sets under these loops.
void Touches::Update(Set present) {
    untold_ = std::move(present);
    // With (1, 2) known and only (1, 3) present, (1, 2) exits here before (1, 3) enters below.
    for (const Key& key : KeysWhere(known_, [&](const Key& each) { return !untold_.contains(each); })) End(key);

    while (!untold_.empty()) {
        const auto next = untold_.extract(untold_.begin());
        const auto& [key, touch] = std::tie(next.key(), next.mapped());
        // True only for a new key. A known one still takes the fresh `Touch`, but only triggers
        // hear of staying.
        if (known_.insert_or_assign(key, touch).second) {
            Tell(key, touch, key.trigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter);
        } else if (key.trigger) {
            Tell(key, touch, &ContactListener::OnTriggerStay);
        }
    }
}

void Touches::Drop(int collider) {
    const auto involved = [collider](const Key& key) { return key.self == collider || key.other == collider; };
    // These go without a call, since their news for this update was not told; known touches get
    // their exit.
    std::erase_if(untold_, [&](const auto& entry) { return involved(entry.first); });
    for (const Key& key : KeysWhere(known_, involved)) End(key);
}

void Touches::End(const Key& key) {
    // Taken out before the hooks run, so a nested `Drop` finds nothing and the exit is not told
    // twice.
    const auto ended = known_.extract(key);
    if (!ended) return;
    Tell(key, ended.mapped(), key.trigger ? &ContactListener::OnTriggerExit : &ContactListener::OnCollisionExit);
}

void Touches::Tell(const Key& key, const Touch& touch, Hook hook) {
    const bool wasKnown = known_.contains(key);
    for (const Ref<Component>& component : ListenersOf(touch)) {
        // An earlier listener may have destroyed the other collider or ended this very touch, and
        // then the rest are not told.
        if (!touch.other || known_.contains(key) != wasKnown) return;
        ContactListener* listener = component.As<ContactListener>().Get();
        if (listener) Guard("a contact", [&] { (listener->*hook)(*touch.other); }, &typeid(*listener));
    }
}

} // namespace engine
