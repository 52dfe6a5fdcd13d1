/*
 * Builds and queues the backend's service requests: settings, economy, ledger upload, consent,
 * promotion, adverts and analytics. Each static request method sets up a Request, mostly through
 * Make, and passes it with its options to requests::Queue. The server classes fill those options,
 * choose what to look for in the cache, and route error, fresh answer and cached answer to their
 * delegate. The consent and advert servers have no delegate and drop the result. Callbacks that
 * capture this need the server and its delegate to be alive when they run.
 */
#include "backend/requests/ServiceRequests.h"

#include "backend/server/Server.h"
#include "core/utils/TimeUtils.h"

namespace backend {
namespace {

// The two flags are positional, so watch their order: Make("GET", "bank", true, true) caches to
// disk and sets ignoreFrozenRequestsFlag, while Make("PUT", "gdpr", false, true) sets only the
// second.
Request Make(const char* method, const char* endpoint, bool cacheToDisk = false, bool ignoresFreeze = false) {
    Request request;
    request.method = method;
    request.endpoint = endpoint;
    request.cacheToDisk = cacheToDisk;
    request.ignoreFrozenRequestsFlag = ignoresFreeze;
    return request;
}

// States which object types the cache should be searched for: one criterion for the hits and any
// number for the helper objects. Without helpers the list is set to empty.
void Searches(Request& request, CacheSearchCriteria hit, std::vector<CacheSearchCriteria> helpers = {}) {
    request.hitCacheSearch = std::move(hit);
    request.helperCacheSearch = std::move(helpers);
}

// Null-tolerant access to the helper objects of one type: a null answer gives an empty vector, so
// callers need no test of their own.
template <class T>
std::vector<std::shared_ptr<T>> Helpers(const Answer& answer) {
    return answer ? answer->GetHelperObjects<T>() : std::vector<std::shared_ptr<T>>();
}

}  // namespace

std::string GameSettingsRequest::RequestGameSettings(const BaseOptions& options, ErrorCallback error,
                                                     AnswerCallback success, AnswerCallback cache) {
    Request request = Make("GET", "games-settings", true);
    // Names the cached object by id, where the economy requests describe it with search criteria.
    request.cacheObjectIDs = std::vector<std::string>{"settings"};
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

GameSettingsServer::GameSettingsServer(IDelegate& delegate)
    : BaseServer("VxServer.Requests.GameSettingsServer"), m_delegate(delegate) {}

// Only the timeout is set; the request group keeps its BaseOptions default.
void GameSettingsServer::GetGameSettings(int32_t cacheTimeout) {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeout;
    GameSettingsRequest::RequestGameSettings(
        options, [this](const ErrorTable&) { m_delegate.GetGameSettingsFail(); },
        [this](const Answer& a) { m_delegate.GetGameSettingsSuccess(a); },
        [this](const Answer& a) { m_delegate.GetGameSettingsCache(a); });
}

// Cached to disk and exempt from the request freeze, like GetInventory. GetInventoryItems,
// GetProducts and GetCurrencies are cached too but leave the freeze flag off.
std::string Economy::GetBank(const BaseOptions& options, CacheSearchCriteria hitSearch,
                             std::vector<CacheSearchCriteria> helperSearches, ErrorCallback error,
                             AnswerCallback success, AnswerCallback cache) {
    Request request = Make("GET", "bank", true, true);
    Searches(request, std::move(hitSearch), std::move(helperSearches));
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

std::string Economy::GetInventoryItems(const BaseOptions& options, CacheSearchCriteria hitSearch,
                                       std::vector<CacheSearchCriteria> helperSearches, ErrorCallback error,
                                       AnswerCallback success, AnswerCallback cache) {
    Request request = Make("GET", "inventory-items", true);
    Searches(request, std::move(hitSearch), std::move(helperSearches));
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

std::string Economy::GetInventory(const BaseOptions& options, CacheSearchCriteria hitSearch,
                                  std::vector<CacheSearchCriteria> helperSearches, ErrorCallback error,
                                  AnswerCallback success, AnswerCallback cache) {
    Request request = Make("GET", "inventory", true, true);
    Searches(request, std::move(hitSearch), std::move(helperSearches));
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

// Has no helper criteria. ProductRequests::GetProducts asks the same endpoint but accepts them,
// which ProductServer uses to get the categories as well.
std::string Economy::GetProducts(const BaseOptions& options, CacheSearchCriteria hitSearch, ErrorCallback error,
                                 AnswerCallback success, AnswerCallback cache) {
    Request request = Make("GET", "products", true);
    Searches(request, std::move(hitSearch));
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

std::string Economy::GetCurrencies(const BaseOptions& options, CacheSearchCriteria hitSearch, ErrorCallback error,
                                   AnswerCallback success, AnswerCallback cache) {
    Request request = Make("GET", "currencies", true);
    Searches(request, std::move(hitSearch));
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

// The product code becomes the URI object and "purchase" the action on it. Nothing is cached to
// disk and no cache callback is given, so the result comes only through success or error.
std::string Economy::RequestPurchase(const std::string& productCode, const BaseOptions& options, ErrorCallback error,
                                     AnswerCallback success) {
    Request request = Make("POST", "products", false, true);
    request.uriObject = productCode;
    request.action = "purchase";
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), nullptr);
}

std::string ProductRequests::GetProducts(const BaseOptions& options, CacheSearchCriteria hitSearch,
                                         std::vector<CacheSearchCriteria> helperSearches, ErrorCallback error,
                                         AnswerCallback success, AnswerCallback cache) {
    Request request = Make("GET", "products", true);
    Searches(request, std::move(hitSearch), std::move(helperSearches));
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

ProductServer::ProductServer(IDelegate& delegate)
    : BaseServer("VxServer.Requests.ProductServer"), m_delegate(delegate) {}

// Products are searched as hits and their categories as helpers. Fresh and cached answers go to
// separate delegate methods, and either may carry whatever the answer holds, as it is passed on
// unread.
void ProductServer::GetProducts(int32_t cacheTimeout) {
    ProductRequests::GetProductsOptions options;
    options.cacheTimeOut = cacheTimeout;
    // Ties the request to the group id of this server's BaseServer part.
    options.requestGroupId = m_requestGroupId;
    ProductRequests::GetProducts(
        options, CacheSearchCriteria::Of<Product>(), {CacheSearchCriteria::Of<ProductCategory>()},
        [this](const ErrorTable&) { m_delegate.GetProductsFail(); },
        [this](const Answer& a) { m_delegate.GetProductsSuccess(a); },
        [this](const Answer& a) { m_delegate.GetProductsCacheSuccess(a); });
}

InventoryServer::InventoryServer(IDelegate& delegate)
    : BaseServer("VxServer.Requests.InventoryServer"), m_delegate(delegate) {}

// Unpacks the answer into four typed lists before calling the delegate, so the receiver never
// handles the raw answer.
void InventoryServer::GetInventoryItems(int32_t cacheTimeout) {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeout;
    options.requestGroupId = m_requestGroupId;
    // Used for both the fresh and the cached answer, so the delegate cannot tell them apart. The
    // null test guards the dereference; a null answer delivers four empty lists instead of a
    // failure.
    auto deliver = [this](const Answer& a) {
        m_delegate.SetInventoryItems(
            a ? requests::Hits<InventoryItem>(*a) : std::vector<std::shared_ptr<InventoryItem>>(),
            Helpers<InventoryGroup>(a), Helpers<InventoryCategory>(a), Helpers<ItemRarity>(a));
    };
    // The helper types searched here must match those that deliver reads. A type missing from this
    // list would not be asked for in the cache search.
    Economy::GetInventoryItems(
        options, CacheSearchCriteria::Of<InventoryItem>(),
        {CacheSearchCriteria::Of<InventoryGroup>(), CacheSearchCriteria::Of<InventoryCategory>(),
         CacheSearchCriteria::Of<ItemRarity>()},
        [this](const ErrorTable&) { m_delegate.FailedInventoryItems(); }, deliver, deliver);
}

// Unlike GetInventoryItems, this passes the raw answer on and keeps the fresh and cached cases
// apart. Inventory is searched both as hit and as helper.
void InventoryServer::GetInventory(int32_t cacheTimeout) {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeout;
    options.requestGroupId = m_requestGroupId;
    Economy::GetInventory(
        options, CacheSearchCriteria::Of<Inventory>(), {CacheSearchCriteria::Of<Inventory>()},
        [this](const ErrorTable&) { m_delegate.FailedInventory(); },
        [this](const Answer& a) { m_delegate.InventorySuccess(a); },
        [this](const Answer& a) { m_delegate.InventoryCacheSuccess(a); });
}

BankServer::BankServer(IDelegate& delegate) : BaseServer("VxServer.Requests.BankServer"), m_delegate(delegate) {}

// Works as GetInventory does, with Bank as both the hit and the helper type.
void BankServer::GetBank(int32_t cacheTimeout) {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeout;
    options.requestGroupId = m_requestGroupId;
    Economy::GetBank(
        options, CacheSearchCriteria::Of<Bank>(), {CacheSearchCriteria::Of<Bank>()},
        [this](const ErrorTable&) { m_delegate.GetBankFail(); },
        [this](const Answer& a) { m_delegate.GetBankSuccess(a); },
        [this](const Answer& a) { m_delegate.GetBankCacheSuccess(a); });
}

// Takes no timeout and sets no group, so both stay at their BaseOptions defaults.
void BankServer::GetCurrencies() {
    BaseOptions options;
    // One handler for the fresh and the cached answer; a null answer arrives as an empty list
    // through GetCurrenciesSuccess.
    auto deliver = [this](const Answer& a) {
        m_delegate.GetCurrenciesSuccess(a ? requests::Hits<Currency>(*a) : std::vector<std::shared_ptr<Currency>>());
    };
    Economy::GetCurrencies(
        options, CacheSearchCriteria::Of<Currency>(), [this](const ErrorTable&) { m_delegate.GetCurrenciesFail(); },
        deliver, deliver);
}

// Turns each mutation into one queue entry, in the order of data. A currency mutation with index
// 3, amount 50 and objectKey "gold" becomes mutation_index 3, object_type "bank" and parameters
// with amount 50 and currency_code "gold". With currency false, the same values give object_type
// "base_inventory" and item_code "gold".
void PartialOnlineData::PartialOnlineDataOptions::UpdateArgs(eng::Table& args) const {
    BaseOptions::UpdateArgs(args);
    eng::List queue;
    for (const Mutation& m : data) {
        eng::Table parameters{{"type", m.type}, {"amount", m.amount}, {"description", m.description}};
        // The flag picks the key here and object_type below; the two choices must stay in step or
        // the entry would contradict itself.
        parameters.Set(m.currency ? "currency_code" : "item_code", m.objectKey);
        queue.push_back(eng::Table{{"mutation_index", m.index},
                                   {"object_type", m.currency ? "bank" : "base_inventory"},
                                   {"parameters", parameters}});
    }
    // Set even when there are no mutations, as an empty list.
    args.Set("queue", queue);
    // Absent and empty differ: without a value the key is left out, while an empty vector sends an
    // empty list.
    if (returnedTypes) {
        eng::List types;
        for (const std::string& t : *returnedTypes) types.push_back(t);
        args.Set("returned_object_types", types);
    }
}

// Has no cache callback and sets no disk or freeze flags; the outcome comes through error or
// success alone.
std::string PartialOnlineData::SendPartialOnlineData(const PartialOnlineDataOptions& options, ErrorCallback error,
                                                     AnswerCallback success) {
    return requests::Queue(Make("POST", "partial-online-data"), options, std::move(error), std::move(success), nullptr);
}

// Null elements are skipped, so the list sent can be shorter than consentList. The key is set even
// if nothing remains.
void GDPR::GDPROptions::UpdateArgs(eng::Table& args) const {
    BaseOptions::UpdateArgs(args);
    eng::List list;
    for (const auto& element : consentList)
        if (element) list.push_back(element->GenerateHashTable(true));
    args.Set("consent_list", list);
}

// Sets the freeze exemption and the flag for a retry from disk, as ServerAnalytics::Send does. It
// differs from that method in accepting a cache callback.
std::string GDPR::Update(const GDPROptions& options, ErrorCallback error, AnswerCallback success,
                         AnswerCallback cache) {
    Request request = Make("PUT", "gdpr", false, true);
    request.action = "consent";
    request.retryRequestFromDisk = true;
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache),
                           std::string(), 0);
}

GDPRServer::GDPRServer() : BaseServer("VxServer.Requests.GDPRServer") {}

// Follows the same path as UpdatePrivacyPolicyAgreed. The kind of consent is not recorded
// separately, so the version string is what identifies it.
void GDPRServer::UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t time) {
    SendUpdatedGDPRAgreed(version, agreed, time);
}

void GDPRServer::UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, int64_t time) {
    SendUpdatedGDPRAgreed(version, agreed, time);
}

// Sends one consent element per call. With version "v2" and agreed false, the element has
// consentID "v2" and status "refused"; with agreed true the status is "consented".
void GDPRServer::SendUpdatedGDPRAgreed(const std::string& version, bool agreed, int64_t time) {
    GDPR::GDPROptions options;
    auto element = std::make_shared<GDPRConsentRecord::Element>();
    element->consentID = version;
    element->status = agreed ? "consented" : "refused";
    element->deviceTime = time;
    options.consentList.push_back(element);
    // Both callbacks are empty, so callers learn nothing of the outcome.
    GDPR::Update(options, [](const ErrorTable&) {}, [](const Answer&) {}, nullptr);
}

std::string CrossPromotionRequest::RequestCrossPromotion(const BaseOptions& options, ErrorCallback error,
                                                         AnswerCallback success, AnswerCallback cache) {
    return requests::Queue(Make("GET", "cross-promotion", true), options, std::move(error), std::move(success),
                           std::move(cache));
}

CrossPromotionServer::CrossPromotionServer(IDelegate& delegate)
    : BaseServer("VxServer.Requests.CrossPromotionServer"), m_delegate(delegate) {}

// Sets the timeout but no group or search criteria; each of the three outcomes has its own
// delegate method.
void CrossPromotionServer::GetCrossPromotion(int32_t cacheTimeout) {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeout;
    CrossPromotionRequest::RequestCrossPromotion(
        options, [this](const ErrorTable&) { m_delegate.GetCrossPromotionFailed(); },
        [this](const Answer& a) { m_delegate.GetCrossPromotionSuccess(a); },
        [this](const Answer& a) { m_delegate.GetCrossPromotionCache(a); });
}

void XPromoRequest::XPromoOptions::UpdateArgs(eng::Table& args) const {
    BaseOptions::UpdateArgs(args);
    // Added to the base entries and set even if the version is empty.
    args.Set("vantrel_sdk_version", sdkVersion);
}

// Not marked for the disk cache, although a cache callback is still accepted.
std::string XPromoRequest::RequestXPromo(const XPromoOptions& options, ErrorCallback error, AnswerCallback success,
                                         AnswerCallback cache) {
    return requests::Queue(Make("GET", "xpromo/query"), options, std::move(error), std::move(success),
                           std::move(cache));
}

// The options type here is the one nested in XPromoPredictRequest, not the one RequestXPromo
// takes. Its UpdateArgs discards the base entries, so prediction has to hold every argument the
// request needs.
std::string XPromoPredictRequest::RequestXPromoPredict(const XPromoOptions& options, ErrorCallback error,
                                                       AnswerCallback success, AnswerCallback cache) {
    Request request = Make("POST", "xpromo/predict");
    // Also set by CreateUser for its POST; the plain xpromo query leaves it at its default.
    request.forceDoRequest = true;
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), std::move(cache));
}

XPromoServer::XPromoServer(IDelegate& delegate) : BaseServer("VxServer.Requests.XPromoServer"), m_delegate(delegate) {}

void XPromoServer::GetXPromo(const std::string& sdkVersion) {
    XPromoRequest::XPromoOptions options;
    options.sdkVersion = sdkVersion;
    XPromoRequest::RequestXPromo(
        options, [this](const ErrorTable&) { m_delegate.GetXPromoFromServerFail(); },
        [this](const Answer& a) { m_delegate.GetXPromoFromServerSuccess(a); },
        [this](const Answer& a) { m_delegate.GetXPromoCacheFromServer(a); });
}

// Writes all four entries whether filled or not, so a deviceTime that was never set goes out as 0.
void AdsRequests::MopubILDROptions::UpdateArgs(eng::Table& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("vendor_id", vendorID);
    args.Set("ildr_response", impressionData);
    args.Set("device_time_ms", eng::Value(deviceTime));
    args.Set("client_unique_id", adUniqueID);
}

std::string AdsRequests::MopubILRD(const MopubILDROptions& options, ErrorCallback error, AnswerCallback success) {
    return requests::Queue(Make("POST", "mopub-impressions"), options, std::move(error), std::move(success), nullptr);
}

AdsServer::AdsServer() : BaseServer("VxServer.Requests.AdsServer") {}

// The impression JSON is passed on as text without being parsed. Both callbacks are empty, so a
// lost report goes unnoticed by the caller.
void AdsServer::SendMopubILRD(const std::string& impressionJson, const std::string& uniqueId,
                              const std::string& vendorId) {
    AdsRequests::MopubILDROptions options;
    options.vendorID = vendorId;
    options.impressionData = impressionJson;
    options.adUniqueID = uniqueId;
    // Taken when this method is called, not when the request leaves the queue, so a delay in
    // sending does not shift the reported time.
    options.deviceTime = core::TimeUtils::GetEpochTimeMills();
    AdsRequests::MopubILRD(options, [](const ErrorTable&) {}, [](const Answer&) {});
}

void ServerAnalytics::AnalyticsOptions::UpdateArgs(eng::Table& args) const {
    BaseOptions::UpdateArgs(args);
    args.Set("events", events);
    // The key appears only when the flag is true; a false flag is never written as false.
    if (forceRecordAnalytics) args.Set("force_record_analytics", true);
}

// Marked for a retry from disk and exempt from the request freeze. There is no cache callback,
// since the events are only uploaded.
std::string ServerAnalytics::Send(const AnalyticsOptions& options, ErrorCallback error, AnswerCallback success) {
    Request request = Make("POST", "analytics_events", false, true);
    request.retryRequestFromDisk = true;
    return requests::Queue(std::move(request), options, std::move(error), std::move(success), nullptr);
}

}  // namespace backend
