#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace verdalune::core::console {

/// One argument of a command, read as its declared type: "bool", "int", "float" or "string".
struct param
{
    param(const std::string& type, const std::string& source);

    bool flag = false;
    int integer = 0;
    float real = 0;
    std::string text;
};

/// Checks and runs commands of the form `name(12,true,"text")`. Blanks count for nothing, numbers are whole and
/// unsigned, and a text holds neither a comma nor a quote. The commands themselves are in ConsoleCommands.cpp.
class ConsoleInterpreter
{
public:
    ConsoleInterpreter();

    /// The command's reply, or what is wrong with it.
    std::string exec(std::string command);

    bool checkSyntax(std::string command);
    bool checkSemantics(std::string command);

private:
    using Handler = std::function<std::string(const std::vector<param>&)>;

    struct ConsoleFunction
    {
        Handler handler;
        std::vector<std::string> types;
    };

    /// The types are listed as in a declaration: "bool, int".
    void registerFunction(const std::string& name, const std::string& types, Handler handler);
    bool refuse(std::string error);

    std::unordered_map<std::string, ConsoleFunction> functions_;
    std::string lastError_;
};

} // namespace verdalune::core::console
