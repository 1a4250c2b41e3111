/*
 * Replaces each ${...} in a text by the value of the expression inside. substitute cuts the
 * expressions out and gives each to a Parser, which reads and calculates in one pass with no tree
 * between: choice calls operation, that calls operand, and operand comes back to choice for
 * brackets and arguments. Values are numbers or text and turn into one another as an operator
 * needs. Whatever cannot be read, found or turned into a number throws std::invalid_argument.
 */
#include "platform/markup/Expression.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <variant>

#include <fmt/core.h>

#include "platform/base/Random.h"
#include "platform/base/Strings.h"

namespace brakmoor {
namespace {

using Value = std::variant<double, std::string>;
using Numbers = std::vector<double>;

// Text counts as a number only if all of it is one, apart from space around it: " 12 " does,
// "12px" and the empty text do not.
std::optional<double> asNumber(const Value& value) {
    if (const double* number = std::get_if<double>(&value)) return *number;
    const std::string_view text = trimmed(std::get<std::string>(value));
    double number = 0.0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string asText(const Value& value) {
    if (const double* number = std::get_if<double>(&value)) {
        // Takes tiny leftovers of arithmetic, and minus zero, for a plain 0, which isTruthy counts
        // as false. Nine digits hide rounding: 0.1 + 0.2 becomes 0.3.
        return std::abs(*number) < 1e-9 ? "0" : fmt::format("{:.9g}", *number);
    }
    return std::get<std::string>(value);
}

double number(const Value& value) {
    if (const auto parsed = asNumber(value)) return *parsed;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", asText(value)));
}

bool truth(const Value& value) {
    return isTruthy(asText(value));
}

bool same(const Value& left, const Value& right) {
    const auto a = asNumber(left);
    const auto b = asNumber(right);
    // Compares as numbers if both sides can be read so, which makes '1.0' equal to 1, and
    // otherwise as text.
    return a && b ? *a == *b : asText(left) == asText(right);
}

// A higher precedence binds tighter. Both operands are worked out before apply runs, so an error
// on the right of || or && throws even if the left has settled the result. The signs that are
// words include a space, so one must follow them.
struct Operator {
    std::string_view sign;
    int precedence;
    double (*apply)(const Value&, const Value&);
};

using Side = const Value&;

// Where one sign begins with another, the longer comes first.
constexpr Operator kOperators[] = {
    {"||", 1, [](Side a, Side b) -> double { return truth(a) || truth(b); }},
    {"or ", 1, [](Side a, Side b) -> double { return truth(a) || truth(b); }},
    {"&&", 2, [](Side a, Side b) -> double { return truth(a) && truth(b); }},
    {"and ", 2, [](Side a, Side b) -> double { return truth(a) && truth(b); }},
    {"==", 3, [](Side a, Side b) -> double { return same(a, b); }},
    {"!=", 3, [](Side a, Side b) -> double { return !same(a, b); }},
    {"<=", 3, [](Side a, Side b) -> double { return number(a) <= number(b); }},
    {"le ", 3, [](Side a, Side b) -> double { return number(a) <= number(b); }},
    {">=", 3, [](Side a, Side b) -> double { return number(a) >= number(b); }},
    {"<", 3, [](Side a, Side b) -> double { return number(a) < number(b); }},
    {"lt ", 3, [](Side a, Side b) -> double { return number(a) < number(b); }},
    {">", 3, [](Side a, Side b) -> double { return number(a) > number(b); }},
    {"+", 4, [](Side a, Side b) { return number(a) + number(b); }},
    {"-", 4, [](Side a, Side b) { return number(a) - number(b); }},
    {"*", 5, [](Side a, Side b) { return number(a) * number(b); }},
    {"/", 5, [](Side a, Side b) { return number(a) / number(b); }},
    {"%", 5, [](Side a, Side b) { return std::fmod(number(a), number(b)); }},
};

struct Function {
    std::string_view name;
    std::size_t arity;
    double (*apply)(const Numbers&);
};

constexpr double kRadians = 3.141592653589793 / 180.0;

constexpr Function kFunctions[] = {
    {"abs", 1, [](const Numbers& n) { return std::abs(n[0]); }},
    {"floor", 1, [](const Numbers& n) { return std::floor(n[0]); }},
    {"round", 1, [](const Numbers& n) { return std::round(n[0]); }},
    {"sqrt", 1, [](const Numbers& n) { return std::sqrt(n[0]); }},
    {"sin", 1, [](const Numbers& n) { return std::sin(n[0] * kRadians); }},
    {"cos", 1, [](const Numbers& n) { return std::cos(n[0] * kRadians); }},
    {"min", 2, [](const Numbers& n) { return std::min(n[0], n[1]); }},
    {"max", 2, [](const Numbers& n) { return std::max(n[0], n[1]); }},
    {"pow", 2, [](const Numbers& n) { return std::pow(n[0], n[1]); }},
    {"mix", 3, [](const Numbers& n) { return n[0] + (n[1] - n[0]) * n[2]; }},
    {"random", 1,
     [](const Numbers& n) -> double {
         // The seed is a hash of the argument's text, so arguments that agree to nine digits share
         // a seed.
         return Random(static_cast<std::int32_t>(hashText(asText(n[0])))).value();
     }},
};

class Parser {
public:
    Parser(std::string_view text, const NameLookup& lookup) : rest_(text), lookup_(lookup) {}

    std::string evaluate() {
        const Value value = choice();
        // Anything left over is an error: without this, "1 2" would pass as 1.
        if (!trimmed(rest_).empty()) failHere();
        return asText(value);
    }

private:
    // Both branches are read and worked out whatever the condition, because reading is what moves
    // rest_ past them; an unknown name in the branch not taken throws too. As the last branch is a
    // choice of its own, a ? b : c ? d : e groups to the right.
    Value choice() {
        Value condition = operation(1);
        if (!take("?")) return condition;
        const Value yes = choice();
        expect(":");
        const Value no = choice();
        return truth(condition) ? yes : no;
    }

    Value operation(int lowestPrecedence) {
        Value left = operand();
        while (true) {
            rest_ = trimmed(rest_);
            const auto* next =
                std::ranges::find_if(kOperators, [&](const auto& op) { return rest_.starts_with(op.sign); });
            if (next == std::end(kOperators) || next->precedence < lowestPrecedence) return left;
            expect(next->sign);
            // Asking for one more on the right makes equal operators group from the left: in 10 -
            // 4 - 3 the right side stops after 4, left becomes 6 and the next round gives 3. In 2
            // + 3 * 4 the right side takes 3 * 4 first, which gives 14.
            left = next->apply(left, operation(next->precedence + 1));
        }
    }

    Value operand() {
        // Minus and ! take only the next operand, so they bind tighter than the operators of the
        // table: !a == b means (!a) == b.
        if (take("-")) return -number(operand());
        if (take("!")) return truth(operand()) ? 0.0 : 1.0;
        if (take("(")) {
            Value inner = choice();
            expect(")");
            return inner;
        }
        if (take("'")) {
            std::string text(takeWhile([](char letter) { return letter != '\''; }));
            expect("'");
            return text;
        }
        if (const auto digits = takeWhile([](char letter) { return isDigit(letter) || letter == '.'; });
            !digits.empty()) {
            return number(std::string(digits));
        }
        const std::string_view name =
            takeWhile([](char letter) { return isDigit(letter) || isLetter(letter); });
        if (name.empty()) failHere();
        if (take("(")) return call(name);
        // The lookup goes before pi, so a name given from outside can replace it.
        if (const std::string* value = lookup_(name)) return *value;
        if (name == "pi") return kRadians * 180.0;
        throw std::invalid_argument(fmt::format("nothing is called \"{}\"", name));
    }

    Value call(std::string_view name) {
        std::vector<Value> arguments;
        do {
            arguments.push_back(choice());
        } while (take(","));
        expect(")");

        if (name == "word" && arguments.size() == 2) {
            const std::string list = asText(arguments[0]);
            const auto pieces = words(list);
            const double position = number(arguments[1]);
            // Positions count from 0 and lose their fraction: 1.9 picks the second word. Written
            // as a negation so that NaN, for which both comparisons are false, is refused too.
            if (!(position >= 0.0 && position < pieces.size()))
                throw std::invalid_argument("the list has no such word");
            return std::string(pieces[static_cast<std::size_t>(position)]);
        }
        for (const Function& function : kFunctions) {
            // The count has to match before apply runs, since the functions index their numbers
            // without a check.
            if (function.name != name || function.arity != arguments.size()) continue;
            Numbers numbers;
            std::ranges::transform(arguments, std::back_inserter(numbers), number);
            return function.apply(numbers);
        }
        throw std::invalid_argument(
            fmt::format("no function \"{}\" takes {} values", name, arguments.size()));
    }

    static bool isDigit(char letter) { return letter >= '0' && letter <= '9'; }
    static bool isLetter(char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '_';
    }

    std::string_view takeWhile(bool (*belongs)(char)) {
        // The result is a view of the text that was handed in, so it stays good after rest_ moves
        // on.
        const std::string_view taken =
            rest_.substr(0, std::ranges::find_if_not(rest_, belongs) - rest_.begin());
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool take(std::string_view sign) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) failHere();
    }

    [[noreturn]] void failHere() const {
        throw std::invalid_argument(fmt::format("cannot go on at \"{}\"", rest_));
    }

    std::string_view rest_;
    const NameLookup& lookup_;
};

}  // namespace

std::string substitute(std::string_view text, const NameLookup& lookup) {
    std::string result;
    for (std::size_t open; (open = text.find("${")) != std::string_view::npos;) {
        // The first } ends the expression, so it cannot hold one. In a${1+2}b open is 1 and close
        // is 6, and the 3 letters from index 3 are evaluated, which gives a3b. Results are not
        // searched for ${ again.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::invalid_argument("a ${ is not closed");
        result += text.substr(0, open);
        result += Parser(text.substr(open + 2, close - open - 2), lookup).evaluate();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool isTruthy(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

}  // namespace brakmoor
