/*
 * Formats numbers and fills placeholders in texts. Format copies string arguments as they are and
 * passes numbers to FormatNumber, which picks Standard for a format letter with at most two digits
 * and Custom for the rest. Both work on the absolute value and add the sign last, once the rounded
 * digits are known.
 */
#include "core/utils/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace core {

namespace {

// Digits of |value| rounded to `decimals` places, halves away from zero as number patterns do.
std::string FixedDigits(double value, int decimals) {
    // The largest double has 309 digits before the point and a standard pattern asks for at most
    // 99 after it, so they fit; snprintf cuts anything longer.
    char buffer[512];
    // Rounding comes before printing because snprintf would round an exact half to even: 0.125 at
    // two places becomes 12.5, then 13, then "0.13", where "%.2f" alone gives "0.12".
    double scaled = std::round(std::fabs(value) * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, scaled);
    return buffer;
}

std::string Group(const std::string& integer) {
    std::string out;
    int count = 0;
    for (auto it = integer.rbegin(); it != integer.rend(); ++it) {
        // Counts from the right and adds a comma only when another digit follows, so "1234567"
        // gives "1,234,567" and "123" stays as it is. The input must hold digits only, without a
        // sign.
        if (count && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return out;
}

std::string Standard(double value, char kind, int precision) {
    bool negative = value < 0;
    std::string digits;
    switch (kind) {
        case 'n':
        case 'f': {
            // A precision of -1 means the pattern gave none.
            digits = FixedDigits(value, precision < 0 ? 2 : precision);
            if (kind == 'n') {
                size_t dot = digits.find('.');
                std::string integer = digits.substr(0, dot);
                digits = Group(integer) + (dot == std::string::npos ? "" : digits.substr(dot));
            }
            break;
        }
        case 'd': {
            digits = FixedDigits(value, 0);
            // Here the precision is a minimum width, not a number of decimals: 7 with "D3" gives
            // "007", and -7 gives "-007".
            if (precision > int(digits.size())) digits.insert(0, size_t(precision) - digits.size(), '0');
            break;
        }
        default: {  // 'g': the shortest plain form
            char buffer[64];
            // Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints as 0.3. From 1e15
            // up the result has an exponent, as in "1e+15".
            std::snprintf(buffer, sizeof buffer, "%.15g", std::fabs(value));
            digits = buffer;
        }
    }
    // A negative value that rounds to zero loses its sign: -0.001 with "n2" gives "0.00".
    bool zero = digits.find_first_not_of("0.,") == std::string::npos;
    return (negative && !zero ? "-" : "") + digits;
}

std::string Custom(double value, std::string_view pattern) {
    // The numeric part of the pattern runs from its first to its last '#', '0', ',' or '.'.
    size_t first = pattern.find_first_of("#0,.");
    // A pattern without any digit place is literal text and returns unchanged.
    if (first == std::string_view::npos) return std::string(pattern);
    size_t last = pattern.find_last_of("#0,.");
    std::string_view number = pattern.substr(first, last - first + 1);
    size_t dot = number.find('.');
    std::string_view integerPart = number.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : number.substr(dot + 1);
    bool grouped = integerPart.find(',') != std::string_view::npos;
    int minInteger = int(std::count(integerPart.begin(), integerPart.end(), '0'));
    int required = int(std::count(fraction.begin(), fraction.end(), '0'));
    int optional = int(std::count(fraction.begin(), fraction.end(), '#'));

    // Rounds to the most decimals the pattern allows; the loop below then removes zeros that only
    // a '#' asked for. For 1234.5 with "#,##0.##", required is 0 and optional 2, so "1234.50"
    // becomes "1234.5" and, once grouped, "1,234.5".
    std::string digits = FixedDigits(value, required + optional);
    size_t point = digits.find('.');
    std::string integer = digits.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : digits.substr(point + 1);
    while (int(decimals.size()) > required && !decimals.empty() && decimals.back() == '0') decimals.pop_back();
    // Without a '0' before the point a zero integer part is not shown: 0.5 with "#.##" gives ".5",
    // and 0 gives an empty text.
    if (integer == "0" && minInteger == 0) integer.clear();
    if (int(integer.size()) < minInteger) integer.insert(0, size_t(minInteger) - integer.size(), '0');
    // Grouping follows the padding, so the added zeros are grouped too: 5 with "0,000" gives
    // "0,005".
    if (grouped) integer = Group(integer);
    std::string body = integer + (decimals.empty() ? "" : "." + decimals);
    bool zero = body.find_first_not_of("0.,") == std::string::npos;
    // The sign goes before the digits but after any literal prefix: -5 with "$0" gives "$-5".
    if (value < 0 && !zero) body.insert(0, "-");
    return std::string(pattern.substr(0, first)) + body + std::string(pattern.substr(last + 1));
}

}  // namespace

std::string TextFormat::FormatNumber(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (pattern.empty()) return Standard(value, 'g', -1);
    char kind = char(std::tolower(static_cast<unsigned char>(pattern[0])));
    if (std::string_view("nfdg").find(kind) != std::string_view::npos) {
        std::string_view rest = pattern.substr(1);
        // The length limit keeps words that begin with a format letter out of Standard: "gold"
        // goes to Custom and comes back as it is.
        if (rest.size() <= 2 && rest.find_first_not_of("0123456789") == std::string_view::npos) {
            int precision = rest.empty() ? -1 : std::stoi(std::string(rest));
            return Standard(value, kind, precision);
        }
    }
    return Custom(value, pattern);
}

std::string TextFormat::FormatNumber(int64_t value, std::string_view pattern) {
    // Plain integers stay exact beyond the 53 bits a double holds.
    if (pattern.empty() || pattern == "D" || pattern == "d" || pattern == "G" || pattern == "g")
        return std::to_string(value);
    return FormatNumber(double(value), pattern);
}

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<Arg> args) {
    return Format(pattern, std::span<const Arg>(args.begin(), args.size()));
}

std::string TextFormat::Format(std::string_view pattern, std::span<const Arg> args) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces must be handled before placeholders, so that "{{0}}" gives "{0}" and
        // takes no argument. A single '}' is copied by the next branch.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        size_t colon = inside.find(':');
        std::string_view indexText = inside.substr(0, colon);
        std::string_view format = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        size_t index = 0;
        // At most three digits are accepted, which also keeps stoi within range. "{name}" and "{}"
        // are not valid and are copied as written.
        bool valid = !indexText.empty() && indexText.size() < 4 &&
                     indexText.find_first_not_of("0123456789") == std::string_view::npos;
        if (valid) index = size_t(std::stoi(std::string(indexText)));
        if (!valid || index >= args.size()) {
            out += pattern.substr(i, close - i + 1);
            i = close;
            continue;
        }
        const Arg& arg = args[index];
        // A string argument ignores the format after the colon.
        if (const auto* s = std::get_if<std::string>(&arg))
            out += *s;
        else if (const auto* l = std::get_if<int64_t>(&arg))
            out += FormatNumber(*l, format);
        else
            out += FormatNumber(std::get<double>(arg), format);
        i = close;
    }
    return out;
}

}  // namespace core
