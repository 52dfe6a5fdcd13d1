/*
 * Turns one line of text into a call on the game rig, and the outcome into one line of JSON.
 * Handle splits the line into words, looks the first one up in a table of lambdas, and lets the
 * matching one check its arguments, drive the rig and fill a Reply, which Encode then renders. A
 * mistake in a command travels back as the reply's error text, not as an exception, so the session
 * goes on. After quit, further commands are refused.
 */
#include "Driver.h"

#include "platform/data/Json.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

namespace tools {
namespace {

// An empty error means success; the fields are sent only then, so a command that fails may leave
// them half filled.
struct Reply {
    eng::Table fields;
    std::string error;
};

std::string Encode(const Reply& reply) {
    eng::Table out;
    if (reply.error.empty()) {
        out.Set("ok", true);
        for (const auto& [k, v] : reply.fields) out.Set(k, v);
    } else {
        out.Set("ok", false);
        out.Set("error", reply.error);
    }
    return eng::Json::Encode(eng::Value(std::move(out))).value_or(R"({"ok": false, "error": "unencodable reply"})");
}

// Takes the text only if from_chars consumes all of it: "12.5" gives 12.5, while "12px", "" and
// "+3" give nothing. The finite check is needed because from_chars also accepts "inf" and "nan".
std::optional<double> Number(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> Switch(const std::string& text) {
    if (text == "on") return true;
    if (text == "off") return false;
    return std::nullopt;
}

using Args = std::vector<std::string>;

}  // namespace

std::string Driver::Handle(std::string_view line) {
    std::istringstream in{std::string(line)};
    Args words;
    // Splitting on white space means that no argument, a file name for shot included, can hold a
    // space.
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return Encode({{}, "empty command"});
    if (m_done || !m_rig.IsRunning()) return Encode({{}, "the game has quit"});
    const std::string command = words[0];
    const Args args(words.begin() + 1, words.end());

    // Runs use only when there are exactly two arguments and both are numbers, so the rig gets no
    // half-read point.
    auto point = [&](Reply& r, auto&& use) {
        auto x = args.size() == 2 ? Number(args[0]) : std::nullopt;
        auto y = args.size() == 2 ? Number(args[1]) : std::nullopt;
        if (!x || !y) {
            r.error = command + " takes X Y in pixels from the top left";
            return;
        }
        use(eng::Vec2(float(*x), float(*y)));
    };
    auto onOff = [&](Reply& r, auto&& use) {
        auto on = args.size() == 1 ? Switch(args[0]) : std::nullopt;
        if (!on) {
            r.error = command + " takes on or off";
            return;
        }
        use(*on);
    };

    // Each command of the protocol, by name.
    const std::vector<std::pair<const char*, std::function<void(Reply&)>>> commands = {
        {"wait",
         [&](Reply& r) {
             auto seconds = args.size() == 1 ? Number(args[0]) : std::nullopt;
             if (!seconds || *seconds < 0) {
                 r.error = "wait takes a number of seconds";
                 return;
             }
             m_rig.Wait(*seconds);
         }},
        {"press", [&](Reply& r) { point(r, [&](eng::Vec2 p) { m_rig.Press(p); }); }},
        {"move", [&](Reply& r) { point(r, [&](eng::Vec2 p) { m_rig.Move(p); }); }},
        {"release",
         [&](Reply& r) {
             if (!args.empty()) r.error = "release takes nothing";
             if (args.empty()) m_rig.Release();
         }},
        {"tap",
         [&](Reply& r) {
             if (args.size() != 1) {
                 r.error = "tap takes the name of a control";
                 return;
             }
             if (auto error = m_rig.Tap(args[0])) r.error = *error;
         }},
        {"autoplay", [&](Reply& r) { onOff(r, [&](bool on) { m_rig.SetAutoplay(on); }); }},
        {"focus", [&](Reply& r) { onOff(r, [&](bool on) { m_rig.SetFocus(on); }); }},
        {"network", [&](Reply& r) { onOff(r, [&](bool on) { m_rig.SetNetwork(on); }); }},
        {"clock",
         [&](Reply& r) {
             auto ms = args.size() == 1 ? Number(args[0]) : std::nullopt;
             // The bound keeps the conversion to int64_t below in range; a fraction is cut off, so
             // "1500.7" moves the clock by 1500.
             if (!ms || std::fabs(*ms) > 1e15) {
                 r.error = "clock takes milliseconds to move the wall clock by";
                 return;
             }
             r.fields.Set("epochMs", m_rig.MoveClock(int64_t(*ms)));
         }},
        {"shot",
         [&](Reply& r) {
             if (args.size() != 1) {
                 r.error = "shot takes a file name";
                 return;
             }
             if (auto error = m_rig.Shot(args[0])) r.error = *error;
         }},
        {"state", [&](Reply& r) { r.fields = m_rig.State(); }},
        {"quit",
         [&](Reply&) {
             m_rig.Quit();
             m_done = true;
         }},
    };
    // The lambdas refer to this call's args, so the table is built anew for each line and cannot
    // be made static.
    for (const auto& [name, run] : commands) {
        if (command != name) continue;
        Reply reply;
        run(reply);
        return Encode(reply);
    }
    return Encode({{}, "unknown command \"" + command + "\""});
}

}  // namespace tools
