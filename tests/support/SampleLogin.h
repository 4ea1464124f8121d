#pragma once

#include <map>
#include <string>

namespace support {

/// The answer to the login of a level-1 player with an empty farm, to be changed member by member. Values are JSON
/// with single quotes in place of double ones; an empty value leaves its member out.
struct SampleLogin
{
    using Members = std::map<std::string, std::string>;

    SampleLogin();

    std::string text() const;

    Members data;
    Members inventory;
};

} // namespace support
