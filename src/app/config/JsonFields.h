#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// Fills records from JSON objects by field name, strictly: no value is converted to another kind.

/// Members keep the order of the text, which decides how much of a row survives a bad member.
using Json = nlohmann::ordered_json;

/// Parses a served document, which may hold account keys: a syntax error gives only its place, never the text there.
/// Throws `std::invalid_argument`.
Json ParseDocument(std::string_view text);

/// What a setter of a served section is called with: a text as it stands, a number or a truth value as written. Throws
/// `std::invalid_argument`, naming the section and the setter, for null, a list or an object.
std::string SetterText(const Json& value, std::string_view section, std::string_view setter);

// Each throws `std::invalid_argument` for a value of another kind.
void ReadValue(const Json& value, bool& field);
void ReadValue(const Json& value, int& field);
void ReadValue(const Json& value, float& field);
void ReadValue(const Json& value, std::string& field);
void ReadValue(const Json& value, std::vector<std::string>& field);

template <class Enum>
    requires std::is_enum_v<Enum>
void ReadValue(const Json& value, Enum& field) {
    int number = 0;
    ReadValue(value, number);
    field = static_cast<Enum>(number);
}

/// Fills one field of a record. An object or array where a single value belongs is passed over.
template <class Record>
struct JsonField {
    template <class Field, class Owner>
    JsonField(Field Owner::* member)
        : read([member](const Json& value, Record& record) {
              constexpr bool kIsList = std::is_same_v<Field, std::vector<std::string>>;
              if (kIsList || !value.is_structured()) ReadValue(value, record.*member);
          }) {}

    std::function<void(const Json&, Record&)> read;
};

template <class Record>
using JsonFields = std::map<std::string, JsonField<Record>>;

/// An entry of `JsonFields` whose key is the field's own name.
#define JSON_FIELD(Record, field) {#field, &Record::field}

/// Members that name no field are ignored.
template <class Record>
void ReadFields(const Json& object, const JsonFields<Record>& fields, Record& record) {
    if (!object.is_object()) throw std::invalid_argument(std::string("expected an object, not ") + object.type_name());
    for (const auto& member : object.items()) {
        const auto field = fields.find(member.key());
        if (field == fields.end()) continue;
        try {
            field->second.read(member.value(), record);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(member.key() + ": " + error.what());
        }
    }
}
