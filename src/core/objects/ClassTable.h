#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "core/objects/GAObject.h"

/// The classes that may be made from their full name, such as "Timer" or "Base.ObjectPoolMgr".
namespace ClassTable {

struct Entry {
    /// A `shared_ptr` to a new object.
    Payload (*make)() = nullptr;
    /// Set only for subclasses of `GAObject`.
    GAObjectPtr (*makeGAObject)() = nullptr;
};

template <class T>
Entry EntryFor() {
    if constexpr (!std::derived_from<T, GAObject>) {
        return {[] { return Payload(std::make_shared<T>()); }};
    } else if constexpr (std::same_as<T, GAObject>) {
        return {[] { return Payload(GAObject::New<T>()); }};
    } else {
        return {[] { return Payload(GAObject::New<T>()); }, [] { return GAObjectPtr(GAObject::New<T>()); }};
    }
}

/// Logs an error and gives none for a name that is not listed.
const Entry* Find(std::string_view fullName);

} // namespace ClassTable
