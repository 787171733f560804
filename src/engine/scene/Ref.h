#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Something that a `Ref` can point to and that can own callbacks. Objects and components are trackable, and a plain
/// class can be too; its handles then expire when it is destructed.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { Expire(); }

protected:
    void Expire() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle. It tests false once its target is destroyed, and using an empty one throws.
/// `T` may be incomplete, or an interface that the trackable target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::derived_from<U, Trackable> && std::convertible_to<U*, T*>
    Ref(U* target) : target_(target), alive_(target ? static_cast<const Trackable*>(target)->alive_ : nullptr) {}

    template <class U>
        requires std::derived_from<U, Trackable> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Get()), alive_(other.alive_) {}

    /// The target or null. The pointer must not be kept.
    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.target_ = dynamic_cast<U*>(Get());
        if (result.target_) result.alive_ = alive_;
        return result;
    }

    /// All empty handles are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Trackable> T>
Ref(T&) -> Ref<T>;

} // namespace engine
