/*
 * Keeps voice messages in one queue, to which `Put` adds at the back. Every clip is kept equally
 * long, so while callers' `now` never runs backwards the front is also the first to expire, and
 * `Expire` can stop at the first live one.
 */
#include "server/voice/ClipStore.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <sodium.h>

#include "protocol/VoiceWire.h"

namespace server {
namespace {

std::string DrawFileId() {
    std::array<uint64_t, 2> bits;
    randombytes_buf(bits.data(), sizeof bits);
    return fmt::format("{:016x}{:016x}", bits[0], bits[1]);
}

} // namespace

std::string ClipStore::Put(AccountId sender, int64_t room, std::string clip, double now) {
    if (std::ranges::count(entries_, sender, &Entry::sender) >= kMaxForOneSender) {
        // The search starts at the front, so it finds this sender's oldest clip.
        entries_.erase(std::ranges::find(entries_, sender, &Entry::sender));
    }
    if (entries_.size() >= kMaxClips) entries_.pop_front();
    entries_.push_back(
        {protocol::ClipIdOf(std::to_string(sender), DrawFileId()), sender, room, now + kKeptSeconds, std::move(clip)});
    return entries_.back().fileId;
}

std::optional<std::string> ClipStore::Get(std::string_view fileId, int64_t room) const {
    const auto found = std::ranges::find(entries_, fileId, &Entry::fileId);
    // A clip of another room looks the same to the caller as an unknown id.
    if (found == entries_.end() || found->room != room) return std::nullopt;
    return found->clip;
}

void ClipStore::Expire(double now) {
    while (!entries_.empty() && entries_.front().expiresAt <= now) entries_.pop_front();
}

} // namespace server
