#pragma once

#include <string>
#include <unordered_map>

namespace verdalune::data {

/// Every text that the player sees, by id. The texts are unshaped and may hold printf placeholders.
class StringsData
{
public:
    static StringsData& getInstance();

    /// Takes the content of "strings.json". Throws `utils::JsonError` when that is malformed.
    void load(const std::string& text);

    /// An unknown id gives an empty text, and asserts the first time.
    std::string getString(const std::string& id) const;

private:
    mutable std::unordered_map<std::string, std::string> strings_;
};

} // namespace verdalune::data
