/*
 * Gathers events and moves them out: the uploader caches tables in memory, joins them with those
 * kept in save data, and queues one POST per flush. A flush comes from the cache reaching the
 * configured count or from FlushSession. The local store keeps one event per numbered page plus a
 * count that says how many pages are valid. The debug provider raises events to listeners instead.
 */
#include "analytics/manager/Providers.h"

#include "analytics/events/SchemaContext.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/ServerAccess.h"
#include "core/facade/Vantrel.h"
#include "core/utils/JsonSerializer.h"
#include "platform/data/Json.h"
#include "platform/scene/Log.h"
#include "platform/services/CrashReports.h"
#include "settings/document/GameSettingsRecord.h"

namespace analytics {

namespace {

constexpr const char* kItemCountKey = "item_count";
constexpr const char* kItemJsonKey = "item_json";

}  // namespace

std::shared_ptr<settings::FirehoseSettings> CurrentFirehoseSettings() {
    std::shared_ptr<settings::GameSettings> current = core::CurrentGameSettings();
    return current ? current->firehoseSettings : nullptr;
}

// Must run before the store is used: with the count still 0, StoreEvent would write page 0 over an
// existing event and save a count of 1.
void AnalyticProviderLocalStorage::Initialise() { m_numPages = Vantrel::GetInt(kItemCountKey, 0); }

std::vector<eng::Table> AnalyticProviderLocalStorage::GetAllEventsFromStorage(bool clear) {
    std::vector<eng::Table> events;
    for (int32_t page = 0; page < m_numPages; ++page) {
        std::optional<eng::Value> decoded =
            eng::Json::Decode(Vantrel::GetString(kItemJsonKey, "", std::to_string(page)));
        if (decoded && decoded->IsTable() && !decoded->AsTable()->Empty()) events.push_back(*decoded->AsTable());
    }
    // Only the count is reset. The page texts stay in save data, are no longer read, and are
    // overwritten as new events arrive.
    if (clear) {
        m_numPages = 0;
        Vantrel::SetInt(kItemCountKey, 0);
    }
    return events;
}

void AnalyticProviderLocalStorage::StoreEvent(const eng::Table& event) {
    std::optional<std::string> text = core::JsonSerializer::JsonEncode(eng::Value(event), false);
    if (!text) return;
    // With two events stored, the new one goes to page 2 and the count then becomes 3; the page is
    // written first so that the count does not cover a page not yet set.
    Vantrel::SetString(kItemJsonKey, *text, std::to_string(m_numPages));
    Vantrel::SetInt(kItemCountKey, ++m_numPages);
}

FirehoseProvider::FirehoseProvider() { m_localStorage.Initialise(); }

void FirehoseProvider::LogEventInternal(BaseSchema& event) {
    m_eventCache.push_back(event.GetDataHastable());
    // While suspended, events only gather; FlushSession can still send them.
    if (m_suspendHasBegun) return;
    std::shared_ptr<settings::FirehoseSettings> firehose = CurrentFirehoseSettings();
    // With a countToSend of 10 the tenth cached event triggers the flush. Without settings each
    // event is flushed at once.
    if (!firehose || int64_t(m_eventCache.size()) >= int64_t(firehose->countToSend)) FlushCache();
}

void FirehoseProvider::FlushCache() {
    if (m_eventCache.empty()) return;
    core::Zudorova::ServerAccess* server = core::Zudorova::Server();
    if (server && server->GetIsLiveEnvironment()) SendEventsToHTTP();
    m_eventCache.clear();
}

void FirehoseProvider::SendEventsToHTTP() {
    // Dereferenced without a test because FlushCache, the one caller, has just checked the server.
    core::Zudorova::ServerAccess& server = *core::Zudorova::Server();
    std::vector<eng::Table> batch = m_eventCache;
    for (eng::Table& stored : m_localStorage.GetAllEventsFromStorage(true)) batch.push_back(std::move(stored));

    std::string body;
    std::optional<std::string> player = server.GetPlayerID();
    for (eng::Table& event : batch) {
        const eng::Value* id = event.Find("game_player_id");
        // Events logged before a player id was known get the current one here.
        if (!id || !id->IsString() || id->AsString()->empty()) event.Set("game_player_id", player.value_or(""));
        // The objects are appended one after another, with no separator or enclosing array added.
        // An event that fails to encode adds nothing.
        body += core::JsonSerializer::JsonEncode(eng::Value(std::move(event)), false).value_or("");
    }

    std::shared_ptr<settings::FirehoseSettings> firehose = CurrentFirehoseSettings();
    backend::Request request;
    request.method = "POST";
    request.urlOverride = firehose && !firehose->apiEndPoint.empty() ? firehose->apiEndPoint : QA_API_END_POINT;
    request.requestData.argsString = std::move(body);
    request.saveRequestOnExit = true;
    request.forceDoRequest = true;
    request.retryRequestFromDisk = true;
    request.ignoreFrozenRequestsFlag = true;
    server.AddRequest(
        std::move(request), "",
        [](const eng::Table& error) {
            eng::Log::Error("EventErrorCallback");
            const eng::Value* code = error.Find("code");
            int32_t status = code && code->GetKind() == eng::Value::Kind::Int ? code->GetInt() : -2;
            const SchemaContext& c = SchemaContext::Current();
            std::string vendor = c.vendorId ? c.vendorId().value_or("") : "";
            eng::CrashReports::Log("EventErrorCallback statusCode: " + std::to_string(status) +
                                   ", vendorID: " + vendor);
            eng::CrashReports::RecordException("EventErrorCallback");
        },
        [](const std::shared_ptr<backend::ResponseObjectHandler>&) {}, nullptr, 0, -1);
}

void DebugProvider::LogEventInternal(BaseSchema& event) {
    // Skips building the table when nobody listens.
    if (DebugAnalyticSent.Empty()) return;
    DebugAnalyticSent.Raise(event.GetDataHastable());
}

}  // namespace analytics
