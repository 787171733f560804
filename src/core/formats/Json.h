#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/formats/HashTable.h"

/// Not JSON, despite the name: "a:1,b:2," is a table and "{a:1,}{b:2,}" a list of them. Nothing is quoted or escaped.
namespace Json {

/// The pairs in the order written. A value without a key of its own takes the last key, at first "0"; whatever
/// follows the last comma is dropped.
std::vector<std::pair<std::string_view, std::string_view>> ReadPairs(std::string_view json);

HashTableBase Decode(std::string_view json);
std::string Encode(const HashTableBase& table);
/// None when the text holds no table.
std::optional<std::vector<HashTableBase>> MultiDecode(std::string_view json);
std::string MultiEncode(const std::vector<HashTableBase>& tables);

} // namespace Json
