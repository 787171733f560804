/*
 * Holds the parts of Payload that need no template: finding a held component and naming types for
 * BadPayload.
 */
#include "core/bus/Payload.h"

#include <fmt/core.h>

#include "engine/scene/ErrorBoundary.h"

std::string BadPayload::Describe(const std::type_info& type) {
    if (type == typeid(void)) return "nothing";
    if (type == typeid(std::string)) return "std::string";
    return engine::TypeName(type);
}

BadPayload::BadPayload(const std::type_info& held, const std::type_info& wanted)
    : logic_error(fmt::format("A payload that holds {} was read as {}", Describe(held), Describe(wanted))) {}

Payload::Handle Payload::Target() const {
    // The pointer form of any_cast yields null for another type or no value, where the reference
    // form would throw.
    const Handle* handle = std::any_cast<Handle>(&value_);
    return handle ? *handle : nullptr;
}

bool Payload::IsEmptyOrGone() const {
    // A handle can outlive its component, so the value is present while its target is null.
    return IsEmpty() || (value_.type() == typeid(Handle) && !Target());
}

const std::type_info& Payload::HeldType() const {
    // Without a living target this is the stored type, which for an empty std::any is void and is
    // described as "nothing".
    const engine::Trackable* target = Target().Get();
    return target ? typeid(*target) : value_.type();
}
