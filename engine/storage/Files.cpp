/*
 * Reads, replaces and removes whole files. The paths given to `size`, `read`, `write` and `remove`
 * go through `fullPath`, which puts the assets folder before a relative one, so that folder must
 * be set first. Failures come back as an empty optional or false, not as exceptions from the
 * filesystem calls.
 */
#include "engine/storage/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string assets;
std::string writable;

std::string asFolder(const std::string& path)
{
    std::error_code ignored;
    // Appending an empty name leaves a "/" at the end, so that a file name can simply be added to
    // the string.
    return fs::absolute(path, ignored) / "";
}

bool writeToDisk(const std::string& path, std::string_view content, Flush flush)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // `fwrite` reports 0 items for an empty block, hence the separate case for empty content.
    const bool written = (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && (flush == Flush::LATER || fsync(fileno(file)) == 0);
    // `fclose` stands first, so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

} // namespace

void setAssetsFolder(const std::string& folder)
{
    assets = asFolder(folder);
}

void setWritableFolder(const std::string& folder)
{
    writable = asFolder(folder);
    std::error_code ignored;
    fs::create_directories(writable, ignored);
}

const std::string& writableFolder()
{
    return writable;
}

std::string fullPath(const std::string& path)
{
    return path.starts_with('/') ? path : assets + path;
}

bool exists(const std::string& path)
{
    return size(path).has_value();
}

std::optional<std::uintmax_t> size(const std::string& path)
{
    std::error_code error;
    const auto bytes = fs::file_size(fullPath(path), error);
    return error ? std::nullopt : std::optional(bytes);
}

std::optional<std::string> read(const std::string& path)
{
    const auto bytes = size(path);
    if (!bytes)
        return std::nullopt;
    std::string content(*bytes, '\0');
    std::ifstream file(fullPath(path), std::ios::binary);
    // A file that has shrunk since `size` was asked fails here instead of giving a tail of zeros.
    if (!file.read(content.data(), static_cast<std::streamsize>(content.size())))
        return std::nullopt;
    return content;
}

bool write(const std::string& path, std::string_view content, Flush flush)
{
    const std::string target = fullPath(path);
    // The draft lies in the target's own folder, as `rename` cannot cross file systems.
    const std::string draft = target + ".new";
    if (writeToDisk(draft, content, flush) && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

bool remove(const std::string& path)
{
    std::error_code ignored;
    return fs::remove(fullPath(path), ignored);
}

} // namespace engine::files
