/*
 * Keeps settings as strings in a map that mirrors one XML file. The typed getters parse what
 * `getString` finds, and the typed setters format their value and pass it to `setString`. That one
 * saves the whole map after a real change, as does `remove`. Loading happens in the constructor
 * and falls back to `salvage` when the document as a whole does not parse.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace engine {
namespace {

// The number must fill the whole text: "12" gives 12, while "12px", " 12" and an empty text give
// the fallback, as does a number out of range. `from_chars` ignores the locale, so the decimal
// sign is a point everywhere.
template <typename Number>
Number parseNumber(const std::string& text, Number fallback)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end ? value : fallback;
}

} // namespace

KeyValueStore& KeyValueStore::instance()
{
    // The path is settled at the first call, so the writable folder must be set before it.
    static KeyValueStore store{defaultPath()};
    return store;
}

std::string KeyValueStore::defaultPath()
{
    return files::writableFolder() + "UserDefault.xml";
}

KeyValueStore::KeyValueStore(std::string file) : file_(std::move(file))
{
    load();
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const
{
    // An absent key reads as an empty text, which `parseNumber` turns into the fallback.
    return parseNumber(getString(key), fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const
{
    return parseNumber(getString(key), fallback);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const
{
    const std::string text = getString(key);
    // Any text but the two exact words gives the fallback: "1" reads as true only if the fallback
    // is true.
    return text == "true" || (text != "false" && fallback);
}

void KeyValueStore::setString(const std::string& key, const std::string& value)
{
    // An unchanged value costs no write. A new key is saved even when its value is empty, which
    // the comparison alone would miss.
    const auto [entry, isNew] = values_.try_emplace(key);
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    save();
}

void KeyValueStore::setInt(const std::string& key, int value)
{
    setString(key, std::to_string(value));
}

void KeyValueStore::setFloat(const std::string& key, float value)
{
    // `to_chars` writes the shortest digits that read back as the same float, so a value survives
    // saving and loading exactly.
    char digits[32];
    setString(key, {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
}

void KeyValueStore::setBool(const std::string& key, bool value)
{
    setString(key, value ? "true" : "false");
}

void KeyValueStore::remove(const std::string& key)
{
    if (values_.erase(key) > 0)
        save();
}

void KeyValueStore::load()
{
    const std::optional<std::string> text = files::read(file_);
    if (!text)
        return;

    pugi::xml_document document;
    if (document.load_buffer(text->data(), text->size())) {
        for (const pugi::xml_node entry : document.child("settings").children("entry"))
            values_[entry.attribute("key").value()] = entry.attribute("value").value();
        return;
    }
    logError("the settings are damaged, and only their whole entries are kept: " + file_);
    // This fills only the map; the damaged file stays as it is until the next change saves over
    // it.
    salvage(*text);
}

/// Reads each entry on its own, so that the damage, a cut end most often, takes only the entries that it touches. An
/// entry reaches to the next tag, since a value holds no "<" (it is written as "&lt;"), and one cut short is no
/// well-formed element.
void KeyValueStore::salvage(const std::string& text)
{
    constexpr std::string_view kEntry = "<entry";
    for (std::size_t start = text.find(kEntry); start != std::string::npos; start = text.find(kEntry, start + 1)) {
        // For the last entry `find` gives npos, and `substr` then stops at the end of the text.
        const std::string_view element = std::string_view(text).substr(start, text.find('<', start + 1) - start);
        pugi::xml_document entry;
        if (!entry.load_buffer(element.data(), element.size()))
            continue;
        const pugi::xml_node read = entry.child("entry");
        // A longer tag name that merely begins with "entry" gives a null node here, whose
        // attributes are null too, and is passed over.
        if (read.attribute("key") && read.attribute("value"))
            values_[read.attribute("key").value()] = read.attribute("value").value();
    }
}

// Writes all the entries each time, so a change that could not be saved is written along with the
// next one.
void KeyValueStore::save() const
{
    pugi::xml_document document;
    pugi::xml_node settings = document.append_child("settings");
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = settings.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }

    std::ostringstream text;
    document.save(text);
    // Values change in the middle of a drag, several times a frame.
    if (!files::write(file_, text.str(), files::Flush::LATER))
        logError("cannot save the settings: " + file_);
}

} // namespace engine
