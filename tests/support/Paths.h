#pragma once

#include <filesystem>

namespace support {

/// The root of the repository.
std::filesystem::path sourceFolder();

/// The built content pack.
std::filesystem::path assetsFolder();

/// An empty folder that is removed, with all it holds, when the object dies.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace support
