/*
 * Signs and checks voice identities with HMAC-SHA256 and ties clip ids to their senders. A user's
 * key is derived from the secret and the user id, so the holder of the secret can recompute it
 * from the buffer alone and need not store keys. `CheckUserAuthBuffer` derives that key and leaves
 * the verification to `CheckAuthBuffer`.
 */
#include "protocol/VoiceWire.h"

#include <fmt/core.h>
#include <sodium.h>

#include "protocol/Voice.pb.h"

namespace protocol {
namespace {

constexpr char kClipIdSeparator = '-';

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The order and text form of the fields are part of the signature, so both ends must change them
// together. App "ab" with room "c" feeds "2:ab1:c", but "a" with "bc" feeds "1:a2:bc".
std::string Sign(const VoiceIdentity& identity, std::string_view key) {
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, BytesOf(key), key.size());
    const std::string sequence = std::to_string(identity.sequence);
    const std::string time = std::to_string(identity.time);
    for (const std::string& field :
         {identity.appId, identity.roomId, identity.userId, identity.ticket, sequence, time}) {
        // With its length, so that no digit can move from one field to the next.
        const std::string counted = fmt::format("{}:{}", field.size(), field);
        crypto_auth_hmacsha256_update(&state, BytesOf(counted), counted.size());
    }
    std::string signature(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(signature.data()));
    return signature;
}

} // namespace

std::string BuildAuthBuffer(const VoiceIdentity& identity, std::string_view key) {
    VoiceAuth auth;
    auth.set_appid(identity.appId);
    auth.set_roomid(identity.roomId);
    auth.set_userid(identity.userId);
    auth.set_ticket(identity.ticket);
    auth.set_sequence(identity.sequence);
    auth.set_time(identity.time);
    auth.set_signature(Sign(identity, key));
    return auth.SerializeAsString();
}

std::optional<VoiceIdentity> CheckAuthBuffer(const std::string& buffer, std::string_view key) {
    VoiceAuth auth;
    if (key.empty() || !auth.ParseFromString(buffer)) return std::nullopt;
    VoiceIdentity identity{auth.appid(), auth.roomid(), auth.userid(), auth.ticket(), auth.sequence(), auth.time()};
    const std::string expected = Sign(identity, key);
    // The comparison below reads `expected.size()` bytes from both sides, so a shorter signature
    // must be turned away first. `sodium_memcmp` takes the same time wherever the bytes differ.
    if (auth.signature().size() != expected.size()) return std::nullopt;
    if (sodium_memcmp(auth.signature().data(), expected.data(), expected.size()) != 0) return std::nullopt;
    return identity;
}

std::string VoiceKeyOf(std::string_view secret, std::string_view userId) {
    constexpr size_t kKeyBytes = 8;
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, BytesOf(secret), secret.size());
    crypto_auth_hmacsha256_update(&state, BytesOf(userId), userId.size());
    crypto_auth_hmacsha256_final(&state, mac);
    // Eight bytes of the MAC become 16 hex digits, plus one place for the terminating null that
    // `sodium_bin2hex` writes.
    char hex[2 * kKeyBytes + 1];
    return sodium_bin2hex(hex, sizeof hex, mac, kKeyBytes);
}

std::optional<VoiceIdentity> CheckUserAuthBuffer(const std::string& buffer, std::string_view secret) {
    VoiceAuth auth;
    // An empty secret must be caught here: the key derived from it would still be 16 characters
    // long and pass the empty-key test in `CheckAuthBuffer`.
    if (secret.empty() || !auth.ParseFromString(buffer)) return std::nullopt;
    // The user id is still unproven here and merely picks the key. If it was altered, another key
    // results and the signature does not match.
    return CheckAuthBuffer(buffer, VoiceKeyOf(secret, auth.userid()));
}

std::string ClipIdOf(std::string_view userId, std::string_view drawn) {
    return fmt::format("{}{}{}", userId, kClipIdSeparator, drawn);
}

bool IsClipOf(std::string_view fileId, std::string_view userId) {
    // The separator must follow at once, so "12-x" belongs to "12" and not to "1".
    return !userId.empty() && fileId.starts_with(userId) && fileId.substr(userId.size()).starts_with(kClipIdSeparator);
}

} // namespace protocol
