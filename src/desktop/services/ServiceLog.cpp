/*
 * Appends one line of JSON for a noted call, and first trims the file when that line would take it
 * past the cap. No state is held between calls: the file is opened and closed anew each time.
 */
#include "desktop/services/ServiceLog.h"

#include "platform/data/Json.h"
#include "platform/scene/Clock.h"
#include "platform/storage/Folders.h"

#include <fstream>
#include <sstream>

namespace desktop {

std::filesystem::path ServiceLog::Path() { return eng::Folders::Data() / FILE_NAME; }

void ServiceLog::Note(std::string_view service, std::string_view call, const eng::Table& fields) {
    if (eng::Folders::Data().empty()) return;
    eng::Table line;
    line.Set("time", eng::Clock::Current().EpochMs());
    line.Set("service", std::string(service));
    line.Set("call", std::string(call));
    for (const auto& [key, value] : fields) line.Set(key, value);
    auto text = eng::Json::Encode(eng::Value(std::move(line)));
    if (!text) return;
    std::filesystem::path path = Path();
    std::error_code ec;
    // For a missing file file_size returns the largest value and sets ec, so !ec, tested after the
    // call, is what prevents a trim then.
    if (std::filesystem::file_size(path, ec) + text->size() > MAX_BYTES && !ec) {
        // Keep the newer half, from a line start, so the file stays readable line by line.
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        std::string kept = all.str();
        // In a file of 262,100 bytes the search starts at 131,050; with no line end from there on,
        // nothing is kept.
        size_t cut = kept.find('\n', kept.size() / 2);
        kept = cut == std::string::npos ? std::string() : kept.substr(cut + 1);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << kept;
    }
    std::ofstream(path, std::ios::binary | std::ios::app) << *text << '\n';
}

}  // namespace desktop
