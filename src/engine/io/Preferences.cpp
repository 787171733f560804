/*
 * Typed access to the current runtime's preference store. Reads go through one template that picks
 * the variant's alternative by type, and writes wrap the value in the same types, so a key reads
 * back only as the type that it was set with.
 */
#include "engine/io/Preferences.h"

#include "engine/Runtime.h"
#include "engine/io/PreferenceStore.h"

namespace engine {
namespace {

PreferenceStore& Store() {
    return Runtime::Current().Stored();
}

template <class T>
T Get(std::string_view key, T fallback) {
    // `get_if` gives null for a null pointer as well as for another type, so an absent key needs
    // no check of its own.
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : fallback;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The store holds `std::string`, and `T` is deduced from the fallback, hence the conversion.
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    Store().Erase(key);
}

void Preferences::Save() {
    Store().Flush();
}

} // namespace engine
