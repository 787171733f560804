/*
 * Converts input frames to and from text of the form "name:value,". One table ties each name to
 * its member, and both writers and the reader go through it, so a new field needs a row there.
 * Several frames in one text are cut at "+" and read one by one.
 */
#include "core/formats/FrameData.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/formats/Json.h"
#include "engine/base/Checked.h"
#include "engine/base/Strings.h"

namespace {

struct Field {
    std::string_view name;
    int FrameData::* value;
    // Marks the fields that toUploadJson writes in its loop; it handles dir, no and opt by hand
    // and never writes fps.
    bool isInput = false;
};

constexpr Field kFields[] = {
    {"no", &FrameData::no},
    {"fps", &FrameData::fps},
    {"dir", &FrameData::dir},
    {"left", &FrameData::left, true},
    {"right", &FrameData::right, true},
    {"jump", &FrameData::jump, true},
    {"atk", &FrameData::atk, true},
    {"s1", &FrameData::s1, true},
    {"stand", &FrameData::stand, true},
    {"revive", &FrameData::revive, true},
    {"opt", &FrameData::opt},
};

std::string PairText(std::string_view name, int value) {
    return fmt::format("{}:{},", name, value);
}

} // namespace

FrameData FrameData::CreateWithJson(std::string_view json) {
    FrameData frame;
    frame.setJson(json);
    return frame;
}

std::vector<FrameData> FrameData::CreateWithMultiJson(std::string_view json) {
    std::vector<std::string> pieces = engine::Split(json, "+");
    // What follows the last "+" is discarded: "a+b+c" yields records for a and b only.
    pieces.pop_back();
    std::vector<FrameData> frames;
    for (const std::string& piece : pieces) frames.push_back(CreateWithJson(piece));
    return frames;
}

std::string FrameData::toJson() const {
    std::string json;
    for (const Field& field : kFields) json += PairText(field.name, this->*field.value);
    return json;
}

// With skip, a frame with dir 3, jump 1 and the rest 0 gives "dir:3,jump:1,opt:0,", since only a
// negative opt is left out.
std::string FrameData::toUploadJson(bool skip) const {
    std::string json = PairText("dir", dir);
    if (!skip) json += PairText("no", no);
    for (const Field& field : kFields) {
        const int value = this->*field.value;
        if (field.isInput && (!skip || value != 0)) json += PairText(field.name, value);
    }
    if (!skip || opt >= 0) json += PairText("opt", opt);
    return json;
}

bool FrameData::setJson(std::string_view json) {
    for (const auto& [key, value] : Json::ReadPairs(json)) {
        const Field* field = std::ranges::find(kFields, key, &Field::name);
        // Unknown keys are ignored. If a value fails to parse, the fields set before it keep their
        // new values.
        if (field != std::end(kFields)) this->*field->value = engine::Parse<int>(value);
    }
    return true;
}
