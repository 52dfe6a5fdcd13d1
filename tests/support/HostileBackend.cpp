/*
 * Spoils the answers of a tools::DevServer on their way out, through a filter installed on
 * construction and taken out on destruction. Filter runs under the mutex, counts the request,
 * decides by pause, path and chance whether to act, and hands the answer to Change. Change sets
 * the status, body or delivery directly, or decodes the body, lets ChangeTree alter one spot and
 * has Encode write it back. One seeded generator makes the choices, so a run repeats only when the
 * same requests with the same answers arrive in the same order.
 */
#include "support/HostileBackend.h"

#include "platform/data/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace test {
namespace {

using Kind = HostileBackend::Kind;
using Delivery = tools::DevServer::Delivery;

// The keys the answer format gives a meaning of its own, used where ids and plain values belong.
const char* const kStandardKeys[] = {
    "response",     "status",     "code", "message",   "resources",   "hits",       "order",      "helper_objects",
    "creation_key", "extra_data", "time", "object_id", "object_type", "created_on", "updated_on", "freeze_requests",
    "segment_ids",  "args",       "uri",  ""};
// The edges of 32 and 64 bits, one value past 32 bits, and small values below the usual range. The
// LL keeps the last product in 64 bits: 86400000 * 365 is already 31536000000, too much for an
// int.
const int64_t kHugeNumbers[] = {2147483647,
                                -2147483647 - 1,
                                4294967296,
                                std::numeric_limits<int64_t>::max(),
                                std::numeric_limits<int64_t>::min(),
                                -1,
                                0,
                                -86400000LL * 365 * 1000};
// 3.0e38 still fits a float, 1.0e300 does not, -1.0e-300 shrinks to zero in one, and 0.1 is a
// plain fraction where a whole number may be expected.
const double kHugeFloats[] = {3.0e38, -3.0e38, 1.0e300, -1.0e-300, 0.1};

template <class T, size_t N>
const T& Pick(std::mt19937_64& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}
// A number from 0 to n - 1. `n` must not be 0: n - 1 would wrap to the largest size_t, so callers
// check for an empty list, table or body first.
size_t Below(std::mt19937_64& random, size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); }

// Every value of the tree with its key (or "[i]"), parents first.
void Walk(eng::Value& value, const std::string& path, std::vector<std::pair<std::string, eng::Value*>>& out) {
    // The pointers lead into the tree itself and hold only until a member is added or removed. The
    // root has the path ""; a deeper node reads like "/resources/hits" or "/list[0]/id".
    out.emplace_back(path, &value);
    if (eng::Table* table = value.AsTable()) {
        for (auto& [key, member] : *table) Walk(member, path + "/" + key, out);
    } else if (eng::List* list = value.AsList()) {
        for (size_t i = 0; i < list->size(); ++i) Walk((*list)[i], fmt::format("{}[{}]", path, i), out);
    }
}

// Draws until the kind differs from that of `was`. The loop ends because the cases cover several
// kinds, so some draw is bound to differ.
eng::Value OtherKind(std::mt19937_64& random, const eng::Value& was) {
    for (;;) {
        eng::Value next;
        switch (Below(random, 8)) {
            case 0:
                next = nullptr;
                break;
            case 1:
                next = true;
                break;
            case 2:
                next = int32_t(Below(random, 1000));
                break;
            case 3:
                next = 0.5f;
                break;
            case 4:
                next = Pick(random, kStandardKeys);
                break;
            case 5:
                next = eng::List{eng::Value(1), eng::Value("x")};
                break;
            case 6:
                next = eng::Table{{"object_id", "x"}};
                break;
            default:
                next = " 1234";
                break;
        }
        if (next.GetKind() != was.GetKind()) return next;
    }
}

// A value nested this deep, written as text: past the reader's limit the whole answer stops parsing.
std::string Nested(int depth) {
    // Even levels open a list and odd ones a table, and the second loop closes them in reverse:
    // depth 3 gives [{"a":[1]}].
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"a\":" : "[";
    text += "1";
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
    return text;
}

// Changes the decoded tree in place; false when there was nothing of the kind to change.
bool ChangeTree(Kind kind, std::mt19937_64& random, eng::Value& root, std::string& what, std::string& nestedMarker) {
    // Collected once, before any change; each case below picks its node from here and must not use
    // the list again after altering a table.
    std::vector<std::pair<std::string, eng::Value*>> nodes;
    Walk(root, "", nodes);
    // Picks evenly among the nodes that fit. Callers test the pointer, not the path, since the
    // root's path is empty too.
    auto pickWhere = [&](auto&& fits) -> std::pair<std::string, eng::Value*> {
        std::vector<std::pair<std::string, eng::Value*>> fitting;
        for (auto& node : nodes)
            if (fits(*node.second)) fitting.push_back(node);
        if (fitting.empty()) return {"", nullptr};
        return fitting[Below(random, fitting.size())];
    };
    switch (kind) {
        case Kind::WrongType: {
            // The root is left out, so the answer keeps its outermost kind and the fault lies
            // inside it.
            auto [path, node] = pickWhere([&](const eng::Value& v) { return &v != &root; });
            if (!node) return false;
            *node = OtherKind(random, *node);
            what = "wrong type at " + path;
            return true;
        }
        case Kind::MissingKey: {
            auto [path, node] = pickWhere([](const eng::Value& v) { return v.IsTable() && !v.AsTable()->Empty(); });
            if (!node) return false;
            eng::Table& table = *node->AsTable();
            // The key is copied, because erasing the member would leave a reference to it dangling
            // while the note still needs it.
            std::string key = std::next(table.begin(), long(Below(random, table.Size())))->first;
            table.Erase(key);
            what = "no " + path + "/" + key;
            return true;
        }
        case Kind::ExtraKey: {
            auto [path, node] = pickWhere([](const eng::Value& v) { return v.IsTable(); });
            if (!node) return false;
            std::string key = Below(random, 2) ? std::string(Pick(random, kStandardKeys)) : "unheard_of";
            node->AsTable()->Set(key, OtherKind(random, eng::Value()));
            what = "extra " + path + "/" + key;
            return true;
        }
        case Kind::StandardKeyAsId: {
            // A member renamed to a standard key (an object stored under the id "hits"), or an object's
            // own id made one.
            std::string id = Pick(random, kStandardKeys);
            // The resources in the other layout the client accepts, one object named by its "object_id",
            // with a standard key for the name.
            // Looked up, not indexed: indexing would add the member and move the nodes found above.
            const eng::Value* resources = root.IsTable() ? root.AsTable()->Find("resources") : nullptr;
            // Taken half the time when there is a "resources" table; otherwise the general
            // renaming below runs.
            if (resources && resources->IsTable() && Below(random, 2) == 0) {
                const char* const resourceKeys[] = {"hits", "order", "helper_objects", "creation_key", "extra_data"};
                id = Pick(random, resourceKeys);
                eng::Value object = eng::Table{{"object_id", id}, {"object_type", "player"}};
                // Indexing is allowed from here on, as `nodes` is not used again on this path. The
                // first hit is copied out before "resources" is replaced, which would destroy it;
                // without hits the small player object above serves.
                if (const eng::Table* hits = root["resources"]["hits"].AsTable(); hits && !hits->Empty())
                    object = hits->begin()->second;
                eng::Table layout{{"object_id", id}};
                // Half the time the named object is left out, so "object_id" points at nothing.
                // With the id "hits" the full layout is {"object_id": "hits", "hits": {...}}, an
                // object standing where the map of objects is otherwise found.
                if (Below(random, 2)) layout.Set(id, std::move(object));
                root["resources"] = std::move(layout);
                what = "resources one object named " + id;
                return true;
            }
            auto [path, node] = pickWhere([](const eng::Value& v) { return v.IsTable() && !v.AsTable()->Empty(); });
            if (!node) return false;
            eng::Table& table = *node->AsTable();
            // An object with its own id gets that id changed half the time; otherwise one of its
            // members, picked at random, is renamed.
            if (table.Contains("object_id") && Below(random, 2)) {
                table.Set("object_id", id);
                what = "object_id " + id + " at " + path;
                return true;
            }
            auto member = std::next(table.begin(), long(Below(random, table.Size())));
            // Value and key are copied first because Erase ends the iterator. Erasing before
            // setting also matters when the new id equals the old key: the other way round the
            // member would be lost.
            eng::Value moved = member->second;
            std::string old = member->first;
            table.Erase(old);
            table.Set(id, std::move(moved));
            what = "key " + old + " renamed " + id + " at " + path;
            return true;
        }
        case Kind::StandardKeyAsValue: {
            auto [path, node] = pickWhere([](const eng::Value& v) { return v.IsString(); });
            if (!node) return false;
            *node = Pick(random, kStandardKeys);
            what = "value " + node->GetString() + " at " + path;
            return true;
        }
        case Kind::HugeNumber: {
            auto [path, node] = pickWhere([](const eng::Value& v) { return v.IsNumber(); });
            if (!node) return false;
            // One time in four a floating-point value, otherwise an integer.
            if (Below(random, 4) == 0)
                *node = Pick(random, kHugeFloats);
            else
                *node = Pick(random, kHugeNumbers);
            what = "number at " + path;
            return true;
        }
        case Kind::DeepNesting: {
            auto [path, node] = pickWhere([&](const eng::Value& v) { return &v != &root; });
            if (!node) return false;
            // Within the reader's limit, or far past it.
            int depth = Below(random, 2) ? 150 : 20000;
            // The deep text is not put into the tree. A marker string takes its place there, and
            // Encode swaps the text in afterwards; the control characters keep the marker apart
            // from ordinary strings.
            nestedMarker = Nested(depth);
            *node = "\x01nested\x01";
            what = fmt::format("nesting {} deep at {}", depth, path);
            return true;
        }
        // The other kinds are not changes to the tree; Change deals with them itself.
        default:
            return false;
    }
}

// Writes the tree as JSON, with `nested` in place of the marker when it is not empty. A tree that
// cannot be encoded becomes "{}".
std::string Encode(const eng::Value& value, const std::string& nested) {
    std::string text = eng::Json::Encode(value).value_or("{}");
    if (!nested.empty()) {
        // The marker as JSON text, its control characters escaped; the search below also accepts
        // them written raw.
        const std::string marker = "\"\\u0001nested\\u0001\"";
        size_t at = text.find(marker);
        if (at == std::string::npos) at = text.find("\"\x01nested\x01\"");
        // The marker holds no quote of its own, so the next quote closes it. Both quotes are
        // replaced as well, which makes the nested text a real list and not a string.
        if (at != std::string::npos) text.replace(at, text.find('"', at + 1) + 1 - at, nested);
    }
    return text;
}

}  // namespace

const char* HostileBackend::Name(Kind kind) {
    static const char* const names[] = {"wrong type",
                                        "missing key",
                                        "extra key",
                                        "standard key as id",
                                        "standard key as value",
                                        "huge number",
                                        "deep nesting",
                                        "truncated",
                                        "202",
                                        "401",
                                        "421",
                                        "426",
                                        "500",
                                        "503",
                                        "inner code",
                                        "delay",
                                        "dropped"};
    // Catches a kind added without a name, but not names in the wrong order: they must follow the
    // order of the enum. COUNT itself has no name.
    static_assert(std::size(names) == size_t(Kind::COUNT));
    return names[size_t(kind)];
}

std::vector<Kind> HostileBackend::AllKinds() {
    // Relies on the enum running from 0 to COUNT without gaps.
    std::vector<Kind> kinds;
    for (int k = 0; k < int(Kind::COUNT); ++k) kinds.push_back(Kind(k));
    return kinds;
}

// Edits the answer in place and returns how it is to be delivered; a default Delivery leaves the
// sending alone. It touches no member, so it takes no lock and the caller must guard `random`.
// `what` may be null.
Delivery HostileBackend::Change(Kind kind, std::mt19937_64& random, tools::DevAnswer& answer, std::string* what) {
    std::string note;
    Delivery delivery;
    auto status = [&](int code) {
        answer.status = code;
        // As a real front end answers such a status: with the error body, an empty one or the answer as it was.
        switch (Below(random, 3)) {
            case 0:
                answer.body = tools::DevServer::Error(code, "hostile").body;
                break;
            case 1:
                answer.body.clear();
                break;
            default:
                break;
        }
        note = fmt::format("status {}", code);
    };
    switch (kind) {
        case Kind::Truncated: {
            // Below stops short of the size, so a body that is not empty loses at least one byte:
            // of 10 bytes, 0 to 9 are kept.
            size_t keep = answer.body.empty() ? 0 : Below(random, answer.body.size());
            answer.body.resize(keep);
            note = fmt::format("cut to {} bytes", keep);
            break;
        }
        case Kind::Status202:
            status(202);
            break;
        case Kind::Status401:
            status(401);
            break;
        case Kind::Status421:
            status(421);
            break;
        case Kind::Status426:
            status(426);
            break;
        case Kind::Status500:
            status(500);
            break;
        case Kind::Status503:
            status(503);
            break;
        case Kind::Delay:
            // From 50 to 1549 milliseconds.
            delivery.delayMs = int(50 + Below(random, 1500));
            note = fmt::format("{} ms late", delivery.delayMs);
            break;
        case Kind::Dropped:
            delivery.drop = Below(random, 2) ? Delivery::Drop::AfterHeaders : Delivery::Drop::MidBody;
            note = delivery.drop == Delivery::Drop::AfterHeaders ? "dropped after the headers" : "dropped mid-body";
            break;
        default: {
            // The tree changes reach into the backend's inner answer when there is one.
            auto outer = eng::Json::Decode(answer.body);
            // A body that is no JSON, such as a served file, goes out unchanged.
            if (!outer) {
                note = "not JSON, left alone";
                break;
            }
            eng::Value* inner = nullptr;
            std::optional<eng::Value> decodedInner;
            // The inner answer is JSON text held in the string "response", so it needs a second
            // decoding. When the member is absent, not a string or not JSON, `inner` stays null
            // and the outer tree is changed instead.
            if (const eng::Value* response = outer->AsTable() ? outer->AsTable()->Find("response") : nullptr)
                if (response->IsString()) decodedInner = eng::Json::Decode(*response->AsString());
            if (decodedInner) inner = &*decodedInner;
            std::string nested;
            if (kind == Kind::InnerCode) {
                if (!inner || !inner->IsTable()) {
                    note = "no inner answer, left alone";
                    break;
                }
                // The mix includes the right number as text, "200", and null, to test the reading
                // of the code and not only its value.
                const eng::Value codes[] = {0, 202, -1, 500, "200", nullptr};
                eng::Value code = Pick(random, codes);
                eng::Value& status = (*inner)["status"];
                // One time in six the code is removed, provided "status" is a table; otherwise it
                // is overwritten.
                if (Below(random, 6) == 0 && status.IsTable()) {
                    status.AsTable()->Erase("code");
                    note = "inner code missing";
                } else {
                    status["code"] = code;
                    note = "inner code " + eng::Json::Encode(code).value_or("?");
                }
            } else if (!ChangeTree(kind, random, inner ? *inner : *outer, note, nested)) {
                // Leaving here skips the encoding below, so the body keeps its exact bytes.
                note = "nothing to change";
                break;
            }
            // The nested text goes into the inner JSON, which the outer one then carries as a
            // string. The outer answer therefore still parses, and the depth is met only when
            // "response" is decoded.
            if (inner) {
                (*outer)["response"] = Encode(*inner, nested);
                answer.body = eng::Json::Encode(*outer).value_or("{}");
            } else {
                answer.body = Encode(*outer, nested);
            }
        }
    }
    if (what) *what = note;
    return delivery;
}

HostileBackend::HostileBackend(tools::DevServer& server, uint64_t seed, std::vector<Kind> kinds, double chance,
                               std::vector<std::string> paths)
    : m_server(server), m_random(seed), m_kinds(std::move(kinds)), m_chance(chance), m_paths(std::move(paths)) {
    // Installed last, when the members are ready, since the server may call it from then on. It
    // captures `this`, and the destructor uses the server again, so the server must outlive this
    // object.
    m_server.SetAnswerFilter(
        [this](const tools::DevRequest& request, tools::DevAnswer& answer) { return Filter(request, answer); });
}

HostileBackend::~HostileBackend() { m_server.SetAnswerFilter(nullptr); }

// Waits for a change in progress; answers filtered later go out as they are, though their requests
// are still counted.
void HostileBackend::Pause() {
    std::lock_guard lock(m_mutex);
    m_paused = true;
}

void HostileBackend::Resume() {
    std::lock_guard lock(m_mutex);
    m_paused = false;
}

Delivery HostileBackend::Filter(const tools::DevRequest& request, tools::DevAnswer& answer) {
    // Held for the whole call, because the generator, the counts and the history are shared
    // between the requests.
    std::lock_guard lock(m_mutex);
    const std::string name = request.method + " " + request.path;
    ++m_requests[name];
    // A plain comparison of the start: "users" fits "users/12" and also "users2".
    const bool chosen = m_paths.empty() || std::any_of(m_paths.begin(), m_paths.end(), [&](const std::string& p) {
                            return request.path.compare(0, p.size(), p) == 0;
                        });
    // The draw comes last, so paused and unchosen requests do not use up random numbers. It lies
    // from 0 up to but not including 1, so a chance of 1 changes every chosen answer and 0 changes
    // none.
    if (m_paused || !chosen || m_kinds.empty() || std::uniform_real_distribution<double>(0, 1)(m_random) >= m_chance)
        return {};
    const Kind kind = m_kinds[Below(m_random, m_kinds.size())];
    std::string what;
    Delivery delivery = Change(kind, m_random, answer, &what);
    // Counts each answer handed to Change, even one left alone; its note in the history then says
    // so.
    ++m_changed;
    m_history.push_back(fmt::format("{} ({}): {}", name, Name(kind), what));
    // As it happens, so that a run that dies on an answer still tells which one.
    fmt::print(stderr, "hostile answer: {}\n", m_history.back());
    return delivery;
}

std::string HostileBackend::History() const {
    std::lock_guard lock(m_mutex);
    std::string text;
    // The last answers matter most to a failure; the whole list can be thousands long.
    size_t from = m_history.size() > 60 ? m_history.size() - 60 : 0;
    // With 75 entries the text says 15 earlier ones were changed and lists the last 60.
    if (from) text += fmt::format("... {} earlier answers changed\n", from);
    for (size_t i = from; i < m_history.size(); ++i) text += m_history[i] + "\n";
    return text;
}

// A copy made under the lock, so the caller can read it while the server goes on counting.
std::map<std::string, int> HostileBackend::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int HostileBackend::Changed() const {
    std::lock_guard lock(m_mutex);
    return m_changed;
}

}  // namespace test
