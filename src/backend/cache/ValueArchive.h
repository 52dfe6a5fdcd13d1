#pragma once

#include "platform/data/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// The byte encoding of the snapshot record: every value with its exact kind (so 64-bit integers and
/// floats come back as they were), lengths checked against what is left, and bytes after the value ignored.
class ValueArchive {
public:
    static constexpr int kMaxDepth = 256;  ///< above the JSON reader's, so whatever an answer held can be stored
    static std::string Encode(const eng::Value& value);
    /// The value at the start of `bytes`, or nothing when it is cut short, malformed or too deep.
    static std::optional<eng::Value> Decode(std::string_view bytes);
};

}  // namespace backend
