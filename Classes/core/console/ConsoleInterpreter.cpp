#include "core/console/ConsoleInterpreter.h"

#include "utils/StringUtils.h"

#include <charconv>
#include <optional>

namespace verdalune::core::console {

using namespace utils::StringUtils;

namespace {

/// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> numberFrom(const std::string& text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool startsName(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') || character == '_';
}

/// Walks along a command for as long as it is well formed.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    /// After a failure, that of the offending character; the length of the text when that ended too soon.
    std::size_t position() const { return position_; }

    bool command()
    {
        if (!skipWhile(startsName))
            return false;
        skipWhile([](char character) { return startsName(character) || isDigit(character); });
        if (!take("("))
            return false;
        while (!take(")")) {
            if (!argument())
                return false;
            take(",");
        }
        return position_ == text_.size();
    }

private:
    /// Stops before the comma or the bracket that ends the argument.
    bool argument()
    {
        const std::size_t start = position_;
        if (take("\"")) {
            skipWhile([](char character) { return character != '"' && character != ','; });
            const bool sound = take("\"");
            if (sound && !endsArgument())
                --position_;
            return sound && endsArgument();
        }
        if (take("true") || take("false")) {
            if (!endsArgument())
                position_ = start;
            return endsArgument();
        }
        return skipWhile(isDigit) && endsArgument();
    }

    bool endsArgument() const { return rest().starts_with(',') || rest().starts_with(')'); }

    bool take(std::string_view word)
    {
        const bool found = rest().starts_with(word);
        position_ += found ? word.size() : 0;
        return found;
    }

    bool skipWhile(bool (*belongs)(char))
    {
        const std::size_t start = position_;
        while (position_ < text_.size() && belongs(text_[position_]))
            ++position_;
        return position_ > start;
    }

    std::string_view rest() const { return text_.substr(position_); }

    std::string_view text_;
    std::size_t position_ = 0;
};

std::string nameOf(const std::string& command)
{
    return command.substr(0, command.find('('));
}

/// A text may hold brackets, so the arguments reach to the last one.
std::vector<std::string> argumentsOf(const std::string& command)
{
    const std::size_t open = command.find('(');
    if (open == std::string::npos)
        return {};
    return split(command.substr(open + 1, command.rfind(')') - open - 1), ",");
}

bool hasType(const std::string& argument, const std::string& type)
{
    if (type == "bool")
        return argument == "true" || argument == "false";
    if (type == "int")
        return isDigit(argument.front()) && numberFrom<int>(argument);
    if (type == "float")
        return numberFrom<float>(argument).has_value();
    return argument.starts_with('"');
}

} // namespace

param::param(const std::string& type, const std::string& source)
{
    if (type == "bool")
        flag = source == "true";
    else if (type == "int")
        integer = numberFrom<int>(source).value_or(0);
    else if (type == "float")
        real = numberFrom<float>(source).value_or(0);
    else
        text = source;
}

void ConsoleInterpreter::registerFunction(const std::string& name, const std::string& types, Handler handler)
{
    functions_[name] = {std::move(handler), split(types, ", ")};
}

std::string ConsoleInterpreter::exec(std::string command)
{
    removeSpace(command);
    if (!checkSyntax(command) || !checkSemantics(command))
        return lastError_;

    const ConsoleFunction& function = functions_.at(nameOf(command));
    std::vector<param> params;
    for (const std::string& argument : argumentsOf(command)) {
        const std::string& type = function.types[params.size()];
        params.emplace_back(type, type == "string" ? argument.substr(1, argument.size() - 2) : argument);
    }
    return function.handler(params);
}

bool ConsoleInterpreter::checkSyntax(std::string command)
{
    removeSpace(command);
    Scanner scanner(command);
    if (scanner.command())
        return true;
    if (scanner.position() == command.size())
        return refuse("Error, invalid input: unexpected end of command");
    // One byte of a longer character would not be valid in a text message.
    return refuse(replaceInvalidUtf8(stringFormat("unexpected character %c at %d", command[scanner.position()],
                                                  static_cast<int>(scanner.position()))));
}

bool ConsoleInterpreter::checkSemantics(std::string command)
{
    removeSpace(command);
    const std::string name = nameOf(command);
    const auto function = functions_.find(name);
    if (function == functions_.end())
        return refuse(stringFormat("Error, invalid input: function %s is not registered.", name));

    const std::vector<std::string>& types = function->second.types;
    const std::vector<std::string> arguments = argumentsOf(command);
    if (arguments.size() != types.size())
        return refuse(stringFormat("Error, invalid input: %s expects %zu arguments, but received %zu", name,
                                   types.size(), arguments.size()));

    for (std::size_t index = 0; index < types.size(); ++index) {
        if (hasType(arguments[index], types[index]))
            continue;
        if (types[index] == "string")
            return refuse(stringFormat("Error, Invalid input: parameter %zu should be string", index + 1));
        return refuse(stringFormat("Error, invalid input: parameter %zu should be %s", index + 1, types[index]));
    }
    return true;
}

bool ConsoleInterpreter::refuse(std::string error)
{
    lastError_ = std::move(error);
    return false;
}

} // namespace verdalune::core::console
