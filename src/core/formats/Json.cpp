/*
 * Splits and joins tables at the bare marks ':', ',' and '}', so keys and values must not hold
 * these marks themselves.
 */
#include "core/formats/Json.h"

#include <algorithm>

namespace Json {

// Apart from the starting "0", the views point into the caller's text, which must outlive them.
std::vector<std::pair<std::string_view, std::string_view>> ReadPairs(std::string_view json) {
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
    std::string_view key = "0";
    for (size_t end; (end = json.find_first_of(":,")) != json.npos; json.remove_prefix(end + 1)) {
        if (json[end] == ':') {
            key = json.substr(0, end);
        } else {
            pairs.emplace_back(key, json.substr(0, end));
        }
    }
    return pairs;
}

HashTableBase Decode(std::string_view json) {
    HashTableBase table;
    // A later pair overwrites an earlier one of the same key, so "a:1,2," ends with 2 under "a".
    for (const auto& [key, value] : ReadPairs(json)) table.Set(key, value);
    return table;
}

std::string Encode(const HashTableBase& table) {
    std::string json;
    for (const auto& [key, value] : table.GetHashtable()) json += key + ':' + value + ',';
    return json;
}

std::optional<std::vector<HashTableBase>> MultiDecode(std::string_view json) {
    std::vector<HashTableBase> tables;
    for (size_t end; (end = json.find('}')) != json.npos; json.remove_prefix(end + 1)) {
        // Skips the opening brace: in "{a:1,}" the end is at 5, so the 4 characters from 1 are
        // decoded. For a '}' at the very start it is 0, which keeps the length from wrapping below
        // zero.
        const size_t afterBrace = std::min<size_t>(1, end);
        tables.push_back(Decode(json.substr(afterBrace, end - afterBrace)));
    }
    if (tables.empty()) return std::nullopt;
    return tables;
}

std::string MultiEncode(const std::vector<HashTableBase>& tables) {
    std::string json;
    for (const HashTableBase& table : tables) json += '{' + Encode(table) + '}';
    return json;
}

} // namespace Json
