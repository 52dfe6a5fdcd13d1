#pragma once

#include "platform/data/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// The JSON reader and writer of saved records and small documents. Its number typing is part of the stored
/// format: a number with a decimal point reads as a 32-bit float, others as 32-bit or 64-bit integers by
/// the length of their text. The reader is lenient about commas, reads only the first value of a text, and
/// survives any bytes; neither side depends on the locale.
class Json {
public:
    /// Deeper nesting than this fails the parse instead of exhausting the stack.
    static constexpr int kMaxDepth = 200;

    /// The first value of the text, or nothing when it does not parse.
    static std::optional<Value> Decode(std::string_view text);
    /// The JSON text of the value, or nothing when some part of it cannot be written (a non-finite number).
    /// Compact form: members and elements separated by ", ". Pretty form: one member a line, keys sorted,
    /// three spaces an indent level; arrays stay on one line.
    static std::optional<std::string> Encode(const Value& value, bool pretty = false);
    /// A number as the writer writes it: integers exactly, others with up to 15 significant digits, in
    /// exponent form ("1E+15", "1.5E-05") when the decimal exponent is 15 or more, or -5 or less.
    static std::string FormatNumber(double number);
};

}  // namespace eng
