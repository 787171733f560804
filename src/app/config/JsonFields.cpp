/*
 * Parses JSON text and copies single values into typed fields, throwing `std::invalid_argument`
 * when a value's kind does not fit. The `ReadValue` overloads hand their check to `Expect` before
 * they write, so a refused value leaves its field as it was. A list is read entry by entry through
 * the text overload, and `SetterText` is the lenient path that also takes numbers and truth
 * values.
 */
#include "app/config/JsonFields.h"

#include <fmt/core.h>

#include "engine/base/JsonNumbers.h"

namespace {

void Expect(bool matches, const char* kind, const Json& value) {
    if (matches) return;
    // Only a number is quoted, other kinds go by their type name: 2.5 for an int gives "not 2.5",
    // a text gives just "not string".
    const std::string found = value.is_number() ? value.dump() : value.type_name();
    throw std::invalid_argument(fmt::format("expected {}, not {}", kind, found));
}

} // namespace

Json ParseDocument(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument(fmt::format("the document is not JSON: it goes wrong at byte {}", error.byte));
    }
}

std::string SetterText(const Json& value, std::string_view section, std::string_view setter) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null() || value.is_structured()) {
        throw std::invalid_argument(fmt::format("{}: {} takes a text, not {}", section, setter, value.type_name()));
    }
    return value.dump();
}

void ReadValue(const Json& value, bool& field) {
    Expect(value.is_boolean(), "true or false", value);
    value.get_to(field);
}

void ReadValue(const Json& value, int& field) {
    Expect(engine::IsInt32(value), "a 32-bit integer", value);
    value.get_to(field);
}

void ReadValue(const Json& value, float& field) {
    Expect(value.is_number(), "a number", value);
    value.get_to(field);
}

void ReadValue(const Json& value, std::string& field) {
    Expect(value.is_string(), "a text", value);
    value.get_to(field);
}

void ReadValue(const Json& value, std::vector<std::string>& field) {
    Expect(value.is_array(), "a list of texts", value);
    field.clear();
    // A bad entry throws midway, leaving the entries before it and one empty text at the end.
    for (const auto& entry : value) ReadValue(entry, field.emplace_back());
}
