/*
 * Encrypts short secrets with libsodium's secretbox under a key kept in a file. `Seal` returns hex
 * text that holds a random nonce, the authentication tag and the ciphertext, and `Open` undoes it.
 * Both begin with `ReadKey`, which also starts the library and so has to come before the other
 * sodium calls.
 */
#include "net/rpc/SecretBox.h"

#include <vector>

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/io/Device.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

std::filesystem::path KeyFile() {
    return engine::Device::DataFolder() / "secret.key";
}

std::optional<Bytes> ReadKey() {
    if (sodium_init() < 0) throw std::runtime_error("The cipher library does not start");
    const auto key = engine::ReadFile(KeyFile());
    // A file of the wrong size counts as no key. `Seal` then replaces it, and what was sealed
    // under an earlier key no longer opens.
    if (!key || key->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return Bytes(key->begin(), key->end());
}

Bytes MakeKey() {
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());

    // Made anew with its permissions, so that there is no moment in which others can open it.
    std::filesystem::remove(KeyFile());
    const int file = open(KeyFile().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written = file >= 0 && write(file, key.data(), key.size()) == std::ssize(key);
    if (file >= 0) close(file);
    if (!written) throw std::runtime_error("Cannot write " + KeyFile().string());
    return key;
}

} // namespace

std::string SecretBox::Seal(std::string_view secret) {
    const auto stored = ReadKey();
    const Bytes key = stored ? *stored : MakeKey();

    Bytes box(kOverhead + secret.size());
    // A fresh nonce for each seal makes equal secrets give different texts. `Open` needs it again,
    // so it travels in front.
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), box.data(), key.data());

    // Two digits a byte and a closing zero: a 10-byte secret makes a box of 50 bytes and needs 101
    // characters here.
    std::vector<char> hex(box.size() * 2 + 1);
    return sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
}

std::optional<std::string> SecretBox::Open(std::string_view sealed) {
    const auto key = ReadKey();
    Bytes box(sealed.size() / 2);
    // The size check also keeps the subtraction of `kOverhead` below from wrapping on short input.
    if (!key || box.size() < kOverhead) return std::nullopt;
    // Fails on a character that is not hex and on an odd number of digits.
    if (sodium_hex2bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) != 0)
        return std::nullopt;

    std::string secret(box.size() - kOverhead, 0);
    const int failed = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                                  box.data() + crypto_secretbox_NONCEBYTES,
                                                  box.size() - crypto_secretbox_NONCEBYTES, box.data(), key->data());
    return failed ? std::nullopt : std::optional(secret);
}
