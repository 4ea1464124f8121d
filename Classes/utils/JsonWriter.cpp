/*
 * Builds compact JSON as plain text. A JsonValue holds its finished text from construction on; the
 * object and array builders join such texts with commas and add the outer brackets only in
 * toString, so they can keep growing after it.
 */
#include "utils/JsonWriter.h"

#include "utils/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace verdalune::utils {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

JsonValue::JsonValue(double value)
{
    rapidjson::StringBuffer buffer;
    // JSON has no way to say infinity or NaN.
    text_ = Writer(buffer).Double(value) ? buffer.GetString() : "null";
}

JsonValue::JsonValue(std::string_view value)
{
    rapidjson::StringBuffer buffer;
    // The writer adds the quotes and escapes.
    Writer(buffer).String(value.empty() ? "" : value.data(), static_cast<rapidjson::SizeType>(value.size()));
    text_.assign(buffer.GetString(), buffer.GetSize());
}

JsonValue::JsonValue(const JsonObject& value) : text_(value.toString()) {}

JsonValue::JsonValue(const JsonArray& value) : text_(value.toString()) {}

JsonValue::JsonValue(const Json& value) : text_(value.toString()) {}

JsonObject& JsonObject::add(std::string_view key, const JsonValue& value) &
{
    if (!empty())
        members_ += ',';
    // The key becomes a JsonValue to be quoted and escaped as well. Keys are not compared, so
    // adding one twice writes it twice.
    members_ += JsonValue(key).toString() + ':' + value.toString();
    return *this;
}

std::string JsonObject::toString() const
{
    return '{' + members_ + '}';
}

std::string JsonObject::toPrettyString() const
{
    // Only text is kept, so it is parsed again to be indented.
    return Json::parse(toString()).toPrettyString();
}

JsonArray& JsonArray::add(const JsonValue& value) &
{
    if (!empty())
        elements_ += ',';
    elements_ += value.toString();
    return *this;
}

std::string JsonArray::toString() const
{
    return '[' + elements_ + ']';
}

} // namespace verdalune::utils
