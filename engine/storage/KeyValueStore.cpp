#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace engine {
namespace {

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
    return parseNumber(getString(key), fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const
{
    return parseNumber(getString(key), fallback);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const
{
    const std::string text = getString(key);
    return text == "true" || (text != "false" && fallback);
}

void KeyValueStore::setString(const std::string& key, const std::string& value)
{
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
    if (!document.load_buffer(text->data(), text->size()))
        return logError("the settings are corrupt and start empty: " + file_);
    for (const pugi::xml_node entry : document.child("settings").children("entry"))
        values_[entry.attribute("key").value()] = entry.attribute("value").value();
}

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
