#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Between protocol-buffer messages and bytes.
namespace BytesConverter {

template <class Message>
std::string ProtoBufToBytes(const Message& message) {
    return message.SerializeAsString();
}

/// Throws `std::runtime_error` for bytes that are no such message.
template <class Message>
Message BytesToProtoBuf(std::string_view bytes, size_t offset = 0, size_t size = std::string_view::npos) {
    const std::string_view slice = bytes.substr(offset, size);
    Message message;
    if (!message.ParsePartialFromArray(slice.data(), static_cast<int>(slice.size())) || !message.IsInitialized()) {
        throw std::runtime_error("Not a " + message.GetTypeName());
    }
    return message;
}

} // namespace BytesConverter
