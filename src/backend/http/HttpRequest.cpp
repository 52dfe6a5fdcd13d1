/*
 * Collects the method, URL, headers and body of a request, hands copies to the engine's HTTP layer
 * and passes the answer to the caller's callback. Header names go through the same normalising on
 * storing and on lookup, so a lookup ignores case and outer spaces. Changes made to a request
 * after Send do not reach the transfer already started.
 */
#include "backend/http/HttpRequest.h"

#include "platform/data/Json.h"

#include <algorithm>
#include <cctype>

namespace backend::http {
namespace {

std::string Trim(const std::string& text) {
    // The casts below matter because isspace is undefined for negative char values. Text of spaces
    // alone makes begin meet end and gives an empty string.
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

std::string Name(const std::string& name) {
    std::string n = Trim(name);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return n;
}

}  // namespace

void Response::AddHeader(const std::string& name, const std::string& value) {
    m_headers[Name(name)].push_back(Trim(value));
}

std::string Response::GetHeader(const std::string& name) const {
    auto it = m_headers.find(Name(name));
    // The last value added wins here, while Request::GetHeader returns the first: after "a" and
    // "b", this gives "b".
    return it == m_headers.end() || it->second.empty() ? std::string() : it->second.back();
}

std::vector<std::string> Response::GetHeaders(const std::string& name) const {
    auto it = m_headers.find(Name(name));
    return it == m_headers.end() ? std::vector<std::string>() : it->second;
}

Request::Request(std::string m, std::string u) : method(std::move(m)), uri(std::move(u)) {}

Request::Request(std::string m, std::string u, bool cache) : method(std::move(m)), uri(std::move(u)), useCache(cache) {}

Request::Request(std::string m, std::string u, const eng::Table& data) : method(std::move(m)), uri(std::move(u)) {
    // A table that cannot be encoded is sent as an empty JSON object.
    m_bodyRaw = eng::Json::Encode(eng::Value(data)).value_or("{}");
    AddHeader("Content-Type", "application/json");
}

Request::Request(std::string m, std::string u, const std::string& data)
    : method(std::move(m)), uri(std::move(u)), m_bodyRaw(data) {
    AddHeader("Content-Type", "application/json");
}

void Request::AddHeader(const std::string& name, const std::string& value) {
    m_headers[Name(name)].push_back(Trim(value));
}

void Request::SetHeader(const std::string& name, const std::string& value) {
    auto& values = m_headers[Name(name)];
    values.clear();
    values.push_back(Trim(value));
}

std::string Request::GetHeader(const std::string& name) const {
    auto it = m_headers.find(Name(name));
    return it == m_headers.end() || it->second.empty() ? std::string() : it->second.front();
}

// Gives the stored list itself, so edits change what is sent. Asking for an unknown name creates
// an empty list, which is why GetHeader also tests for empty; such a list adds no header in Send.
std::vector<std::string>& Request::GetHeaders(const std::string& name) { return m_headers[Name(name)]; }

std::vector<std::string> Request::GetHeaders() const {
    std::vector<std::string> all;
    for (const auto& [name, values] : m_headers)
        for (const std::string& value : values) all.push_back(name + ": " + value);
    return all;
}

void Request::Send(std::function<void(const std::shared_ptr<Request>&)> callback) {
    m_completedCallback = std::move(callback);
    // Created before the transfer starts, so the completion can fill it without a check; until
    // then the status is 0.
    response = std::make_unique<Response>();
    eng::HttpRequest request;
    request.method = method;
    request.url = uri;
    request.body = m_bodyRaw;
    for (const auto& [name, values] : m_headers)
        for (const std::string& value : values) request.headers.emplace_back(name, value);
    // The captured pointer keeps the request alive until the answer comes, even if the caller
    // drops its own.
    eng::Http::Send(std::move(request), [self = shared_from_this()](const eng::HttpResponse& answer) {
        self->response->m_status = answer.status;
        self->response->m_message = answer.statusText.empty() ? "OK" : answer.statusText;
        self->response->m_text = answer.body;
        // Moved to a local first, so a callback may call Send again without replacing itself while
        // it runs, and what it captured is released afterwards.
        auto callback = std::move(self->m_completedCallback);
        if (callback) callback(self);
    });
}

}  // namespace backend::http
