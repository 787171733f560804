/*
 * Forges three kinds of input from the draws of a Choices: framed protobuf messages, packets
 * shaped after the table of codes, and altered copies of JSON documents. Now and then a draw gives
 * raw bytes, an unknown code or a broken structure instead. The same input forges the same result,
 * so the order and number of draws matter: adding or moving one changes what later bytes mean.
 */
#include "fuzz/harness/Forgery.h"

#include <random>

#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

#include "engine/base/Checked.h"
#include "engine/base/Strings.h"
#include "protocol/Frame.h"

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::pair<std::string_view, OuterOpcode> kMessages[] = {
#define MESSAGE(name, opcode) {#name, OuterOpcode::name},
#include "protocol/OuterOpcode.def"
#undef MESSAGE
};

/// The fields of a code as a client sends them and as they arrive, in the letters of `protocol/BrocastType.def`.
struct Shape {
    const char* request;
    const char* event;
};

/// One for each code, indexed by code.
constexpr Shape kShapes[] = {
    {"", ""},
#define EVENT(name, code, request, event, ...) {request, event},
#include "protocol/BrocastType.def"
#undef EVENT
};

// Writes a value per known letter, and for a star a count and then the group up to the semicolon
// that many times. With "*ib;t" and a count of 2 the packet gets 2, int, byte, int, byte, text. A
// star is recognised at the front of what remains, so a group cannot follow plain letters.
void WriteFields(Packet& packet, std::string_view fields, int64_t sender, Choices& choices) {
    if (fields.starts_with('*')) {
        const size_t end = std::min(fields.find(';'), fields.size());
        const auto count = static_cast<uint8_t>(choices.Below(12));
        packet.Write(count);
        for (int i = 0; i < count; ++i) WriteFields(packet, fields.substr(1, end - 1), sender, choices);
        // A group without a semicolon runs to the end, where end + 1 would lie past the text and
        // make substr throw.
        return WriteFields(packet, fields.substr(std::min(end + 1, fields.size())), sender, choices);
    }
    for (const char field : fields) {
        if (field == 'b') packet.Write(static_cast<uint8_t>(choices.Integer()));
        if (field == 's') packet.Write(static_cast<int16_t>(choices.Integer()));
        if (field == 'i') packet.Write(static_cast<int32_t>(choices.Integer()));
        if (field == 'f') packet.Write(static_cast<float>(choices.Real()));
        if (field == 't') packet.Write(choices.Text());
        if (field == 'p') packet.Write(choices.Id());
        if (field == 'm') packet.Write(sender);
    }
}

Packet Shaped(const char* Shape::* side, int64_t sender, Choices& choices) {
    // One more than the table holds: the extra value stands for a code drawn freely and sent
    // without fields.
    const size_t code = choices.Below(std::size(kShapes) + 1);
    if (code == std::size(kShapes)) return Packet(static_cast<int32_t>(choices.Integer()));

    Packet packet(static_cast<int32_t>(code));
    if (choices.OneIn(16)) {
        packet.SetBytes(choices.Bytes());
    } else {
        WriteFields(packet, kShapes[code].*side, sender, choices);
    }
    return packet;
}

/// None of our messages repeats anything but messages.
void FillField(Message& message, const FieldDescriptor* field, Choices& choices) {
    const auto& fields = *message.GetReflection();
    if (field->is_repeated()) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) return;
        for (size_t left = choices.Below(4); left > 0; --left)
            Forgery::Fill(*fields.AddMessage(&message, field), choices);
        return;
    }
    switch (field->type()) {
        case FieldDescriptor::TYPE_INT32: return fields.SetInt32(&message, field, choices.Integer());
        case FieldDescriptor::TYPE_UINT32: return fields.SetUInt32(&message, field, choices.Integer());
        case FieldDescriptor::TYPE_INT64: return fields.SetInt64(&message, field, choices.Id());
        case FieldDescriptor::TYPE_FLOAT: return fields.SetFloat(&message, field, choices.Real());
        case FieldDescriptor::TYPE_DOUBLE: return fields.SetDouble(&message, field, choices.Real());
        case FieldDescriptor::TYPE_STRING: return fields.SetString(&message, field, choices.Text());
        case FieldDescriptor::TYPE_BYTES: return fields.SetString(&message, field, choices.Bytes());
        // A single message field is filled without a draw to decide it, so a type that contained
        // itself this way would recurse without end.
        case FieldDescriptor::TYPE_MESSAGE: return Forgery::Fill(*fields.MutableMessage(&message, field), choices);
        default: return;
    }
}

/// Many texts are lists of numbers, of which this changes one.
std::string Spliced(const std::string& text, Choices& choices) {
    constexpr const char* kSeparators = ",_- ";
    // Picks the part around a drawn position. In "10,20,30" position 4 finds the comma at 2, so
    // begin is 3, end is 5 and the 20 is replaced. A minus counts as a separator and stays.
    const size_t before = text.find_last_of(kSeparators, choices.Below(text.size() + 1));
    const size_t begin = before == text.npos ? 0 : before + 1;
    const size_t end = std::min(text.find_first_of(kSeparators, begin), text.size());
    const std::string part = choices.OneIn(4)   ? choices.Text()
                             : choices.OneIn(4) ? fmt::format("{}", choices.Real())
                                                : std::to_string(static_cast<int32_t>(choices.Integer()));
    return text.substr(0, begin) + part + (choices.OneIn(8) ? "" : text.substr(end));
}

void Edit(Json& value, Choices& choices) {
    if (choices.OneIn(32)) {
        // The list is built before the choice, so both numbers are drawn whichever element is
        // taken.
        value = choices.From(Json{nullptr, true, choices.Real(), choices.Integer(), "", Json::array(), Json::object()});
    } else if (value.is_string()) {
        value = Spliced(value, choices);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_primitive()) {
        // Strings and booleans are primitive too, so their branches have to come first; numbers
        // and null end here.
        value = static_cast<int32_t>(choices.Integer());
    } else if (!value.empty()) {
        // Goes down one member at a time until a value is changed or a member is removed. An empty
        // container is left as it is.
        const auto member = std::next(value.begin(), choices.Below(value.size()));
        choices.OneIn(8) ? void(value.erase(member)) : Edit(*member, choices);
    }
}

/// Sets about one number in four, also inside texts. A slow target needs each of its few inputs to try many.
void Flood(Json& value, int32_t number, std::minstd_rand& dice) {
    if (value.is_structured()) {
        for (Json& member : value) Flood(member, number, dice);
    } else if (dice() % 4 != 0) {
        return;
    } else if (value.is_number()) {
        value = number;
    } else if (value.is_string()) {
        std::vector<std::string> parts = engine::Split(value.get<std::string>(), ",");
        for (std::string& part : parts) {
            // Parts that are not numbers stay as they are; a numeric part of a chosen text has one
            // chance in two.
            if (engine::TryParse<double>(part) && dice() % 2 == 0) part = std::to_string(number);
        }
        value = fmt::format("{}", fmt::join(parts, ","));
    }
}

} // namespace

void Forgery::Fill(Message& message, Choices& choices) {
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) FillField(message, type.field(i), choices);
}

std::string Forgery::Frame(std::span<const std::string_view> prefixes, Choices& choices) {
    if (choices.OneIn(32)) return choices.Bytes();
    const bool anyKind = choices.OneIn(16);
    std::vector<OuterOpcode> kinds;
    for (const auto& [name, opcode] : kMessages) {
        const auto leads = [&](std::string_view prefix) { return name.starts_with(prefix); };
        // The prefixes have to match at least one message, since From cannot choose from an empty
        // list.
        if (anyKind || std::ranges::any_of(prefixes, leads)) kinds.push_back(opcode);
    }

    const auto message = protocol::NewMessage(choices.From(kinds));
    Fill(*message, choices);
    std::string frame;
    // A message too long for a frame yields an empty string.
    if (message->ByteSizeLong() + sizeof(OuterOpcode) <= protocol::kMaxFrameLength)
        protocol::AppendFrame(frame, *message);
    return frame;
}

Packet Forgery::Request(int64_t sender, Choices& choices) {
    return Shaped(&Shape::request, sender, choices);
}

Packet Forgery::Event(int64_t sender, Choices& choices) {
    return Shaped(&Shape::event, sender, choices);
}

std::string Forgery::Edited(Json document, Choices& choices) {
    if (choices.OneIn(2)) {
        constexpr int32_t kNumbers[] = {0, -1, 1000, INT32_MAX, INT32_MIN};
        // The dice cost one byte of input however large the document is, and the same byte repeats
        // the same changes.
        std::minstd_rand dice(choices.Below(256));
        Flood(document, choices.From(kNumbers), dice);
    }
    for (size_t edits = choices.Below(9); edits > 0; --edits) Edit(document, choices);
    // Replacing invalid UTF-8 keeps dump from throwing. An infinite number or NaN is written as
    // null.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}
