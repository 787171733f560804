#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/scene/Ref.h"

/// Thrown when a `Payload` is read as something that it does not hold.
class BadPayload : public std::logic_error {
public:
    BadPayload(const std::type_info& held, const std::type_info& wanted);
    explicit BadPayload(const std::string& message) : logic_error(message) {}

    /// "nothing" for `void`, "std::string", or the type's own name.
    static std::string Describe(const std::type_info& type);
};

/// One value of any type, or none: the body of a message, or the data that a screen is shown with.
///
///     MsgFacade::SendMsg(MsgType::ActorDie, this);        const auto victim = body.As<Ref<Actor>>();
///     MsgFacade::SendMsg(MsgType::ShowTip, "Too far");    const auto text = body.As<std::string>();
///
/// A value keeps its exact type: an `int` is no `float`, and a `shared_ptr` to a derived class none to its base.
/// Every kind of text is held as a `std::string`. A component is held by handle and reads as any class that it is.
class Payload {
    using Handle = engine::Ref<engine::Trackable>;

    template <class T>
    static constexpr bool kIsRef = false;
    template <class T>
    static constexpr bool kIsRef<engine::Ref<T>> = true;
    template <class T>
    static constexpr bool kIsShared = false;
    template <class T>
    static constexpr bool kIsShared<std::shared_ptr<T>> = true;

public:
    Payload() = default;
    Payload(std::nullptr_t) {}

    template <class T>
        requires(!std::same_as<T, Payload>)
    Payload(T value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            value_ = std::string(std::move(value));
        } else if constexpr (kIsRef<T> || std::is_pointer_v<T>) {
            static_assert(std::convertible_to<T, Handle>, "Only a component travels by pointer; include its header");
            if (value) value_ = Handle(value);
        } else if constexpr (kIsShared<T>) {
            if (value) value_ = std::move(value);
        } else {
            value_ = std::move(value);
        }
    }

    /// True also when it was made from an empty `Ref` or `shared_ptr`.
    bool IsEmpty() const { return !value_.has_value(); }

    template <class T>
    bool Is() const {
        if constexpr (kIsRef<T>) {
            return static_cast<bool>(Narrow<T>());
        } else {
            return value_.type() == typeid(T);
        }
    }

    /// Throws `BadPayload` unless it `Is<T>()`. But where `T` is a `Ref` or a `shared_ptr`, an empty payload, or one
    /// whose component has been destroyed, reads as an empty `T`.
    template <class T>
    T As() const {
        if constexpr (kIsRef<T>) {
            if (T target = Narrow<T>(); target || IsEmptyOrGone()) return target;
        } else {
            if (const T* value = std::any_cast<T>(&value_)) return *value;
            if constexpr (kIsShared<T>) {
                if (IsEmpty()) return nullptr;
            }
        }
        throw BadPayload(HeldType(), typeid(T));
    }

    /// `fallback` when it is empty, otherwise `As<T>()`.
    template <class T>
    T Or(T fallback) const {
        return IsEmpty() ? std::move(fallback) : As<T>();
    }

private:
    template <class T>
    T Narrow() const {
        return Target().template As<std::remove_pointer_t<decltype(T().Get())>>();
    }

    /// Empty unless a living component is held.
    Handle Target() const;
    bool IsEmptyOrGone() const;
    const std::type_info& HeldType() const;

    std::any value_;
};
