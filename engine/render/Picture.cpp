/*
 * Turns an asset path into a picture, from a packed sheet page if the index lists it and from a
 * loose PNG file otherwise. A lookup first makes sure that the index of the current assets folder
 * has been read, then searches the map of known pictures, and only then opens a file, whose
 * picture joins the map. Frame names form a second map that leads to paths, so a sheet must be
 * loaded before its frames are asked for. Here only sizes are read from picture files; the pixels
 * wait until a texture is bound.
 */
#include "engine/render/Picture.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <array>
#include <fstream>
#include <optional>
#include <unordered_map>

namespace engine::pictures {
namespace {

constexpr const char* kIndexPath = "sheets/index.json";

/// One entry of the sheet index, in pixels.
struct Placement
{
    // The order is that of the nine numbers in an index entry, as `readPlacement` fills them in by
    // position.
    int page, x, y, width, height, left, top, fullWidth, fullHeight;
};

struct Catalogue
{
    std::string indexRead; // the full path, as the assets folder may change
    // Entries are added but never erased, and this kind of map doesn't move its elements when it
    // grows, so the pointers that `find` hands out stay valid.
    std::unordered_map<std::string, Picture> byPath;
    std::unordered_map<std::string, std::string> framePaths;
};

// `top` counts down from the upper edge but `visible` counts up from the lower one, hence the
// flip: 60 pixels of height, 10 below the top of a 100 pixel picture, start at (100 - 10 - 60) / 2
// = 15 units. The shares need no flip, as both sides count from the top.
Picture makePicture(const std::string& path, Texture* texture, const Placement& at)
{
    const auto units = [](int pixels) { return static_cast<float>(pixels) / kPixelsPerUnit; };
    const auto share = [](int pixels, int whole) { return static_cast<float>(pixels) / static_cast<float>(whole); };
    return {path, texture, Size(units(at.fullWidth), units(at.fullHeight)),
            Rect(units(at.left), units(at.fullHeight - at.top - at.height), units(at.width), units(at.height)),
            Rect(share(at.x, texture->width()), share(at.y, texture->height()), share(at.width, texture->width()),
                 share(at.height, texture->height()))};
}

const rapidjson::Value& member(const rapidjson::Value& object, const char* name)
{
    // One shared null value stands for whatever is absent, so callers need only test the type. It
    // is static because a reference to it is returned.
    static const rapidjson::Value absent;
    return object.IsObject() && object.HasMember(name) ? object[name] : absent;
}

Texture* readPage(const rapidjson::Value& page)
{
    const auto& file = member(page, "file");
    const auto& width = member(page, "width");
    const auto& height = member(page, "height");
    if (!file.IsString() || !width.IsInt() || !height.IsInt() || width.GetInt() <= 0 || height.GetInt() <= 0)
        return nullptr;
    return files::exists(file.GetString()) ? create<Texture>(file.GetString(), width.GetInt(), height.GetInt())
                                           : nullptr;
}

std::optional<Placement> readPlacement(const rapidjson::Value& entry)
{
    const auto isCount = [](const rapidjson::Value& value) { return value.IsInt() && value.GetInt() >= 0; };
    // Negative numbers are refused here, so `readIndex` has only the upper bound of the page
    // number left to check.
    if (!entry.IsArray() || entry.Size() != 9 || !std::all_of(entry.Begin(), entry.End(), isCount))
        return std::nullopt;
    const auto at = [&](unsigned index) { return entry[index].GetInt(); };
    return Placement{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8)};
}

void readIndex(Catalogue& catalogue)
{
    const auto text = files::read(kIndexPath);
    if (!text)
        return;
    rapidjson::Document index;
    // A syntax error leaves the document null; both members then come back absent and the check
    // below reports it.
    index.Parse(text->c_str());
    const auto& pageList = member(index, "pages");
    const auto& pictureList = member(index, "pictures");
    if (!pageList.IsArray() || !pictureList.IsObject())
        return logError(std::string("cannot read the sheet index ") + kIndexPath);

    std::vector<Texture*> pages;
    // An unusable page still takes its place in the list, as null, because entries refer to pages
    // by position.
    for (const auto& page : pageList.GetArray())
        pages.push_back(readPage(page));
    for (const auto& entry : pictureList.GetObject()) {
        const auto placement = readPlacement(entry.value);
        // A skipped entry stays out of the map, so `find` will try its path as a loose file.
        if (!placement || placement->page >= std::ssize(pages) || !pages[placement->page])
            continue;
        const std::string path = entry.name.GetString();
        catalogue.byPath.emplace(path, makePicture(path, pages[placement->page], *placement));
    }
}

Catalogue& catalogue()
{
    // Never destroyed: by then the graphics device is gone.
    static auto* instance = new Catalogue;
    // The new path is stored before the index is read, so a missing or broken index is tried once
    // per folder and not at every lookup.
    if (const std::string path = files::fullPath(kIndexPath); std::exchange(instance->indexRead, path) != path)
        readIndex(*instance);
    return *instance;
}

/// Reads the size from a PNG file's header and makes sure the file is not cut short.
std::optional<Placement> measurePng(const std::string& path)
{
    std::ifstream file(files::fullPath(path), std::ios::binary);
    // A PNG starts with 8 bytes of signature, then the length and type of the first chunk, 4 bytes
    // each. That puts the width at byte 16 and the height at byte 20.
    std::string head(24, '\0');
    std::string lastChunk(4, '\0');
    // The closing chunk's type is followed by a 4 byte checksum, so it starts 8 bytes before the
    // end. A failed open, read or seek leaves the stream failed, and the single test below catches
    // them all.
    file.read(head.data(), std::ssize(head)).seekg(-8, std::ios::end).read(lastChunk.data(), std::ssize(lastChunk));
    if (!file || !head.starts_with("\x89PNG\r\n\x1a\n") || lastChunk != "IEND")
        return std::nullopt;
    const auto number = [&](std::size_t at) {
        // The highest byte comes first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640. A size of 65536 or
        // more gives 0 and is refused below.
        const bool isSmall = head[at] == 0 && head[at + 1] == 0;
        return isSmall ? static_cast<std::uint8_t>(head[at + 2]) * 256 + static_cast<std::uint8_t>(head[at + 3]) : 0;
    };
    const int width = number(16);
    const int height = number(20);
    if (width == 0 || height == 0)
        return std::nullopt;
    return Placement{0, 0, 0, width, height, 0, 0, width, height};
}

std::string withSingleSlashes(std::string path)
{
    // Without this, "a//b.png" and "a/b.png" would be two keys and load the same file into two
    // textures.
    path.erase(std::unique(path.begin(), path.end(), [](char a, char b) { return a == '/' && b == '/'; }), path.end());
    return path;
}

} // namespace

const Picture* find(const std::string& path)
{
    const std::string key = withSingleSlashes(path);
    auto& byPath = catalogue().byPath;
    if (const auto known = byPath.find(key); known != byPath.end())
        return &known->second;
    const auto whole = measurePng(key);
    // A failure is not remembered: a file that turns up later is found, but each failed lookup
    // goes to the disk again.
    if (!whole)
        return nullptr;
    return &(byPath[key] = makePicture(key, create<Texture>(key, whole->width, whole->height), *whole));
}

const Picture* get(const std::string& path)
{
    const Picture* picture = find(path);
    if (!picture)
        logError("cannot load the picture " + path);
    return picture;
}

bool loadSheet(const std::string& path)
{
    pugi::xml_document sheet;
    if (!sheet.load_file(files::fullPath(path).c_str()) || !sheet.child("plist").child("dict")) {
        logError("cannot load the sheet " + path);
        return false;
    }
    auto& framePaths = catalogue().framePaths;
    // Keys and values are siblings in the dictionary, so a key's path is the next string after it.
    // This needs a string for each key, or a key would pick up the value of a later one.
    for (const pugi::xml_node key : sheet.child("plist").child("dict").children("key"))
        framePaths[key.child_value()] = key.next_sibling("string").child_value();
    return true;
}

const Picture* frame(const std::string& name)
{
    const auto& framePaths = catalogue().framePaths;
    if (const auto known = framePaths.find(name); known != framePaths.end())
        return get(known->second);
    logError("no loaded sheet has the frame " + name);
    return nullptr;
}

void unload(const std::string& path)
{
    // A sheet page is shared, so its other pictures lose the device's copy too; the next `bind`
    // loads it again.
    if (const Picture* picture = find(path))
        picture->texture->unload();
}

} // namespace engine::pictures
