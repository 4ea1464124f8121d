#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace verdalune::utils {

/// Outside data was not what the reader expected. The text names the source and the path, as in
/// "game_data.json: items[3].price: expected an integer".
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A checked, read-only view of a JSON value. Everything from the network or from disk is read through it.
///
///     const Json answer = Json::parse(text, "login");
///     const int coin = answer["data"]["coin"].asInt();
///     for (const Json& farm : answer["data"]["farms"].elementsOrEmpty()) ...
///
/// Stepping into a value never throws: what is not there is *absent*. The `as…` readers throw `JsonError` unless the
/// value is there with the right type and range. The `…Or` readers also accept an absent or null value. A view keeps
/// its document alive and is cheap to copy.
class Json
{
public:
    struct Member;

    /// An absent value.
    Json() = default;

    /// `source` names the file or the operation in errors.
    static Json parse(std::string_view text, std::string source = {});
    static std::optional<Json> tryParse(std::string_view text, std::string source = {});

    Json operator[](std::string_view key) const;
    Json at(std::size_t index) const;

    /// Whether the member is there and is not null.
    bool has(std::string_view key) const { return (*this)[key].hasValue(); }
    bool hasValue() const { return exists() && !isNull(); }
    bool exists() const { return value_ != nullptr; }

    bool isNull() const;
    bool isBool() const;
    bool isTrue() const;
    bool isInt() const;
    bool isInt64() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;
    int asInt() const;
    int asIntBetween(int lowest, int highest) const;
    unsigned asUnsigned() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    bool boolOr(bool fallback) const { return hasValue() ? asBool() : fallback; }
    int intOr(int fallback) const { return hasValue() ? asInt() : fallback; }
    std::int64_t int64Or(std::int64_t fallback) const { return hasValue() ? asInt64() : fallback; }
    float floatOr(float fallback) const { return hasValue() ? asFloat() : fallback; }
    double doubleOr(double fallback) const { return hasValue() ? asDouble() : fallback; }
    std::string stringOr(std::string fallback) const { return hasValue() ? asString() : std::move(fallback); }

    /// The number of elements of an array or of members of an object.
    std::size_t size() const;

    std::vector<Json> elements() const;
    std::vector<Json> elementsOrEmpty() const;

    /// The members of an object in the order of the text.
    std::vector<Member> members() const;
    std::vector<Member> membersOrEmpty() const;

    /// What `read` makes of each element: `tags.map(&Json::asString)`, `farms.map(readFarm)`.
    template <class Read>
    auto map(Read read) const
    {
        std::vector<std::decay_t<std::invoke_result_t<Read, const Json&>>> results;
        for (const Json& element : elements()) {
            if constexpr (std::is_member_function_pointer_v<Read>)
                results.push_back((element.*read)());
            else
                results.push_back(read(element));
        }
        return results;
    }

    std::string toString() const;
    std::string toPrettyString() const;

    /// Throws the `JsonError` that names this value, for checks that only the caller can make.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const void* value);
    Json absent(std::string step) const;
    void expect(bool holds, const char* what) const;

    std::shared_ptr<const Document> document_;
    const void* value_ = nullptr;
    // Of an absent value: the last value on the way to it that is there, and the steps from that one.
    const void* ancestor_ = nullptr;
    std::string missingSteps_;
};

struct Json::Member
{
    std::string key;
    Json value;
};

} // namespace verdalune::utils
