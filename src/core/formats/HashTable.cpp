/*
 * Keeps numbers as texts and parses them when they are read, so a malformed one goes unnoticed
 * until a getter turns it into 0.
 */
#include "core/formats/HashTable.h"

#include "core/formats/Json.h"
#include "engine/base/Checked.h"

HashTableBase HashTableBase::CreateWithJson(std::string_view json) {
    return Json::Decode(json);
}

std::string HashTableBase::Get(std::string_view key) const {
    const auto found = kv_.find(key);
    return found == kv_.end() ? "" : found->second;
}

int HashTableBase::GetInt(std::string_view key) const {
    // An absent key comes back from `Get` as an empty text, which does not parse, so the caller
    // can't tell it from a stored "0".
    return engine::TryParse<int>(Get(key)).value_or(0);
}

int64_t HashTableBase::GetLong(std::string_view key) const {
    return engine::TryParse<int64_t>(Get(key)).value_or(0);
}

uint64_t HashTableBase::GetUlong(std::string_view key) const {
    return engine::TryParse<uint64_t>(Get(key)).value_or(0);
}

float HashTableBase::GetFloat(std::string_view key) const {
    return engine::TryParse<float>(Get(key)).value_or(0);
}

std::string HashTableBase::ToJson() const {
    return Json::Encode(*this);
}
