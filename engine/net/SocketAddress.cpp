/*
 * Cuts an address from left to right into scheme, authority, target, host and port, filling in the
 * target and port when they are absent.
 */
#include "engine/net/SocketAddress.h"

namespace engine {

SocketAddress SocketAddress::parse(std::string_view address)
{
    constexpr auto npos = std::string_view::npos;
    constexpr std::string_view kSchemeEnd = "://";

    SocketAddress parts;
    parts.secure = address.starts_with("wss://") || address.starts_with("https://");
    if (const std::size_t schemeEnd = address.find(kSchemeEnd); schemeEnd != npos)
        address.remove_prefix(schemeEnd + kSchemeEnd.size());

    const std::size_t slash = address.find('/');
    parts.target = slash == npos ? "/" : address.substr(slash);
    // Without a slash the length is `npos`, which takes all that is left.
    std::string_view host = address.substr(0, slash);
    parts.authority = host;

    parts.port = parts.secure ? "443" : "80";
    // A closing bracket at the end means that the last colon belongs to an IPv6 host: "[a::b]"
    // keeps the default port, while "[a::b]:81" gives port "81" and, once the brackets are off,
    // host "a::b".
    if (const std::size_t colon = host.rfind(':'); colon != npos && !host.ends_with(']')) {
        parts.port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    const bool isBracketed = host.starts_with('[') && host.ends_with(']');
    parts.host = isBracketed ? host.substr(1, host.size() - 2) : host;
    return parts;
}

} // namespace engine
