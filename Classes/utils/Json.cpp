/*
 * Reads JSON through checked views of a rapidjson tree. parse builds one shared Document; the
 * views stepped from it hold that shared pointer and a bare pointer into the tree, so the tree
 * must not change after parsing. A step that finds nothing gives an absent view that remembers
 * where the path broke off. Readers check the type through expect, which ends in fail when it does
 * not hold. The header does without rapidjson, which is why value_ is a void pointer that raw
 * casts back.
 */
#include "utils/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace verdalune::utils {

struct Json::Document
{
    rapidjson::Document root;
    std::string source;
};

namespace {

using rapidjson::Value;

// Iterative, so that a deeply nested text cannot exhaust the stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The pointer must not be null, so callers first test exists() or a type.
const Value& raw(const void* value)
{
    return *static_cast<const Value*>(value);
}

// Taken by length, because a JSON string may contain a zero character.
std::string textOf(const Value& value)
{
    return {value.GetString(), value.GetStringLength()};
}

std::string indexStep(std::size_t index)
{
    return "[" + std::to_string(index) + "]";
}

/// Paths are only needed for errors, so they are searched for then rather than carried along by every view.
std::optional<std::string> findPath(const Value& from, const void* target, int depthLeft = 64)
{
    // Compares addresses, not contents, so an equal value elsewhere is not mistaken for the
    // target. An empty path means "this very value", while nullopt means "not below here".
    if (&from == target)
        return "";
    // Each level puts its own step before what the deeper call found: "[3]" before ".price", then
    // ".items" before both. The depth limit bounds the recursion; a value more than 64 levels down
    // is not found, and its error lacks the path to it.
    if (depthLeft > 0 && from.IsObject()) {
        for (const auto& member : from.GetObject())
            if (const auto rest = findPath(member.value, target, depthLeft - 1))
                return "." + textOf(member.name) + *rest;
    } else if (depthLeft > 0 && from.IsArray()) {
        for (rapidjson::SizeType index = 0; index < from.Size(); ++index)
            if (const auto rest = findPath(from[index], target, depthLeft - 1))
                return indexStep(index) + *rest;
    }
    return std::nullopt;
}

std::string prefix(const std::string& place)
{
    return place.empty() ? "" : place + ": ";
}

template <template <class...> class Writer>
std::string write(const Value& value)
{
    rapidjson::StringBuffer buffer;
    Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// The rapidjson writers also have a numeric template parameter, which `template <class...>` cannot
// match. The aliases leave only the stream open.
template <class Stream>
using CompactWriter = rapidjson::Writer<Stream>;
template <class Stream>
using PrettyWriter = rapidjson::PrettyWriter<Stream>;

} // namespace

Json::Json(std::shared_ptr<const Document> document, const void* value) : document_(std::move(document)), value_(value)
{
}

Json Json::parse(std::string_view text, std::string source)
{
    // Byte offsets in errors therefore count from after the mark.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    const auto document = std::make_shared<Document>();
    document->source = std::move(source);
    // An empty view may hold a null pointer, hence the "". Empty text is then an ordinary parse
    // error. The parser copies strings into the tree, so `text` need not outlive this call.
    if (document->root.Parse<kParseFlags>(text.empty() ? "" : text.data(), text.size()).HasParseError())
        throw JsonError(prefix(document->source) + "not JSON at byte " +
                        std::to_string(document->root.GetErrorOffset()) + ": " +
                        rapidjson::GetParseError_En(document->root.GetParseError()));
    // Converted to Value first, because raw casts the void pointer back to exactly that type.
    return {document, static_cast<const Value*>(&document->root)};
}

std::optional<Json> Json::tryParse(std::string_view text, std::string source)
{
    // Only JsonError becomes nullopt; other exceptions, such as running out of memory, pass
    // through.
    try {
        return parse(text, std::move(source));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Json Json::operator[](std::string_view key) const
{
    // Searches in the order of the text, so the first of several equal keys wins. A value that is
    // not an object gives the same absent result as a missing key.
    if (isObject()) {
        for (const auto& member : raw(value_).GetObject())
            if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key)
                return {document_, &member.value};
    }
    return absent("." + std::string(key));
}

Json Json::at(std::size_t index) const
{
    // The bound is checked before the index is narrowed to rapidjson's smaller size type.
    if (isArray() && index < raw(value_).Size())
        return {document_, &raw(value_)[static_cast<rapidjson::SizeType>(index)]};
    return absent(indexStep(index));
}

Json Json::absent(std::string step) const
{
    // For answer["data"]["coin"] without "data", the first step stores the root as ancestor and
    // ".data"; the second keeps that ancestor and appends ".coin". Reading it then reports
    // "data.coin: missing".
    Json result(document_, nullptr);
    result.ancestor_ = exists() ? value_ : ancestor_;
    result.missingSteps_ = missingSteps_ + std::move(step);
    return result;
}

bool Json::isNull() const
{
    return exists() && raw(value_).IsNull();
}

bool Json::isBool() const
{
    return exists() && raw(value_).IsBool();
}

// Unlike asBool, this never throws: absent, null and other types are simply not true.
bool Json::isTrue() const
{
    return exists() && raw(value_).IsTrue();
}

bool Json::isInt() const
{
    return exists() && raw(value_).IsInt();
}

bool Json::isInt64() const
{
    return exists() && raw(value_).IsInt64();
}

bool Json::isNumber() const
{
    return exists() && raw(value_).IsNumber();
}

bool Json::isString() const
{
    return exists() && raw(value_).IsString();
}

bool Json::isArray() const
{
    return exists() && raw(value_).IsArray();
}

bool Json::isObject() const
{
    return exists() && raw(value_).IsObject();
}

bool Json::asBool() const
{
    expect(isBool(), "true or false");
    return raw(value_).GetBool();
}

int Json::asInt() const
{
    // Both 3.0 and 2147483648 fail here: the first is a floating-point number to rapidjson, the
    // second is too large.
    expect(isInt(), "a 32-bit integer");
    return raw(value_).GetInt();
}

int Json::asIntBetween(int lowest, int highest) const
{
    // Both bounds are allowed values.
    const int number = asInt();
    if (number < lowest || number > highest)
        fail("expected an integer from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return number;
}

unsigned Json::asUnsigned() const
{
    expect(exists() && raw(value_).IsUint(), "an unsigned 32-bit integer");
    return raw(value_).GetUint();
}

std::int64_t Json::asInt64() const
{
    expect(isInt64(), "a 64-bit integer");
    return raw(value_).GetInt64();
}

float Json::asFloat() const
{
    // Rounds to the nearest float, so 16777217 becomes 16777216.
    return static_cast<float>(asDouble());
}

double Json::asDouble() const
{
    expect(isNumber(), "a number");
    // Integers are accepted too and are converted.
    return raw(value_).GetDouble();
}

std::string Json::asString() const
{
    expect(isString(), "a string");
    return textOf(raw(value_));
}

std::size_t Json::size() const
{
    expect(isArray() || isObject(), "an array or an object");
    return isArray() ? raw(value_).Size() : raw(value_).MemberCount();
}

std::vector<Json> Json::elements() const
{
    expect(isArray(), "an array");
    std::vector<Json> result;
    result.reserve(size());
    // Each element shares the document, so it may outlive this view.
    for (const Value& element : raw(value_).GetArray())
        result.push_back({document_, &element});
    return result;
}

std::vector<Json> Json::elementsOrEmpty() const
{
    // Only an absent or null value counts as empty; a value of another type still throws.
    return hasValue() ? elements() : std::vector<Json>{};
}

std::vector<Json::Member> Json::members() const
{
    expect(isObject(), "an object");
    std::vector<Member> result;
    result.reserve(size());
    // Repeated keys are all listed, though operator[] finds only the first.
    for (const auto& member : raw(value_).GetObject())
        result.push_back({textOf(member.name), {document_, &member.value}});
    return result;
}

std::vector<Json::Member> Json::membersOrEmpty() const
{
    return hasValue() ? members() : std::vector<Member>{};
}

std::string Json::toString() const
{
    expect(exists(), "a value");
    return write<CompactWriter>(raw(value_));
}

std::string Json::toPrettyString() const
{
    expect(exists(), "a value");
    return write<PrettyWriter>(raw(value_));
}

void Json::expect(bool holds, const char* what) const
{
    // A null exists, so it is reported as the wrong type and not as missing.
    if (!holds)
        fail(exists() ? std::string("expected ") + what : "missing");
}

void Json::fail(std::string_view problem) const
{
    // Empty for a value that exists. For an absent one these steps follow the path of its last
    // existing ancestor. Without a document, as in a default-made Json, they are the whole path.
    std::string path = missingSteps_;
    if (document_)
        path = findPath(document_->root, exists() ? value_ : ancestor_).value_or("") + path;
    // Turns ".items[3].price" into "items[3].price"; a path that starts with an index stays as it
    // is.
    if (path.starts_with('.'))
        path.erase(0, 1);
    throw JsonError(prefix(document_ ? document_->source : "") + prefix(path) + std::string(problem));
}

} // namespace verdalune::utils
