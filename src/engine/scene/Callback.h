#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"

namespace engine {

/// A function with an owner: it never runs after the owner is destroyed. Calling an empty one does nothing.
///
///     Callback<int> a{this, &Shop::OnBought};
///     Callback<int> b{this, [this](int price) { gold -= price; }};
///
/// The function may leave out all the arguments. Two callbacks are equal when they call the same operation on the
/// same object; one made from a lambda equals only its own copies.
template <class... Args>
class Callback {
    template <class F, class... Bound>
    static constexpr bool kAccepts = std::is_invocable_v<F&, Bound..., Args...> || std::is_invocable_v<F&, Bound...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A free function or a lambda without captures needs no owner.
    template <class F>
        requires(std::is_empty_v<F> || std::is_pointer_v<F>) && kAccepts<F>
    Callback(F function) : target_(MakeTarget(function)) {
        if constexpr (std::is_pointer_v<F>) Identify(function);
    }

    template <class T, class F>
        requires(kAccepts<F> || kAccepts<F, T*>)
    Callback(const Ref<T>& owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            target_ = MakeTarget(function, owner.Get());
            Identify(function);
        } else {
            target_ = MakeTarget(std::move(function));
        }
        target_->owner = owner;
        target_->owned = true;
    }

    template <class T, class F>
        requires(kAccepts<F> || kAccepts<F, T*>)
    Callback(T* owner, F function) : Callback(Ref<T>(owner), std::move(function)) {}

    /// For a function whose captures are all values or handles, so that it is safe to call at any time.
    template <class F>
    static Callback Unowned(F function) {
        Callback callback;
        callback.target_ = MakeTarget(std::move(function));
        return callback;
    }

    /// True while calling it would run something.
    explicit operator bool() const { return target_ && (!target_->owned || target_->owner); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto target = target_; // The function may overwrite this callback.
        target->function(std::forward<Args>(args)...);
    }

    bool IsOwnedBy(const Trackable* owner) const { return target_ && target_->owner && target_->owner == owner; }

    bool operator==(const Callback& other) const {
        if (target_ == other.target_) return true;
        if (!target_ || !other.target_ || target_->operation == Operation{}) return false;
        return target_->operation == other.target_->operation && target_->owner == other.target_->owner;
    }

private:
    using Operation = std::array<std::byte, sizeof(void (Trackable::*)())>;

    struct Target {
        std::function<void(Args...)> function;
        Ref<const Trackable> owner;
        bool owned = false;
        Operation operation{};
    };

    template <class F, class... Bound>
    static std::shared_ptr<Target> MakeTarget(F function, Bound... bound) {
        auto target = std::make_shared<Target>();
        target->function = [function = std::move(function), bound...]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<F&, Bound..., Args...>) {
                std::invoke(function, bound..., std::forward<Args>(args)...);
            } else {
                std::invoke(function, bound...);
            }
        };
        return target;
    }

    template <class Pointer>
    void Identify(Pointer operation) {
        std::memcpy(target_->operation.data(), &operation, sizeof operation);
    }

    std::shared_ptr<Target> target_;
};

using Action = Callback<>;

} // namespace engine
