/*
 * Measures directions, splits paths, and bridges to ClassTable for making objects by name and to
 * ByteConverter for protobuf messages. The template ConvertToRpc in the header relies on Parse
 * here, which keeps the converter out of the header.
 */
#include "core/util/Util.h"

#include <stdexcept>

#include "core/objects/ClassTable.h"
#include "core/services/bytes/ByteConverter.h"
#include "engine/base/Checked.h"

namespace ByteConverter = Korvane::Service::ByteStorage::ByteConverter;

float Util::GetDegree(Vec2 from, Vec2 to) {
    const float degrees = engine::AngleOf(to - from);
    // NaN becomes 0, so callers get a number even from invalid coordinates.
    return std::isnan(degrees) ? 0 : engine::WrapAngle(degrees);
}

std::string Util::GetFileName(std::string_view file) {
    const size_t slash = file.rfind('/');
    if (slash == file.npos) return std::string(file);
    const std::string_view name = file.substr(slash + 1);
    // The last dot counts: "a/b.tar.gz" gives "b.tar".
    const size_t dot = name.rfind('.');
    if (dot == name.npos) throw std::out_of_range(std::string(file) + " has no extension");
    return std::string(name.substr(0, dot));
}

std::string Util::GetFilePath(std::string_view file) {
    const size_t slash = file.rfind('/');
    // The slash is kept, so a file name can be appended directly; without a slash the path is
    // empty.
    return slash == file.npos ? "" : std::string(file.substr(0, slash + 1));
}

Payload Util::Create(std::string_view className) {
    const ClassTable::Entry* entry = ClassTable::Find(className);
    // An unknown class name gives an empty payload, which the caller has to check for.
    return entry ? entry->make() : Payload();
}

std::vector<uint8_t> Util::ConvertToBytes(const google::protobuf::MessageLite& t) {
    return ByteConverter::ProtoBufToBytes(t);
}

void Util::Parse(google::protobuf::MessageLite& record, std::span<const uint8_t> bytes) {
    // The record takes up the whole span, from offset 0 to its end.
    ByteConverter::Parse(record, bytes, 0, engine::Count(bytes));
}
