/*
 * Builds the address, the signed payload and the HTTP request for a queue entry, and sends it.
 * AuthRequest drives the rest: for a backend request it joins the address from the current base,
 * has CreateAuthPayload fill and sign the fields, and puts them in the query or the body. The
 * answer then goes to ProcessResponseRecieved as a coroutine. Base address, auth details and clock
 * offset are read afresh for each send, so a retry picks up their changes.
 */
#include "backend/http/HttpRequest.h"
#include "backend/objects/ValueConversion.h"
#include "backend/server/Server.h"
#include "core/singletons/CoroutineHelper.h"
#include "core/utils/Application.h"
#include "core/utils/Crypto.h"
#include "core/utils/TimeUtils.h"
#include "platform/data/Json.h"
#include "platform/device/DeviceConfig.h"
#include "platform/net/FormEscape.h"

namespace backend {

void Server::SetURLForEnviroment() {
    const auto& hosts = eng::DeviceConfig::Current().hosts;
    // Without configured hosts the game plays from its packaged data and never connects.
    if (!hosts) {
        m_baseURI.clear();
        return;
    }
    const std::string& host = IsCurrentEnvironmentLive() ? hosts->backendLive : hosts->backendTest;
    // The trailing slash belongs to the base, as the endpoint is appended without one.
    m_baseURI = host.empty() ? std::string() : "https://" + host + ":743/";
}

std::string Server::CreateAuthURLPrefix(const std::string& endpoint, const std::string& serverObject,
                                        const std::string& action) const {
    // Empty parts leave no slash behind: "player", "item" and "get" give base + "player/item/get",
    // and without the object it is base + "player/get".
    std::string prefix = m_baseURI + endpoint;
    if (!serverObject.empty()) prefix += "/" + serverObject;
    if (!action.empty()) prefix += "/" + action;
    return prefix;
}

int64_t Server::GetServerAdjustedEpochTimeMills() const {
    return core::TimeUtils::GetEpochTimeMills() + m_lastServerTimeOffset;
}

eng::Table Server::CreateAuthPayload(Request& request, const std::string& uri) {
    // Stored before the data is gathered, so that the text is built with the current address in
    // place.
    request.requestData.uri = uri;
    std::string data = eng::Json::Encode(eng::Value(request.requestData.GenerateHashTable())).value_or("{}");
    eng::Table payload{{"install_id", m_authDetails.authInstallId},
                       {"game_id", GAME_ID},
                       {"game_edition_id", m_authDetails.authGameEditionId},
                       {"game_edition_version", core::Application::GetApplicationVersion()},
                       {"auth_resource_variant", m_authDetails.authResourceVariant},
                       {"utc_offset", eng::Value(request.utcOffset)},
                       {"request_data", data}};
    // The signature covers the very text sent: a re-send keeps its hash only while that text is unchanged.
    if (request.requestHash.empty() || request.signedText != data) {
        if (!m_authDetails.authCreationKey.empty()) {
            request.requestHash = core::Crypto::GetHMAC(m_authDetails.authCreationKey, data);
            request.signedText = data;
        } else {
            // Clears the old hash as well, so that a signature made for an earlier text does not
            // go out with this one.
            request.requestHash.clear();
            request.signedText.clear();
        }
    }
    if (!request.requestHash.empty()) payload.Set("request_data_hash", request.requestHash);
    if (!m_authDetails.authPlayerId.empty()) payload.Set("auth_player_id", m_authDetails.authPlayerId);
    return payload;
}

// A table of a = true and b = null gives "a=true&b=null", in the table's own order. Nested tables
// and lists travel as JSON text, and a value that cannot be turned into text keeps its key with
// nothing after the equals sign.
std::string Server::SerializePayload(const eng::Table& payload) {
    std::string query;
    for (const auto& [key, value] : payload) {
        std::string text;
        if (value.IsNull())
            text = "null";
        else if (value.IsBool())
            text = *value.AsBool() ? "true" : "false";
        else if (value.IsTable() || value.IsList())
            text = eng::Json::Encode(value).value_or("");
        else
            text = ValueConversion::ToText(value).value_or("");
        if (!query.empty()) query += "&";
        query += eng::FormEscape(key) + "=" + eng::FormEscape(text);
    }
    return query;
}

void Server::AuthRequest(const std::shared_ptr<QueueItem>& item) {
    Request& request = item->request;
    eng::Table payload;
    if (IsMarloRequest(request)) {
        // A redirect may have moved the base address since the entry was queued.
        std::string prefix = CreateAuthURLPrefix(request.endpoint, request.uriObject, request.action);
        payload = CreateAuthPayload(request, prefix);
        // Applied after the standard fields, so that an extra field of the same name takes
        // precedence.
        if (request.unAuthPayload)
            for (const auto& [key, value] : *request.unAuthPayload) payload.Set(key, value);
        if (request.method == "GET")
            item->uri = prefix + "?" + SerializePayload(payload);
        else if (!m_authDetails.authPlayerId.empty())
            item->uri = prefix + "?auth_player_id=" + eng::FormEscape(m_authDetails.authPlayerId);
        else
            item->uri = prefix;
    }
    // Must be set before sending, because ProcessResponseRecieved ignores an entry that is not in
    // progress.
    item->status = QueueStatus::IN_PROGRESS;

    std::string method = request.doHeadRequest ? "HEAD" : request.method;
    std::shared_ptr<http::Request> httpRequest;
    // Tests the request's own method, not the one sent: a GET turned into HEAD still has its
    // fields in the address and no body. Otherwise a ready argument string replaces the payload
    // table as the body.
    if (request.method == "GET")
        httpRequest = std::make_shared<http::Request>(method, item->uri);
    else if (request.requestData.argsString.empty())
        httpRequest = std::make_shared<http::Request>(method, item->uri, payload);
    else
        httpRequest = std::make_shared<http::Request>(method, item->uri, request.requestData.argsString);

    // Started before the send, so that the entry already holds its timeout when the answer comes.
    // Zero or less means no timeout.
    if (item->responseTimeout > 0)
        if (auto* helper = core::CoroutineHelper::Instance())
            item->timeoutCoroutine = helper->Run(TimeoutRequest(item));

    httpRequest->Send([this, item](const std::shared_ptr<http::Request>& done) {
        if (auto* helper = core::CoroutineHelper::Instance()) helper->Run(ProcessResponseRecieved(done, item));
    });
}

}  // namespace backend
