#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// File access. A relative path names one of the packaged assets; an absolute path is taken as it is.
namespace engine::files {

void setAssetsFolder(const std::string& folder);

/// Sets the folder for the player's own files and creates it.
void setWritableFolder(const std::string& folder);

/// The folder for the player's own files, ending in "/".
const std::string& writableFolder();

std::string fullPath(const std::string& path);

bool exists(const std::string& path);

/// The size in bytes; nothing for a missing file.
std::optional<std::uintmax_t> size(const std::string& path);

/// The whole file, text or bytes; nothing when it cannot be read.
std::optional<std::string> read(const std::string& path);

enum class Flush
{
    NOW,   ///< Waits for the disk, which can take several frames.
    LATER, ///< A power cut may still lose the file.
};

/// Replaces the file atomically: after a failure or a crash the earlier content is still whole.
bool write(const std::string& path, std::string_view content, Flush flush = Flush::NOW);

bool remove(const std::string& path);

} // namespace engine::files
