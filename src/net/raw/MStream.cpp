/*
 * Writes fields to the end of a byte vector and reads them from `position_` onwards. All reads go
 * through `Take`, which checks the bounds and moves the position.
 */
#include "net/raw/MStream.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Logic {
namespace {

constexpr size_t kLongestMessage = 3999;
constexpr int kGroupBits = 7;
constexpr uint8_t kMoreGroups = 1 << kGroupBits;

} // namespace

MStream::MStream(MsgType type) : Type(type), bytes_{static_cast<uint8_t>(type)} {
    // Only logged; the message is built all the same.
    if (type == MsgType::CUSTOM_CMD) engine::Log::Error(" can not************************ ");
}

MStream::MStream(Bytes bytes) : bytes_(std::move(bytes)) {
    Take(1);
    Type = static_cast<MsgType>(Byte());
}

void MStream::Write(engine::Vec3 vector) {
    // x is left out, and `Vector3` gives 0 for it.
    for (const float part : {vector.y, vector.z}) Write(part);
}

void MStream::Write(engine::Vec4 quaternion) {
    for (const float part : {quaternion.x, quaternion.y, quaternion.z, quaternion.w}) Write(part);
}

void MStream::Write(std::string_view text) {
    size_t count = text.size();
    // The lowest seven bits go first, with the top bit set while more follow: 300 becomes 0xAC,
    // 0x02.
    for (; count >= kMoreGroups; count >>= kGroupBits) bytes_.push_back(static_cast<uint8_t>(count) | kMoreGroups);
    bytes_.push_back(static_cast<uint8_t>(count));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    length += engine::Utf16Length(text);
}

// The count adds its own four bytes to `length`, so the total grows by four more than `other`
// holds.
void MStream::Write(const MMStream& other) {
    Write(int32_t{other.Length()});
    Append(other.Message());
    length += other.Length();
}

std::string MStream::String() {
    size_t count = 0;
    // Allows five groups, at shifts 0 to 28; a fifth that still announces another ends in the
    // exception.
    for (int shift = 0; shift < 32; shift += kGroupBits) {
        const uint8_t group = Byte();
        count |= static_cast<size_t>(group & ~kMoreGroups) << shift;
        if (group & kMoreGroups) continue;
        const ByteSpan text = Take(count);
        return engine::ValidUtf8(std::string(text.begin(), text.end()));
    }
    throw std::out_of_range("A text's length does not end");
}

std::optional<Bytes> MStream::ToArray() const {
    if (bytes_.size() <= kLongestMessage) return bytes_;
    engine::Log::Error("MStream invalid buffer length");
    return std::nullopt;
}

ByteSpan MStream::Take(size_t size) {
    if (position_ + size > bytes_.size()) throw std::out_of_range("Read past the end of the stream");
    // The view points into `bytes_`, so it must be used before the vector changes or is released.
    return ByteSpan(bytes_).subspan(std::exchange(position_, position_ + size), size);
}

} // namespace Logic
