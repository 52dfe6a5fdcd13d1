/*
 * Splits dotted version texts into components, to cut or pad the build's own version or to compare
 * two versions number by number.
 */
#include "core/utils/Application.h"

#include <charconv>
#include <vector>

namespace core {
namespace {

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        // A text without a dot, even an empty one, still gives one part.
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

long Number(std::string_view part) {
    long v = 0;
    // Reading stops at the first character that is not a digit: "12b" gives 12, and "beta" leaves
    // v at 0.
    std::from_chars(part.data(), part.data() + part.size(), v);
    return v;
}

}  // namespace

std::string Application::GetApplicationVersion(int depth) {
    auto parts = Split(VERSION);
    std::string out;
    for (int i = 0; i < std::max(depth, 1); ++i) {
        if (i > 0) out += '.';
        out += i < int(parts.size()) ? std::string(parts[size_t(i)]) : "0";
    }
    return out;
}

bool Application::PrecedesVersion(std::string_view version, std::string_view versionToCompare) {
    auto mine = Split(version);
    auto theirs = Split(versionToCompare);
    // Only the components of `versionToCompare` are walked: "1.4" precedes "1.4.1" since 0 < 1,
    // while "1.4.1" against "1.4" finds no difference and gives false.
    for (size_t i = 0; i < theirs.size(); ++i) {
        long a = i < mine.size() ? Number(mine[i]) : 0;
        long b = Number(theirs[i]);
        if (a != b) return b > a;
    }
    return false;
}

}  // namespace core
