#pragma once

#include "backend/objects/ServerObjectDocument.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// One catalogue entry of the market ("product"). The store's price fields are set by the market.
struct Product : ServerObjectDocument {
    /// A price; the first of a product's costs counts.
    struct Cost : ServerObjectBase {
        int32_t value = 0;
        std::string relatedObjectType;
        std::string relatedCode;  ///< currency code
        std::string id;
        const KeyTable& Keys() const override;
    };
    /// What a purchase grants.
    struct SideEffect : ServerObjectBase {
        int32_t quantity = 0;
        std::string relatedObjectType;  ///< "currency", or anything else for an inventory item
        std::string relatedCode;
        std::string relatedObjectID;
        const KeyTable& Keys() const override;
    };
    struct ExtraData : ServerObjectBase {
        std::string costUrl;
        bool costFacebookShare = false;
        bool costFacebookInvite = false;
        bool costFacebookLike = false;
        bool costTwitterFollow = false;
        int32_t costChallengeCount = 0;
        int32_t costPointCount = 0;
        int32_t costStarCount = 0;
        int32_t rewardVideoRequirement = 0;
        int32_t levelUnlockRequirement = 0;
        const KeyTable& Keys() const override;
    };
    struct Descriptions : ServerObjectBase {
        std::string description1, description2, description3, description4;
        std::string bannerText1, bannerText2;
        std::string rosetteText1, rosetteText2;
        const KeyTable& Keys() const override;
    };

    std::string clientID;
    bool requiresStoreReceipt = false;  ///< bought through the store for money, else with soft currency
    bool consumable = false;
    bool active = false;
    std::string code;
    std::string name;
    std::string imageUrl;
    std::string currencyCode;
    std::string priceCountry;
    std::string description;
    std::string description2;
    std::string description3;
    std::string localizedPrice;  ///< the store's price text, set by the market
    int64_t priceMicros = 0;     ///< the store's price in millionths of its currency, exact; set by the market
    std::string category;        ///< object id of its ProductCategory
    std::string subcategory;
    std::string productType;  ///< "subscription" for subscriptions
    int32_t order = 0;
    std::optional<std::vector<std::shared_ptr<Cost>>> costs;
    std::optional<std::vector<std::shared_ptr<SideEffect>>> sideEffects;
    std::shared_ptr<ExtraData> extraData;
    std::shared_ptr<Descriptions> descriptions;
    bool showInShop = false;

    const KeyTable& Keys() const override;
};

struct ProductCategory : ServerObjectDocument {
    std::string name;
    std::string code;
    const KeyTable& Keys() const override;
};

/// A special offer; shown at a location only when all its triggers hold.
struct ProductSpecialOffer : ServerObjectDocument {
    struct Trigger : ServerObjectBase {
        std::string conditionType;  ///< "boot_count", "session_count", "time_since_install", ...
        int64_t value = 0;          ///< the trigger holds when the quantity is at least this
        const KeyTable& Keys() const override;
    };

    std::string productCode;
    std::string oldProductCode;
    std::string categoryID;
    std::string imageURL;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string currentPricingDescriptor;
    std::string previousPricingDescriptor;
    std::optional<std::vector<std::string>> locations;  ///< none or empty: any location
    std::optional<std::vector<std::shared_ptr<Trigger>>> triggers;
    int32_t repeatCount = 0;    ///< -1 without limit
    int64_t cooldownTimer = 0;  ///< ms between showings
    int32_t cooldownSessions = 0;
    int32_t cooldownBoots = 0;

    const KeyTable& Keys() const override;
};

/// Reads of a product's costs and side effects.
struct ProductExtensions {
    /// The first cost's value; -1 when there is none.
    static int32_t GetCost(const Product& product);
    /// The first cost's currency code; empty when there is none.
    static std::string GetCostCurrency(const Product& product);
    static std::vector<std::string> GetInventoryItemCodes(const Product& product);
    static int32_t GetCurrencyQuantity(const Product& product, const std::string& currencyCode);
};

}  // namespace backend
