#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/bus/Payload.h"

/// A flat table of texts that converts to and from the pair text of `Json`.
class HashTableBase {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static HashTableBase Create() { return {}; }
    static HashTableBase CreateWithJson(std::string_view json);

    /// Empty when the key is absent.
    std::string Get(std::string_view key) const;
    std::string operator[](std::string_view key) const { return Get(key); }
    /// 0 when the key is absent or its text is no such number.
    int GetInt(std::string_view key) const;
    int64_t GetLong(std::string_view key) const;
    uint64_t GetUlong(std::string_view key) const;
    float GetFloat(std::string_view key) const;

    void Set(std::string_view key, std::string_view value) { kv_[std::string(key)] = value; }
    int Count() const { return static_cast<int>(kv_.size()); }
    const Table& GetHashtable() const { return kv_; }
    std::string ToJson() const;

private:
    Table kv_;
};

/// A table of values of any kind, mostly `T`s. It has no text form.
template <class T>
class HashTable {
public:
    using Table = std::map<std::string, Payload, std::less<>>;

    static HashTable Create() { return {}; }
    static std::optional<HashTable> CreateWithJson(std::string_view) { return std::nullopt; }

    /// Empty when the key is absent.
    Payload Get(std::string_view key) const {
        const auto found = kv_.find(key);
        return found == kv_.end() ? Payload() : found->second;
    }
    Payload operator[](std::string_view key) const { return Get(key); }

    /// None when the key is absent or empty. Throws when it holds another type.
    template <class Value = T>
    std::optional<Value> GetAs(std::string_view key) const {
        const Payload value = Get(key);
        if (value.IsEmpty()) return std::nullopt;
        return value.As<Value>();
    }

    void Set(std::string_view key, Payload value) { kv_[std::string(key)] = std::move(value); }
    int Count() const { return static_cast<int>(kv_.size()); }
    const Table& GetHashtable() const { return kv_; }
    std::string ToJson() const { return {}; }

private:
    Table kv_;
};
