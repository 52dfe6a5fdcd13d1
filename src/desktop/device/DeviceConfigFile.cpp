/*
 * Turns a JSON settings file into a DeviceConfig and refuses whatever it does not recognise.
 * ReadDeviceConfig parses the text and hands the top object to Reader::Members with a table that
 * pairs each known key with a function storing its value. Nested objects go through Members again
 * with their own tables. Every check ends in Reader::Fail, whose exception leaves the whole read,
 * so a caller never receives a half-filled configuration.
 */
#include "desktop/device/DeviceConfigFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace desktop {
namespace {

using nlohmann::json;

// Carries the file's path, so that each message can name the file as well as the key.
struct Reader {
    std::filesystem::path file;

    // Never returns, which is why Choice can end on a call to it without a return value.
    [[noreturn]] void Fail(std::string_view key, std::string_view what) const {
        throw DeviceConfigError(fmt::format("{}: \"{}\" {}", file.string(), key, what));
    }

    std::string String(const json& value, std::string_view key) const {
        if (!value.is_string()) Fail(key, "must be a text");
        return value.get<std::string>();
    }

    template <class Enum, size_t N>
    Enum Choice(const json& value, std::string_view key, const std::pair<const char*, Enum> (&choices)[N]) const {
        // A value that is not a text becomes an empty one. No choice has an empty name, so it ends
        // in the same message that lists the valid names.
        std::string text = value.is_string() ? value.get<std::string>() : std::string();
        for (const auto& [name, choice] : choices)
            if (text == name) return choice;
        std::string names;
        for (const auto& [name, choice] : choices) names += std::string(names.empty() ? "" : ", ") + name;
        Fail(key, "must be one of " + names);
    }

    // Reads the members of an object through a table of known keys; any other key is a mistake.
    void Members(
        const json& object, std::string_view prefix,
        const std::vector<std::pair<const char*, std::function<void(const json&, const std::string&)>>>& known) const {
        // Walks the keys present in the document, not the table: a setting left out is no mistake
        // and keeps its default.
        for (auto& [key, value] : object.items()) {
            // The path serves the messages: "content" inside "hosts" is reported as
            // "hosts.content".
            std::string path = prefix.empty() ? key : std::string(prefix) + "." + key;
            bool found = false;
            for (const auto& [name, read] : known) {
                if (key != name) continue;
                read(value, path);
                found = true;
            }
            if (!found) Fail(path, "is not a setting of this file");
        }
    }
};

// Checks the form only and returns the text whole; nothing is looked up or connected here.
std::string ConnectTo(const Reader& r, const json& value, const std::string& key) {
    std::string text = r.String(value, key);
    // The last colon separates the port, so an address with colons of its own works: "[::1]:443"
    // has port 443. A colon in first place means that the host is missing.
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) r.Fail(key, "must be host:port");
    std::string port = text.substr(colon + 1);
    // The order matters: std::stoi throws on an empty or non-numeric text and on a number too
    // large for int, so it runs only on one to five digits. "99999" gets that far and fails the
    // range.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(port) < 1 || std::stoi(port) > 65535)
        r.Fail(key, "must end in a port from 1 to 65535");
    return text;
}

}  // namespace

eng::DeviceConfig ReadDeviceConfig(const std::filesystem::path& file) {
    eng::DeviceConfig config;
    std::ifstream in(file, std::ios::binary);
    if (!in) return config;
    std::stringstream text;
    text << in.rdbuf();
    Reader r{file};
    // The false turns off the parser's own exceptions; bad text yields a discarded value, and the
    // error below can name the file.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) throw DeviceConfigError(fmt::format("{}: not valid JSON", file.string()));
    if (!doc.is_object()) throw DeviceConfigError(fmt::format("{}: must hold one JSON object", file.string()));

    // Makes a reader that stores a text in the given field. It holds references to the field and
    // to r, which is enough because Members calls it before this function returns.
    auto text_of = [&](std::string& field) {
        return [&r, &field](const json& v, const std::string& key) { field = r.String(v, key); };
    };
    r.Members(doc, "",
              {{"hosts",
                [&](const json& v, const std::string& key) {
                    if (!v.is_object()) r.Fail(key, "must be an object of host names");
                    // Set as soon as the key holds an object, so even "hosts": {} counts as hosts
                    // being configured.
                    auto& h = config.hosts.emplace();
                    r.Members(v, key,
                              {{"backendLive", text_of(h.backendLive)},
                               {"backendTest", text_of(h.backendTest)},
                               {"countersLive", text_of(h.countersLive)},
                               {"countersTest", text_of(h.countersTest)},
                               {"content", text_of(h.content)}});
                }},
               {"connectTo", [&](const json& v, const std::string& key) { config.connectTo = ConnectTo(r, v, key); }},
               {"caFile",
                [&](const json& v, const std::string& key) {
                    std::filesystem::path path = r.String(v, key);
                    if (path.empty()) r.Fail(key, "must name a file");
                    // Tied to the configuration file's folder, so the result does not depend on
                    // where the program was started from.
                    if (path.is_relative()) path = file.parent_path() / path;
                    std::error_code ec;
                    // Checked at reading, so a mistyped path is reported with its key and not at
                    // the first connection.
                    if (!std::filesystem::is_regular_file(path, ec)) r.Fail(key, "names no file: " + path.string());
                    config.caFile = path;
                }},
               {"keys",
                [&](const json& v, const std::string& key) {
                    if (!v.is_object()) r.Fail(key, "must be an object of keys");
                    r.Members(v, key,
                              {{"attribution", text_of(config.keys.attribution)},
                               {"location", text_of(config.keys.location)}});
                }},
               {"language", [&](const json& v, const std::string& key) { config.language = r.String(v, key); }},
               {"region", [&](const json& v, const std::string& key) { config.region = r.String(v, key); }},
               {"graphicsMemoryMB",
                [&](const json& v, const std::string& key) {
                    // The type is tested first, and the range in 64 bits before the value is
                    // narrowed to int: 3000000000 is refused instead of wrapping. The upper limit
                    // is 1048576.
                    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 1 << 20)
                        r.Fail(key, "must be a whole number of megabytes");
                    config.graphicsMemoryMB = v.get<int>();
                }},
               {"adverts",
                [&](const json& v, const std::string& key) {
                    using A = eng::DeviceConfig::Adverts;
                    static const std::pair<const char*, A> choices[] = {
                        {"fill", A::Fill}, {"noFill", A::NoFill}, {"fail", A::Fail}, {"lateReward", A::LateReward}};
                    // Names must match exactly, capitals included: "noFill" is accepted, "nofill"
                    // is refused.
                    config.adverts = r.Choice(v, key, choices);
                }},
               {"store", [&](const json& v, const std::string& key) {
                    using S = eng::DeviceConfig::Store;
                    static const std::pair<const char*, S> choices[] = {
                        {"ask", S::Ask}, {"approve", S::Approve}, {"decline", S::Decline}};
                    config.store = r.Choice(v, key, choices);
                }}});
    // Reached only when every key in the file was known and its value accepted.
    return config;
}

}  // namespace desktop
