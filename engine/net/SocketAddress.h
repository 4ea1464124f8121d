#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The parts of "[scheme://]host[:port][/path]". The schemes "wss" and "https" are secure; any other, or none, is not.
struct SocketAddress
{
    bool secure = false;
    std::string authority; ///< Host and port as they were written.
    std::string host;
    std::string port;
    std::string target; ///< Path and query; at least "/".

    static SocketAddress parse(std::string_view address);
};

} // namespace engine
