/*
 * Maps a resource name to a file under one root folder shared by the whole process, and reads that
 * file whole. Text, Bytes, Exists and RequireText go through Resolve, which checks the name, tries
 * it as an exact file and then searches its folder for a matching stem. Nothing is cached, so each
 * call goes to the disk again and sees the root as it stands at that moment.
 */
#include "platform/storage/Resources.h"

#include "platform/scene/Log.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace eng {
namespace {

namespace fs = std::filesystem;

// The environment is read once, on the first call; after that the value changes only through the
// returned reference, as SetRoot does.
fs::path& RootPath() {
    static fs::path root = [] {
        const char* env = std::getenv("PELLOMAR_ASSETS");
        return env ? fs::path(env) : fs::path();
    }();
    return root;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The comparison is case-sensitive, so a file ending in ".PNG" is found only by its full name.
bool IsResourceExtension(const fs::path& path) {
    static const char* const kinds[] = {".json", ".txt", ".bytes", ".csv", ".png", ".jpg", ".wav",
                                        ".ogg",  ".mp4", ".html",  ".dat", ".gz",  ".ttf", ".otf"};
    std::string extension = path.extension().string();
    for (const char* kind : kinds)
        if (extension == kind) return true;
    return false;
}

}  // namespace

void Resources::SetRoot(fs::path root) { RootPath() = std::move(root); }
const fs::path& Resources::Root() { return RootPath(); }

bool Resources::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes name.size() so that a trailing slash is caught: "a/" gives the segment
    // "a", then an empty one at position 2, which is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view name) {
    if (!IsValidName(name) || RootPath().empty()) return std::nullopt;
    fs::path path = RootPath() / fs::path(std::string(name));
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return path;
    // Without its extension: the one file of that stem and a resource's extension in the folder ("1.4.1" must
    // not find "1.4.1.1483"). Two candidates are a packaging mistake.
    fs::path folder = path.parent_path();
    // This takes filename() because stem() would cut "1.4.1" down to "1.4". The file "1.4.1.json"
    // has the stem "1.4.1" and so matches.
    std::string stem = path.filename().string();
    std::optional<fs::path> found;
    // A folder that cannot be opened sets ec, which skips the loop and gives an empty result
    // instead of an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().stem().string() != stem || !IsResourceExtension(it->path()))
            continue;
        if (found) {
            Log::Error("resources: \"{}\" names both {} and {}", name, found->filename().string(),
                       it->path().filename().string());
            return std::nullopt;
        }
        found = it->path();
    }
    return found;
}

bool Resources::Exists(std::string_view name) { return Resolve(name).has_value(); }

std::optional<std::string> Resources::Text(std::string_view name) {
    auto path = Resolve(name);
    return path ? ReadFile(*path) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::Bytes(std::string_view name) {
    auto text = Text(name);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::string Resources::RequireText(std::string_view name) {
    if (auto text = Text(name)) return *std::move(text);
    // The name is checked again only to choose the message, since Text returns the same empty
    // result for a malformed name and an absent file.
    if (!IsValidName(name)) throw MissingResource(fmt::format("\"{}\" is not a packaged resource name", name));
    throw MissingResource(fmt::format("the packaged resource \"{}\" is missing from {}", name, RootPath().string()));
}

}  // namespace eng
