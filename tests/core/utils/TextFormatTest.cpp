/*
 * Checks number patterns and placeholder substitution against tables of expected text. Anything
 * that cannot be matched to an argument has to come out unchanged.
 */
#include "core/utils/TextFormat.h"

#include <gtest/gtest.h>

using core::TextFormat;

namespace {

struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(TextFormat, NumbersFollowTheirPatterns) {
    // Halves round away from zero: 1234.5 gives 1,235 and 2.25 gives 2.3, where rounding to even
    // would give 1,234 and 2.2. A value that rounds to zero loses its minus sign.
    const NumberCase cases[] = {
        {1234567, "n0", "1,234,567"},
        {1234.5, "#,##0", "1,235"},
        {3.14159, "#.##", "3.14"},
        {2.25, "F1", "2.3"},
        {7, "D3", "007"},
        {-0.001, "n0", "0"},
        {-1500, "n0", "-1,500"},
        {0.5, "0.00", "0.50"},
        {12, "", "12"},
        {99, "x #,##0 coins", "x 99 coins"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(TextFormat::FormatNumber(c.value, c.pattern), c.expected) << c.value << " by " << c.pattern;
}

TEST(TextFormat, PlaceholdersTakeTheirArgumentsAndLeaveTheRestAsWritten) {
    EXPECT_EQ(TextFormat::Format("{1} beats {0}", {TextFormat::Of("Kip"), TextFormat::Of("Uma")}), "Uma beats Kip");
    EXPECT_EQ(TextFormat::Format("{0:n0} coins", {TextFormat::Of(int64_t(25000))}), "25,000 coins");
    EXPECT_EQ(TextFormat::Format("{0}{0}", {TextFormat::Of(4)}), "44");
    // Patterns come from outside: nothing in them is an instruction beyond the placeholders.
    EXPECT_EQ(TextFormat::Format("{{0}} %s %n {5} {x}", {TextFormat::Of(1)}), "{0} %s %n {5} {x}");
    EXPECT_EQ(TextFormat::Format("open {0", {TextFormat::Of(1)}), "open {0");
    // The index does not fit in 32 bits; it must stay as text and not wrap round to a valid
    // argument.
    EXPECT_EQ(TextFormat::Format("{99999999999}", {TextFormat::Of(1)}), "{99999999999}");
}

}  // namespace
