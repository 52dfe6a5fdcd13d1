#pragma once

#include "platform/data/Value.h"
#include "platform/net/Http.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace backend::http {

class Request;

/// The finished side of a request: status, the transport's text and the body.
class Response {
public:
    int32_t status() const { return m_status; }
    /// The transport's error text, else "OK".
    const std::string& message() const { return m_message; }
    const std::string& Text() const { return m_text; }

    void AddHeader(const std::string& name, const std::string& value);
    std::string GetHeader(const std::string& name) const;
    std::vector<std::string> GetHeaders(const std::string& name) const;

private:
    friend class Request;
    int32_t m_status = 0;
    std::string m_message;
    std::string m_text;
    std::map<std::string, std::vector<std::string>> m_headers;
};

/// One HTTP request of the backend client: method, URL, headers and body, sent once. Its completion runs on
/// the main thread in the frame's completion phase, after `response` can be read.
class Request : public std::enable_shared_from_this<Request> {
public:
    Request(std::string method, std::string uri);
    Request(std::string method, std::string uri, bool useCache);
    /// A JSON body of the table, with its content type.
    Request(std::string method, std::string uri, const eng::Table& data);
    /// A body of the text, with the JSON content type.
    Request(std::string method, std::string uri, const std::string& data);

    /// Names are lower-cased and trimmed, values trimmed.
    void AddHeader(const std::string& name, const std::string& value);
    void SetHeader(const std::string& name, const std::string& value);
    std::string GetHeader(const std::string& name) const;
    std::vector<std::string>& GetHeaders(const std::string& name);
    /// "name: value" for every value.
    std::vector<std::string> GetHeaders() const;

    /// Sends; the request must be owned by a shared pointer, which the completion keeps alive.
    void Send(std::function<void(const std::shared_ptr<Request>&)> callback);

    std::string method = "GET";
    std::string uri;
    bool useCache = false;
    std::unique_ptr<Response> response;  ///< exists from the moment the request is sent

private:
    std::string m_bodyRaw;
    std::map<std::string, std::vector<std::string>> m_headers;
    std::function<void(const std::shared_ptr<Request>&)> m_completedCallback;
};

}  // namespace backend::http
