#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace core {

/// The one formatter of texts and numbers whose patterns come from outside (remote settings, localised
/// texts, authored fields): "{0}", "{1:n0}" and numeric patterns such as "#,##0" or "#.##". Patterns are read
/// as data, never handed to printf or fmt, so a stray brace or percent sign only shows as itself.
class TextFormat {
public:
    using Arg = std::variant<std::string, int64_t, double>;

    /// A composite pattern: "{index[:format]}" takes the argument at index, formatted with the numeric
    /// pattern after the colon; "{{" and "}}" are braces. A placeholder past the arguments, or one that does
    /// not close, stays as written.
    static std::string Format(std::string_view pattern, std::initializer_list<Arg> args);
    static std::string Format(std::string_view pattern, std::span<const Arg> args);
    /// A number by a standard pattern ("n0", "N2", "F1", "D", "G") or a custom one ("#,##0", "0.00", "#.##",
    /// with literal text around it). An empty pattern writes the plain number.
    static std::string FormatNumber(double value, std::string_view pattern);
    static std::string FormatNumber(int64_t value, std::string_view pattern);

    static Arg Of(std::string_view s) { return std::string(s); }
    template <class T>
        requires std::is_integral_v<T>
    static Arg Of(T v) {
        return int64_t(v);
    }
    static Arg Of(double v) { return v; }
    static Arg Of(float v) { return double(v); }
};

}  // namespace core
