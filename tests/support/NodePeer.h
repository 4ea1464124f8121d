#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// Runs a Node script as a peer on loopback. The constructor returns once the script has printed a line with
/// "listening on 127.0.0.1:PORT", and throws when it does not. The process dies with the object, and with the test
/// process however that ends.
class NodePeer
{
public:
    /// The script's path is relative to the repository. Environment entries read "NAME=value".
    explicit NodePeer(const std::filesystem::path& script, const std::vector<std::string>& arguments = {},
                      const std::vector<std::string>& environment = {});
    ~NodePeer();
    NodePeer(const NodePeer&) = delete;
    NodePeer& operator=(const NodePeer&) = delete;

    int port() const { return port_; }

    /// "127.0.0.1:PORT".
    std::string address() const;

    /// "http://127.0.0.1:PORT" followed by the path.
    std::string url(const std::string& path = {}) const;

    /// All that the script has printed so far, on either stream.
    std::string output() const;

    /// Kills the process without warning.
    void stop();

private:
    void waitForPort();

    int process_ = -1;
    int outputFile_ = -1;
    int port_ = 0;
};

} // namespace support
