/*
 * Locates the folders that tests read from and makes temporary ones.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <stdexcept>

namespace support {

std::filesystem::path sourceFolder()
{
    return SOURCE_FOLDER;
}

std::filesystem::path assetsFolder()
{
    return sourceFolder() / "build" / "assets";
}

TemporaryFolder::TemporaryFolder()
{
    // The six X's are replaced in place by mkdtemp, so `pattern` then holds the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "verdalune test XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, remove_all reports failures without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace support
