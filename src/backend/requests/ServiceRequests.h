/*
 * Declares the service requests and the server classes that front them. The request structs hold
 * option types and static methods that queue one request, while each server turns a simple call
 * into such a request. Most servers report through a nested IDelegate that keeps fresh answers,
 * cached answers and failures apart. The delegate is held by reference, so it is required at
 * construction and must outlive the server.
 */
#pragma once

#include "backend/objects/CrossPromotionRecords.h"
#include "backend/objects/EconomyRecords.h"
#include "backend/objects/PlayerRecords.h"
#include "backend/objects/ProductRecords.h"
#include "backend/objects/XPromoRecords.h"
#include "backend/requests/BaseOptions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

using Answer = std::shared_ptr<ResponseObjectHandler>;

/// The settings document: GET "games-settings", answered from the cached object "settings".
struct GameSettingsRequest {
    static std::string RequestGameSettings(const BaseOptions& options, ErrorCallback error, AnswerCallback success,
                                           AnswerCallback cache);
};

// Fetches the settings and passes the answer on without reading it.
class GameSettingsServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetGameSettingsSuccess(const Answer& answer) = 0;
        // Receives the cached answer; GetGameSettingsSuccess receives the requested one.
        virtual void GetGameSettingsCache(const Answer& answer) = 0;
        virtual void GetGameSettingsFail() = 0;
    };
    explicit GameSettingsServer(IDelegate& delegate);
    void GetGameSettings(int32_t cacheTimeout);

private:
    IDelegate& m_delegate;
};

/// The economy's requests.
struct Economy {
    // The caller chooses the search criteria: the first describes the main objects of the answer,
    // the vector the helper objects that come with them.
    static std::string GetBank(const BaseOptions& options, CacheSearchCriteria hitSearch,
                               std::vector<CacheSearchCriteria> helperSearches, ErrorCallback error,
                               AnswerCallback success, AnswerCallback cache);
    static std::string GetInventoryItems(const BaseOptions& options, CacheSearchCriteria hitSearch,
                                         std::vector<CacheSearchCriteria> helperSearches, ErrorCallback error,
                                         AnswerCallback success, AnswerCallback cache);
    static std::string GetInventory(const BaseOptions& options, CacheSearchCriteria hitSearch,
                                    std::vector<CacheSearchCriteria> helperSearches, ErrorCallback error,
                                    AnswerCallback success, AnswerCallback cache);
    // Has no helper criteria, so use ProductRequests::GetProducts when categories are needed too.
    static std::string GetProducts(const BaseOptions& options, CacheSearchCriteria hitSearch, ErrorCallback error,
                                   AnswerCallback success, AnswerCallback cache);
    static std::string GetCurrencies(const BaseOptions& options, CacheSearchCriteria hitSearch, ErrorCallback error,
                                     AnswerCallback success, AnswerCallback cache);
    // Takes no cache callback, as a purchase is an action and not a lookup.
    static std::string RequestPurchase(const std::string& productCode, const BaseOptions& options, ErrorCallback error,
                                       AnswerCallback success);
};

struct ProductRequests {
    // Adds nothing to BaseOptions; it only gives the product request an options type of its own.
    struct GetProductsOptions : BaseOptions {};
    static std::string GetProducts(const BaseOptions& options, CacheSearchCriteria hitSearch,
                                   std::vector<CacheSearchCriteria> helperSearches, ErrorCallback error,
                                   AnswerCallback success, AnswerCallback cache);
};

// Asks for products with their categories and passes on the whole answer, from which the delegate
// reads both.
class ProductServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetProductsCacheSuccess(const Answer& answer) = 0;
        virtual void GetProductsSuccess(const Answer& answer) = 0;
        virtual void GetProductsFail() = 0;
    };
    explicit ProductServer(IDelegate& delegate);
    void GetProducts(int32_t cacheTimeout);

private:
    IDelegate& m_delegate;
};

// Serves two requests with different styles of delivery: the inventory as a raw answer, the item
// definitions as typed lists.
class InventoryServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void InventorySuccess(const Answer& answer) = 0;
        virtual void InventoryCacheSuccess(const Answer& answer) = 0;
        virtual void FailedInventory() = 0;
        // Called for fresh and cached answers alike, so it has to cope with repeated calls. The
        // lists are empty when the answer is null.
        virtual void SetInventoryItems(const std::vector<std::shared_ptr<InventoryItem>>& items,
                                       const std::vector<std::shared_ptr<InventoryGroup>>& groups,
                                       const std::vector<std::shared_ptr<InventoryCategory>>& categories,
                                       const std::vector<std::shared_ptr<ItemRarity>>& rarities) = 0;
        // Belongs to GetInventoryItems, while FailedInventory belongs to GetInventory.
        virtual void FailedInventoryItems() = 0;
    };
    explicit InventoryServer(IDelegate& delegate);
    void GetInventoryItems(int32_t cacheTimeout);
    void GetInventory(int32_t cacheTimeout);

private:
    IDelegate& m_delegate;
};

// Covers the bank and the currency definitions, each with its own failure method.
class BankServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetBankSuccess(const Answer& answer) = 0;
        virtual void GetBankCacheSuccess(const Answer& answer) = 0;
        virtual void GetBankFail() = 0;
        // Also receives cached currencies, without a sign of where they came from. An empty list
        // can mean a null answer.
        virtual void GetCurrenciesSuccess(const std::vector<std::shared_ptr<Currency>>& currencies) = 0;
        virtual void GetCurrenciesFail() = 0;
    };
    explicit BankServer(IDelegate& delegate);
    void GetBank(int32_t cacheTimeout);
    // Offers no timeout, unlike GetBank; the default of the options applies.
    void GetCurrencies();

private:
    IDelegate& m_delegate;
};

/// The upload of the local ledger of currency and inventory changes.
struct PartialOnlineData {
    struct Mutation {
        // Sent as "mutation_index". It is taken as given and not derived from the position in
        // data, so the caller keeps the numbering.
        int32_t index = 0;
        bool currency = true;  ///< a currency change, else an inventory change
        // Sent unchanged and not checked against known values.
        std::string type;
        int32_t amount = 0;
        std::string description;
        std::string objectKey;  ///< the currency or item code
    };
    struct PartialOnlineDataOptions : BaseOptions {
        std::vector<Mutation> data;
        // Optional on purpose: no value leaves the key out, an empty vector sends an empty list.
        std::optional<std::vector<std::string>> returnedTypes;
        void UpdateArgs(eng::Table& args) const override;
    };
    // The mutations are only read, so clearing them after a success is up to the caller.
    static std::string SendPartialOnlineData(const PartialOnlineDataOptions& options, ErrorCallback error,
                                             AnswerCallback success);
};

/// The consent upload.
struct GDPR {
    struct GDPROptions : BaseOptions {
        // May contain null pointers, which are skipped when the list is written.
        std::vector<std::shared_ptr<GDPRConsentRecord::Element>> consentList;
        void UpdateArgs(eng::Table& args) const override;
    };
    static std::string Update(const GDPROptions& options, ErrorCallback error, AnswerCallback success,
                              AnswerCallback cache);
};

// Has no delegate: consent is sent and the outcome is not reported.
class GDPRServer : public BaseServer {
public:
    GDPRServer();
    // The version becomes the consent id, and time is sent as the device time of the decision.
    void UpdateGDPRAgreed(const std::string& version, bool agreed, int64_t time);
    void UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, int64_t time);

private:
    // Common path of both public methods, which pass their arguments on unchanged.
    void SendUpdatedGDPRAgreed(const std::string& version, bool agreed, int64_t time);
};

/// The location-based cross-promotion list.
struct CrossPromotionRequest {
    static std::string RequestCrossPromotion(const BaseOptions& options, ErrorCallback error, AnswerCallback success,
                                             AnswerCallback cache);
};

// Passes the promotion answer on unread, with separate calls for fresh, cached and failed.
class CrossPromotionServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetCrossPromotionSuccess(const Answer& answer) = 0;
        virtual void GetCrossPromotionCache(const Answer& answer) = 0;
        virtual void GetCrossPromotionFailed() = 0;
    };
    explicit CrossPromotionServer(IDelegate& delegate);
    void GetCrossPromotion(int32_t cacheTimeout);

private:
    IDelegate& m_delegate;
};

/// The cross-promotion ad engine's campaigns and predicted bids.
struct XPromoRequest {
    struct XPromoOptions : BaseOptions {
        std::string sdkVersion;
        void UpdateArgs(eng::Table& args) const override;
    };
    static std::string RequestXPromo(const XPromoOptions& options, ErrorCallback error, AnswerCallback success,
                                     AnswerCallback cache);
};

// Its XPromoOptions is a different type from the one in XPromoRequest, and the two cannot be
// swapped.
struct XPromoPredictRequest {
    struct XPromoOptions : BaseOptions {
        eng::Table prediction;  ///< replaces the whole arguments table
        void UpdateArgs(eng::Table& args) const override { args = prediction; }
    };
    static std::string RequestXPromoPredict(const XPromoOptions& options, ErrorCallback error, AnswerCallback success,
                                            AnswerCallback cache);
};

// Covers only the campaign query; RequestXPromoPredict has to be called directly.
class XPromoServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void GetXPromoFromServerSuccess(const Answer& answer) = 0;
        virtual void GetXPromoCacheFromServer(const Answer& answer) = 0;
        virtual void GetXPromoFromServerFail() = 0;
    };
    explicit XPromoServer(IDelegate& delegate);
    void GetXPromo(const std::string& sdkVersion);

private:
    IDelegate& m_delegate;
};

/// Impression-level revenue reports of adverts.
struct AdsRequests {
    // All fields are sent, empty or not, so fill each one before queuing.
    struct MopubILDROptions : BaseOptions {
        std::string vendorID, impressionData, adUniqueID;
        // Milliseconds since the epoch, as AdsServer fills it; 0 if left unset.
        int64_t deviceTime = 0;
        void UpdateArgs(eng::Table& args) const override;
    };
    static std::string MopubILRD(const MopubILDROptions& options, ErrorCallback error, AnswerCallback success);
};

// Stamps the report with the current time and sends it without reporting the result.
class AdsServer : public BaseServer {
public:
    AdsServer();
    void SendMopubILRD(const std::string& impressionJson, const std::string& uniqueId, const std::string& vendorId);
};

/// Analytics events through the backend.
struct ServerAnalytics {
    struct AnalyticsOptions : BaseOptions {
        eng::List events;
        // Adds its key only when true.
        bool forceRecordAnalytics = false;
        void UpdateArgs(eng::Table& args) const override;
    };
    // Sends all events of the options in one request; there is no server class in front of it.
    static std::string Send(const AnalyticsOptions& options, ErrorCallback error, AnswerCallback success);
};

}  // namespace backend
