/*
 * Reads an expression by recursive descent and computes its value in the same pass, with no syntax
 * tree in between. Control runs from conditions through binary operators, sorted by precedence,
 * down to signs, literals, names and calls, all eating from the front of one shared view of the
 * rest. The Environment resolves names and functions and is told of failures; reading then goes on
 * with some substitute value, so the returned value alone does not show an error. Interpolation
 * cuts a text at its braces and hands what lies between them to the same evaluator.
 */
#include "tools/content/draw/Expression.h"

#include <cctype>
#include <cmath>

namespace content {
namespace {

// A higher precedence binds tighter.
struct Operator {
    std::string_view symbol;
    int precedence;
};

// A symbol stands before any other that it begins with.
constexpr Operator kOperators[] = {{"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<=", 4}, {">=", 4}, {"<", 4},
                                   {">", 4},  {"+", 5},  {"-", 5},  {"*", 6},  {"/", 6},  {"%", 6}};

Value truth(bool condition) {
    return condition ? 1.0 : 0.0;
}

/// Evaluates while it parses. The branch of a condition that is not taken is parsed with `m_skipping` set.
class Parser {
public:
    Parser(std::string_view source, Environment& environment)
        : m_source(source), m_rest(source), m_environment(environment) {}

    Value whole() {
        Value value = conditional();
        skipBlanks();
        if (!m_rest.empty()) syntaxError();
        return value;
    }

private:
    // Both branches are read, since the text after them must be reached, but names and calls are
    // resolved only in the one taken. A branch is itself a conditional, so a ? 1 : b ? 2 : 3
    // groups to the right.
    Value conditional() {
        Value condition = binary(1);
        if (!accept('?')) return condition;
        const bool taken = condition.isTrue();
        Value whenTrue = parseIf(taken, [this] { return conditional(); });
        expect(':');
        Value whenFalse = parseIf(!taken, [this] { return conditional(); });
        return taken ? whenTrue : whenFalse;
    }

    Value binary(int lowestPrecedence) {
        Value left = unary();
        while (const Operator* found = acceptOperator(lowestPrecedence)) {
            // A true left side settles || and a false one settles &&. The right side is then read
            // without effect and left stands as the result.
            const bool decided = found->symbol == (left.isTrue() ? "||" : "&&");
            // Asking for a higher precedence on the right groups equals to the left: in 8 - 3 - 2
            // the right side stops after 3, left becomes 5, and the next round takes off 2.
            const Value right = parseIf(!decided, [&] { return binary(found->precedence + 1); });
            if (!decided && !m_skipping) left = apply(found->symbol, left, right);
        }
        return left;
    }

    Value apply(std::string_view symbol, const Value& left, const Value& right) {
        // Reached only when the left side did not decide, so the result is the right operand
        // itself, not 1 or 0.
        if (symbol == "||" || symbol == "&&") return right;
        if (symbol == "==") return truth(left.text() == right.text());
        if (symbol == "!=") return truth(left.text() != right.text());
        // Adds only when both sides read as numbers; otherwise joins them as text.
        if (symbol == "+" && !(left.number() && right.number())) return left.text() + right.text();
        const double a = m_environment.numberOf(left);
        const double b = m_environment.numberOf(right);
        if (symbol == "+") return a + b;
        if (symbol == "-") return a - b;
        if (symbol == "*") return a * b;
        if (symbol == "/") return b == 0 ? 0 : a / b;
        // Rounding down gives the result the sign of b, so -1 % 3 is 2. A zero divisor gives 0, as
        // in division.
        if (symbol == "%") return b == 0 ? 0 : a - b * std::floor(a / b);
        if (symbol == "<") return truth(a < b);
        if (symbol == ">") return truth(a > b);
        return truth(symbol == "<=" ? a <= b : a >= b);
    }

    Value unary() {
        if (accept('!')) return truth(!unary().isTrue());
        if (!accept('-')) return primary();
        const Value operand = unary();
        // A skipped operand may be an empty value, which must not be reported as not being a
        // number.
        return m_skipping ? operand : -m_environment.numberOf(operand);
    }

    Value primary() {
        if (accept('(')) {
            Value inner = conditional();
            expect(')');
            return inner;
        }
        if (accept('\'')) {
            const std::string text(takeWhile([](char c) { return c != '\''; }));
            expect('\'');
            return text;
        }
        const std::string_view word =
            takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; });
        if (word.empty()) return syntaxError();
        if (word.front() == '#') return std::string(word);
        // Numbers are tried before names because both are made of the same characters.
        if (const auto number = parseNumber(word)) return *number;
        if (accept('(')) return call(word);
        return m_skipping ? Value() : m_environment.variable(word);
    }

    Value call(std::string_view name) {
        std::vector<Value> arguments;
        if (!accept(')')) {
            do {
                arguments.push_back(conditional());
            } while (accept(','));
            expect(')');
        }
        return m_skipping ? Value() : m_environment.call(name, arguments);
    }

    template <typename Parse>
    Value parseIf(bool wanted, Parse parse) {
        const bool wasSkipping = m_skipping;
        // Skipping is inherited: a wanted branch inside a skipped one must stay without effect
        // too.
        m_skipping = wasSkipping || !wanted;
        Value value = parse();
        m_skipping = wasSkipping;
        return value;
    }

    template <typename Test>
    std::string_view takeWhile(Test test) {
        size_t length = 0;
        while (length < m_rest.size() && test(m_rest[length])) ++length;
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return taken;
    }

    void skipBlanks() {
        takeWhile([](unsigned char c) { return std::isspace(c); });
    }

    const Operator* acceptOperator(int lowestPrecedence) {
        skipBlanks();
        for (const Operator& candidate : kOperators) {
            if (!m_rest.starts_with(candidate.symbol)) continue;
            // The longest symbol at this spot has been found, so no shorter one may be tried. It
            // stays unread for an outer binary() with a lower limit.
            if (candidate.precedence < lowestPrecedence) break;
            m_rest.remove_prefix(candidate.symbol.size());
            return &candidate;
        }
        return nullptr;
    }

    bool accept(char symbol) {
        skipBlanks();
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    void expect(char symbol) {
        if (!accept(symbol)) syntaxError();
    }

    Value syntaxError() {
        m_environment.fail("cannot read the expression {" + std::string(m_source) + "}");
        // Dropping the rest ends the loops of all callers, since nothing more can be accepted.
        // Syntax errors are reported even in a skipped branch.
        m_rest = {};
        return {};
    }

    // Kept whole for the error message, while m_rest shrinks.
    std::string_view m_source;
    std::string_view m_rest;
    Environment& m_environment;
    bool m_skipping = false;
};

}  // namespace

double Environment::numberOf(const Value& value) {
    const auto number = value.number();
    if (!number) fail("'" + value.text() + "' is not a number");
    return number.value_or(0);
}

Value evaluate(std::string_view expression, Environment& environment) {
    return Parser(expression, environment).whole();
}

Value interpolate(std::string_view text, Environment& environment) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) {
            environment.fail("a brace is left open in " + std::string(text));
            // The unread text, brace included, is still appended below.
            break;
        }
        Value value = evaluate(text.substr(open + 1, close - open - 1), environment);
        // A lone expression keeps its full precision.
        if (result.empty() && open == 0 && close + 1 == text.size()) return value;
        // For a{1 + 1}b this appends a and 2, and leaves b for the final append.
        result.append(text.substr(0, open)).append(value.text());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace content
