#include "DevServer.h"

#include "Certificates.h"
#include "core/utils/Crypto.h"
#include "platform/data/Base64.h"
#include "platform/data/Json.h"
#include "platform/storage/FileWriter.h"

#include <httplib.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tools {
namespace {

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '/');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

bool StartsWith(const std::vector<std::string>& segments, const std::vector<std::string>& prefix) {
    if (prefix.size() > segments.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (segments[i] != prefix[i]) return false;
    return true;
}

std::string Text(const eng::Value& value) { return value.IsString() ? *value.AsString() : std::string(); }

}  // namespace

struct DevServer::Impl {
    struct Endpoint {
        std::string method;
        std::vector<std::string> prefix;
        Handler handler;
        bool plain = false;  ///< no envelope: the body goes to the handler as it came
    };

    Options options;
    Certificates certificates;
    std::unique_ptr<httplib::SSLServer> http;
    std::thread thread;
    std::mutex mutex;  // guards everything below; handlers run under it
    std::vector<Endpoint> endpoints;
    std::vector<Override> overrides;
    AnswerFilter filter;
    std::map<std::string, eng::Table> documents;
    std::vector<Player> players;
    std::vector<eng::Table> log;
    eng::Table kept;  // the parts of the state that endpoints keep besides the players, by name
    bool stateFailing = false;
    int nextPlayer = 1;

    explicit Impl(Options o) : options(std::move(o)), certificates(options.hosts) {}

    void LoadPlayers() {
        if (options.statePath.empty()) return;
        std::error_code error;
        if (!std::filesystem::exists(options.statePath, error)) return;
        std::ifstream in(options.statePath, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto state = eng::Json::Decode(text.str());
        if (!state || !state->IsTable()) {
            // Set aside, so that the next write does not replace what a person may still read.
            std::string aside = options.statePath + ".unreadable";
            std::filesystem::rename(options.statePath, aside, error);
            ReportState("cannot read " + options.statePath + (error ? "" : " (kept as " + aside + ")") +
                        "; starting without players");
            return;
        }
        if (const eng::List* list = (*state)["players"].AsList()) {
            for (const eng::Value& p : *list) {
                Player player{Text(p["id"]), Text(p["creationKey"]),
                              p["record"].IsTable() ? *p["record"].AsTable() : eng::Table()};
                if (!player.id.empty()) players.push_back(std::move(player));
            }
        }
        if (const eng::Table* table = (*state)["kept"].AsTable()) kept = *table;
        nextPlayer = int(players.size()) + 1;
    }

    // The file holds every player's signing key: it is owner-only from its first byte on.
    void SavePlayers() {
        if (options.statePath.empty()) return;
        eng::List list;
        for (const Player& p : players)
            list.push_back(eng::Table{{"id", p.id}, {"creationKey", p.creationKey}, {"record", p.record}});
        std::string text = eng::Json::Encode(eng::Table{{"players", list}, {"kept", kept}}).value_or("{}");
        std::string error;
        if (eng::FileWriter().Replace(options.statePath, text, error)) {
            stateFailing = false;
            return;
        }
        // One line when remembering starts to fail, not one per request.
        if (!stateFailing) ReportState("cannot remember the players: " + error);
        stateFailing = true;
    }

    void ReportState(const std::string& line) {
        if (options.errors) *options.errors << "pellomar-devserver: " << line << std::endl;
    }

    void Log(eng::Table line) {
        if (options.log) {
            *options.log << eng::Json::Encode(line).value_or("{}") << "\n";
            options.log->flush();
        }
        log.push_back(std::move(line));
    }

    // Reads the envelope, checks the address the request data names and the signature.
    std::optional<DevAnswer> Admit(const httplib::Request& req, DevRequest& request, std::string& signature) {
        if (request.method == "GET") {
            for (const auto& [key, value] : req.params) request.envelope.Set(key, value);
        } else {
            auto body = eng::Json::Decode(req.body);
            if (!body || !body->IsTable()) return Error(400, "The body is not a JSON object");
            request.envelope = *body->AsTable();
        }
        request.playerId = req.has_param("auth_player_id") ? req.get_param_value("auth_player_id")
                                                           : Text(request.envelope["auth_player_id"]);
        std::string data = Text(request.envelope["request_data"]);
        auto decoded = eng::Json::Decode(data);
        if (!decoded || !decoded->IsTable()) return Error(400, "No request data");
        if (const eng::Table* args = (*decoded)["args"].AsTable()) request.args = *args;
        std::string uri = Text((*decoded)["uri"]);
        if (uri.size() < request.path.size() ||
            uri.compare(uri.size() - request.path.size(), std::string::npos, request.path) != 0)
            return Error(400, "The request data names another address");

        std::string hash = Text(request.envelope["request_data_hash"]);
        if (request.playerId.empty()) {
            signature = hash.empty() ? "unsigned" : "unknown-key";
            if (!hash.empty()) return Error(401, "A signature without a player");
            return std::nullopt;
        }
        Player* player = FindPlayer(request.playerId);
        if (!player) {
            signature = "unknown-player";
            return Error(401, "Unknown player");
        }
        if (hash != core::Crypto::GetHMAC(player->creationKey, data)) {
            signature = hash.empty() ? "missing" : "invalid";
            return Error(401, "Bad signature");
        }
        signature = "valid";
        return std::nullopt;
    }

    Player* FindPlayer(const std::string& id) {
        for (Player& p : players)
            if (p.id == id) return &p;
        return nullptr;
    }

    eng::Table Document(const std::string& name) {
        auto it = documents.find(name);
        if (it != documents.end()) return it->second;
        static const std::map<std::string, std::string> files{{"settings", "Configs/GameSettings.json"},
                                                              {"levels", "Configs/Levels.json"},
                                                              {"products", "Configs/Products.json"}};
        auto file = files.find(name);
        std::filesystem::path path;
        if (file != files.end()) {
            path = std::filesystem::path(options.assets) / file->second;
        } else {
            for (const std::string& folder : options.content) {
                if (std::filesystem::exists(std::filesystem::path(folder) / (name + ".json"))) {
                    path = std::filesystem::path(folder) / (name + ".json");
                    break;
                }
            }
            if (path.empty()) return {};
        }
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        auto document = eng::Json::Decode(text.str());
        return document && document->IsTable() ? *document->AsTable() : eng::Table();
    }

    // The content host hands out files of the content folders; a path can name nothing outside them.
    bool IsContentRequest(const httplib::Request& req) const {
        std::string host = req.get_header_value("Host");
        host = host.substr(0, host.find(':'));
        return !options.contentHost.empty() && host == options.contentHost;
    }

    int ServeContent(const httplib::Request& req, const DevRequest& request, httplib::Response& res) {
        if (req.method != "GET") return 405;
        for (const std::string& segment : request.segments)
            if (segment.empty() || segment.front() == '.' || segment.find('\\') != std::string::npos) return 404;
        static const std::map<std::string, std::string> types{
            {".mp4", "video/mp4"},      {".png", "image/png"}, {".jpg", "image/jpeg"},       {".html", "text/html"},
            {".js", "text/javascript"}, {".css", "text/css"},  {".json", "application/json"}};
        for (const std::string& folder : options.content) {
            std::error_code error;
            std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
            std::filesystem::path file = std::filesystem::weakly_canonical(root / request.path, error);
            if (error || !std::filesystem::is_regular_file(file, error)) continue;
            auto [end, mismatch] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
            if (end != root.end()) continue;  // a link that leads outside
            std::ifstream in(file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            auto type = types.find(file.extension().string());
            res.set_content(bytes.str(), type == types.end() ? "application/octet-stream" : type->second);
            return 200;
        }
        return 404;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        DevRequest request;
        request.method = req.method;
        request.path = req.path.size() > 1 ? req.path.substr(1) : std::string();
        request.segments = Split(request.path);

        if (IsContentRequest(req)) {
            res.status = ServeContent(req, request, res);
            if (AnswerFilter filter = Filter()) {
                DevAnswer answer{res.status, res.body};
                std::string type = res.get_header_value("Content-Type");
                Deliver(filter(request, answer), answer, type.empty() ? "application/octet-stream" : type, res);
            }
            std::lock_guard lock(mutex);
            Log(eng::Table{{"time", Now()},
                           {"method", req.method},
                           {"path", request.path},
                           {"status", res.status},
                           {"host", options.contentHost}});
            return;
        }

        if (!request.segments.empty() && request.segments[0] == "_control") {
            DevAnswer control = Control(req, request);
            res.status = control.status;
            res.set_content(control.body, "application/json");
            return;
        }
        Override chosen;
        bool overridden = false;
        DevAnswer answer;
        std::string signature = "none";
        {
            std::lock_guard lock(mutex);
            for (auto it = overrides.begin(); it != overrides.end(); ++it) {
                if (!StartsWith(request.segments, Split(it->path))) continue;
                chosen = *it;
                overridden = true;
                if (it->times > 0 && --it->times == 0) overrides.erase(it);
                break;
            }
            if (!overridden) answer = Route(req, request, signature);
        }
        if (overridden) {
            if (chosen.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(chosen.delayMs));
            answer = {chosen.status, chosen.body};
            signature = "overridden";
        }
        if (AnswerFilter filter = Filter()) {
            Deliver(filter(request, answer), answer, "application/json", res);
        } else {
            res.status = answer.status;
            res.set_content(answer.body, "application/json");
        }

        std::lock_guard lock(mutex);
        Log(eng::Table{{"time", Now()},
                       {"method", req.method},
                       {"path", request.path},
                       {"status", answer.status},
                       {"player", request.playerId},
                       {"signature", signature},
                       {"requestData", request.envelope["request_data"]}});
    }

    DevAnswer Route(const httplib::Request& req, DevRequest& request, std::string& signature);

    AnswerFilter Filter() {
        std::lock_guard lock(mutex);
        return filter;
    }

    // Writes the answer as the filter asked: late, whole, or cut off with the connection closed.
    static void Deliver(const Delivery& delivery, const DevAnswer& answer, const std::string& type,
                        httplib::Response& res) {
        if (delivery.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delivery.delayMs));
        res.status = answer.status;
        res.body.clear();
        switch (delivery.drop) {
            case Delivery::Drop::None:
                res.set_content(answer.body, type.c_str());
                break;
            case Delivery::Drop::AfterHeaders:
                res.set_content_provider(answer.body.size() + 1, type.c_str(),
                                         [](size_t, size_t, httplib::DataSink&) { return false; });
                break;
            case Delivery::Drop::MidBody: {
                auto body = std::make_shared<std::string>(answer.body.empty() ? std::string("{") : answer.body);
                res.set_content_provider(body->size() * 2, type.c_str(),
                                         [body](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset > 0) return false;
                                             sink.write(body->data(), body->size());
                                             return true;
                                         });
                break;
            }
        }
    }

    // Tests steer a running server through these: POST _control/override {"path", "status", "body",
    // "delayMs", "times"}, DELETE _control/override, PUT _control/document/<name> with the document.
    DevAnswer Control(const httplib::Request& req, const DevRequest& request) {
        auto body = eng::Json::Decode(req.body);
        const eng::Value& b = body ? *body : eng::Value::Null();
        std::string what = request.segments.size() > 1 ? request.segments[1] : "";
        std::lock_guard lock(mutex);
        if (what == "override" && req.method == "POST") {
            overrides.insert(overrides.begin(), Override{Text(b["path"]), b["status"].GetInt(200), Text(b["body"]),
                                                         b["delayMs"].GetInt(0), b["times"].GetInt(-1)});
            return {200, "{}"};
        }
        if (what == "override" && req.method == "DELETE") {
            overrides.clear();
            return {200, "{}"};
        }
        if (what == "document" && req.method == "PUT" && request.segments.size() > 2 && b.IsTable()) {
            documents[request.segments[2]] = *b.AsTable();
            return {200, "{}"};
        }
        return Error(404, "Unknown control");
    }

    DevServer* owner = nullptr;
};

DevAnswer DevServer::Impl::Route(const httplib::Request& req, DevRequest& request, std::string& signature) {
    const Endpoint* best = nullptr;
    for (const Endpoint& e : endpoints)
        if (e.method == request.method && StartsWith(request.segments, e.prefix) &&
            (!best || e.prefix.size() > best->prefix.size()))
            best = &e;
    if (!best) return Error(404, "Unknown endpoint");
    if (best->plain) {
        request.body = req.body;
        request.envelope.Set("request_data", req.body);
        signature = "plain";
        return best->handler(*owner, request);
    }
    if (auto refused = Admit(req, request, signature)) return *refused;
    return best->handler(*owner, request);
}

DevServer::DevServer(Options options) : m_impl(std::make_unique<Impl>(std::move(options))) {
    m_impl->owner = this;
    m_impl->LoadPlayers();
}

DevServer::~DevServer() { Stop(); }

int DevServer::Start(int port) {
    Impl& m = *m_impl;
    m.http = std::make_unique<httplib::SSLServer>([&m](SSL_CTX& context) {
        return SSL_CTX_use_certificate(&context, static_cast<X509*>(m.certificates.ServerCertificate())) == 1 &&
               SSL_CTX_use_PrivateKey(&context, static_cast<EVP_PKEY*>(m.certificates.ServerKey())) == 1;
    });
    auto handle = [&m](const httplib::Request& req, httplib::Response& res) { m.Handle(req, res); };
    m.http->Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
    m.http->Options(".*", handle);
    int bound =
        port == 0 ? m.http->bind_to_any_port("127.0.0.1") : (m.http->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) return -1;
    m.thread = std::thread([&m] { m.http->listen_after_bind(); });
    // A stop that came before the listening loop began would be missed and the loop would never end.
    for (int waited = 0; !m.http->is_running() && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

void DevServer::Stop() {
    if (!m_impl->http) return;
    m_impl->http->stop();
    if (m_impl->thread.joinable()) m_impl->thread.join();
    m_impl->http.reset();
}

std::string DevServer::AuthorityPem() const { return m_impl->certificates.AuthorityPem(); }

void DevServer::AddEndpoint(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->endpoints.push_back({method, Split(path), std::move(handler)});
}

void DevServer::AddPlainEndpoint(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->endpoints.push_back({method, Split(path), std::move(handler), true});
}

void DevServer::SetOverride(Override override) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->overrides.insert(m_impl->overrides.begin(), std::move(override));
}

void DevServer::SetAnswerFilter(AnswerFilter filter) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->filter = std::move(filter);
}

void DevServer::ClearOverrides() {
    std::lock_guard lock(m_impl->mutex);
    m_impl->overrides.clear();
}

void DevServer::SetDocument(const std::string& name, eng::Table document) {
    std::lock_guard lock(m_impl->mutex);
    m_impl->documents[name] = std::move(document);
}

eng::Table DevServer::GetDocument(const std::string& name) { return m_impl->Document(name); }

std::vector<eng::Table> DevServer::RequestLog() {
    std::lock_guard lock(m_impl->mutex);
    return m_impl->log;
}

DevServer::Player& DevServer::CreatePlayer() {
    Impl& m = *m_impl;
    unsigned char key[32];
    RAND_bytes(key, sizeof key);
    Player player;
    player.id = "player-" + std::to_string(m.nextPlayer++) + "-" + std::to_string(Now() % 100000);
    player.creationKey = eng::Base64::Encode(std::string_view(reinterpret_cast<const char*>(key), sizeof key));
    m.players.push_back(std::move(player));
    return m.players.back();
}

DevServer::Player* DevServer::FindPlayer(const std::string& id) { return m_impl->FindPlayer(id); }
size_t DevServer::PlayerCount() { return m_impl->players.size(); }
void DevServer::RememberPlayers() { m_impl->SavePlayers(); }

eng::Table& DevServer::Kept(const std::string& name) {
    eng::Value& part = m_impl->kept[name];
    if (!part.IsTable()) part = eng::Table();
    return *part.AsTable();
}

int64_t DevServer::Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string DevServer::ContentAddress() const { return "https://" + m_impl->options.contentHost + "/"; }

DevAnswer DevServer::Success(eng::Table resources, int status) {
    eng::Table inner{{"status", eng::Table{{"code", status}, {"message", "OK"}}},
                     {"resources", std::move(resources)},
                     {"time", Now()}};
    eng::Table outer{{"response", eng::Json::Encode(inner).value_or("{}")}};
    return {200, eng::Json::Encode(outer).value_or("{}")};
}

DevAnswer DevServer::Error(int status, const std::string& message) {
    return {status, eng::Json::Encode(eng::Table{{"message", message}, {"status", status}}).value_or("{}")};
}

}  // namespace tools
