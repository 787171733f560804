/*
 * Enciphers byte strings by packing them into 32-bit words and adding to each word, round after
 * round, a mix of its neighbours, the key and the round's sum. Decryption walks the same rounds
 * and places backwards and subtracts, so each `Mix` sees the neighbours that it saw before. Empty
 * input stays empty both ways.
 */
#include "net/rpc/Xxtea.h"

#include <cstdint>
#include <vector>

namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr size_t kWordBytes = 4;
constexpr size_t kKeyBytes = 16;

// `count` words must be enough for the bytes, and places left over stay zero. Bytes 01 02 become
// 0x0201.
Words ToWords(std::string_view bytes, size_t count) {
    Words words(count);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / kWordBytes] |= uint32_t{static_cast<uint8_t>(bytes[i])} << (i % kWordBytes * 8);
    return words;
}

std::string ToBytes(const Words& words, size_t count) {
    std::string bytes(count, 0);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(words[i / kWordBytes] >> (i % kWordBytes * 8));
    return bytes;
}

size_t WordsFor(size_t bytes) {
    return (bytes + kWordBytes - 1) / kWordBytes;
}

Words KeyOf(std::string_view key) {
    return ToWords(key.substr(0, kKeyBytes), kKeyBytes / kWordBytes);
}

uint32_t Rounds(const Words& data) {
    // Integer division: 2 words get 32 rounds, 52 get 7, and longer data gets 6.
    return static_cast<uint32_t>(6 + 52 / data.size());
}

/// What a round adds to the word at `place`, from its two neighbours.
uint32_t Mix(const Words& data, size_t place, uint32_t sum, const Words& key) {
    // The first and last words are neighbours too. Below, shifts bind before `^`, so in round 1
    // place 0 takes key word 2 and place 1 takes word 3.
    const uint32_t before = data[(place + data.size() - 1) % data.size()], after = data[(place + 1) % data.size()];
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
           ((sum ^ after) + (key[(place ^ sum >> 2) & 3] ^ before));
}

} // namespace

std::string Xxtea::Encrypt(std::string_view plain, std::string_view key) {
    if (plain.empty()) return {};
    const Words keyWords = KeyOf(key);
    // Five bytes fill two words, and the length adds a third, which makes 12 bytes of output.
    Words data = ToWords(plain, WordsFor(plain.size()) + 1);
    data.back() = static_cast<uint32_t>(plain.size());

    for (uint32_t round = 1; round <= Rounds(data); ++round) {
        for (size_t place = 0; place < data.size(); ++place) data[place] += Mix(data, place, round * kDelta, keyWords);
    }
    return ToBytes(data, data.size() * kWordBytes);
}

std::optional<std::string> Xxtea::Decrypt(std::string_view cipher, std::string_view key) {
    if (cipher.empty()) return std::string();
    const Words keyWords = KeyOf(key);
    Words data = ToWords(cipher, WordsFor(cipher.size()));
    if (data.size() < 2) return std::nullopt;

    for (uint32_t round = Rounds(data); round > 0; --round) {
        for (size_t place = data.size(); place-- > 0;) data[place] -= Mix(data, place, round * kDelta, keyWords);
    }
    // Three words allow lengths from 5 to 8. The check also keeps `ToBytes` from reading past the
    // data.
    if (WordsFor(data.back()) != data.size() - 1) return std::nullopt;
    return ToBytes(data, data.back());
}
