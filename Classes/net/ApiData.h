#pragma once

#include <string>
#include <unordered_map>

namespace verdalune::net {

/// The table of server operations. It turns a name such as "plant" into the address and the HTTP method that
/// api_data.json gives it.
class ApiData
{
public:
    enum class Method
    {
        GET,
        POST,
        PUT,
        DELETE,
    };

    struct Api
    {
        std::string name;
        std::string url;
        Method method = Method::GET;
    };

    static ApiData& getInstance();

    /// Replaces the table by the text of api_data.json. The addresses are built on the server address in force now.
    void load(const std::string& text);

    /// An unknown name is reported and gives an empty address, so that the request fails like any other.
    Api getApi(const std::string& name) const;

private:
    std::unordered_map<std::string, Api> apis_;
};

} // namespace verdalune::net
