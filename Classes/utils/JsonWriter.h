#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace verdalune::utils {

class Json;
class JsonArray;
class JsonObject;

/// The compact text of one JSON value. Whatever can be put into a `JsonObject` or a `JsonArray` converts to it.
class JsonValue
{
public:
    JsonValue(std::nullptr_t) : text_("null") {}
    JsonValue(bool value) : text_(value ? "true" : "false") {}
    template <std::integral Integer>
    JsonValue(Integer value) : text_(std::to_string(value))
    {
    }
    JsonValue(double value);
    JsonValue(std::string_view value);
    JsonValue(const char* value) : JsonValue(std::string_view(value)) {}
    JsonValue(const std::string& value) : JsonValue(std::string_view(value)) {}
    JsonValue(const JsonObject& value);
    JsonValue(const JsonArray& value);
    JsonValue(const Json& value);
    template <class Element>
    JsonValue(const std::vector<Element>& elements);

    const std::string& toString() const { return text_; }

private:
    std::string text_;
};

/// Builds a compact JSON object whose members keep the order in which they were added.
///
///     JsonObject().add("id", 7).add("tags", JsonArray().add("ripe")).toString()
class JsonObject
{
public:
    JsonObject& add(std::string_view key, const JsonValue& value) &;
    JsonObject add(std::string_view key, const JsonValue& value) && { return std::move(add(key, value)); }

    bool empty() const { return members_.empty(); }
    std::string toString() const;
    std::string toPrettyString() const;

private:
    std::string members_;
};

/// Builds a compact JSON array.
class JsonArray
{
public:
    JsonArray& add(const JsonValue& value) &;
    JsonArray add(const JsonValue& value) && { return std::move(add(value)); }

    bool empty() const { return elements_.empty(); }
    std::string toString() const;

private:
    std::string elements_;
};

template <class Element>
JsonValue::JsonValue(const std::vector<Element>& elements)
{
    JsonArray array;
    for (const auto& element : elements)
        array.add(element);
    text_ = array.toString();
}

} // namespace verdalune::utils
