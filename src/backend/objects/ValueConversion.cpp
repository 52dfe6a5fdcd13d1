/*
 * Turns a loosely typed value into the type a field needs, or returns nothing when its kind or
 * content does not allow it. The conversions switch on the value's kind; those to whole numbers
 * share RoundToWhole for floating-point input and ParseWhole for text. Text is read with
 * std::from_chars, which ignores the locale, and the number must fill the whole trimmed string. No
 * state is kept between calls.
 */
#include "backend/objects/ValueConversion.h"

#include "platform/math/Math.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace backend {
namespace {

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars accepts neither leading blanks nor a plus sign, so both are taken off first: " +42 "
// gives 42. Text with anything left after the digits, such as "12.0" or "7 days", is refused, and
// so is a number beyond 64 bits.
std::optional<int64_t> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t out = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

// Rounds half to even and refuses what does not fit, so that a bad value leaves the field as it was.
template <class I>
std::optional<I> RoundToWhole(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double rounded = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
    // The upper bound is the negated minimum, 2147483648 for 32 bits, because that power of two is
    // exact in a double. The 64-bit maximum is not: it would round up to 2^63 and let that value
    // through to an overflowing cast. So 2147483647.4 rounds to 2147483647 and passes, while
    // 2147483647.5 rounds to 2147483648 and is refused.
    if (rounded < double(std::numeric_limits<I>::min()) || rounded >= -double(std::numeric_limits<I>::min()))
        return std::nullopt;
    return I(rounded);
}

}  // namespace

std::optional<int32_t> ValueConversion::ToInt(const eng::Value& value) {
    switch (value.GetKind()) {
        case eng::Value::Kind::Int:
        case eng::Value::Kind::Long: {
            int64_t v = *value.AsLong();
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
            return int32_t(v);
        }
        case eng::Value::Kind::Float:
        case eng::Value::Kind::Double:
            return RoundToWhole<int32_t>(*value.AsDouble());
        case eng::Value::Kind::String: {
            auto v = ParseWhole(*value.AsString());
            // "3000000000" parses as 64 bits but exceeds 2147483647, so it yields nothing here
            // though ToLong returns it.
            if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
                return std::nullopt;
            return int32_t(*v);
        }
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> ValueConversion::ToLong(const eng::Value& value) {
    switch (value.GetKind()) {
        case eng::Value::Kind::Int:
        case eng::Value::Kind::Long:
            return value.AsLong();
        case eng::Value::Kind::Float:
        case eng::Value::Kind::Double:
            return RoundToWhole<int64_t>(*value.AsDouble());
        case eng::Value::Kind::String:
            return ParseWhole(*value.AsString());
        default:
            return std::nullopt;
    }
}

std::optional<float> ValueConversion::ToFloat(const eng::Value& value) {
    switch (value.GetKind()) {
        case eng::Value::Kind::Int:
        case eng::Value::Kind::Long:
        case eng::Value::Kind::Float:
        case eng::Value::Kind::Double:
            return float(*value.AsDouble());
        case eng::Value::Kind::String: {
            std::string_view text = Trim(*value.AsString());
            if (!text.empty() && text.front() == '+') text.remove_prefix(1);
            if (text.empty()) return std::nullopt;
            float out = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
            // from_chars also reads "inf" and "nan" as numbers, so the finite check is what keeps
            // them out.
            if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(out)) return std::nullopt;
            return out;
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> ValueConversion::ToText(const eng::Value& value) {
    switch (value.GetKind()) {
        case eng::Value::Kind::String:
            return *value.AsString();
        case eng::Value::Kind::Int:
        case eng::Value::Kind::Long:
            return fmt::format("{}", *value.AsLong());
        case eng::Value::Kind::Float:
            // Formatted as a float, since widening to double first would turn 0.1f into
            // "0.10000000149011612" instead of "0.1".
            return fmt::format("{}", value.GetFloat());
        case eng::Value::Kind::Double:
            return fmt::format("{}", value.GetDouble());
        default:
            return std::nullopt;
    }
}

std::optional<bool> ValueConversion::ToBool(const eng::Value& value) {
    if (value.IsBool()) return value.AsBool();
    return std::nullopt;
}

}  // namespace backend
