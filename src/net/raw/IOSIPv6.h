#pragma once

#include <string>

#include <asio/ip/address.hpp>
#include <asio/ip/tcp.hpp>

namespace IOSIPv6 {

/// Parses a numeric address and gives its family; anything else throws. The result says whether the address was
/// translated for an IPv6-only network, which is never needed here.
inline bool IPV4ToIPV6(const std::string& ip, asio::ip::address& address, asio::ip::tcp& family) {
    address = asio::ip::make_address(ip);
    family = address.is_v6() ? asio::ip::tcp::v6() : asio::ip::tcp::v4();
    return false;
}

} // namespace IOSIPv6

namespace Logic::Utils {
using IOSIPv6::IPV4ToIPV6;
}
