/*
 * Declares how catalogue products, categories and special offers map to JSON, and answers
 * questions about a product's price and contents. Each table is a function-local static, built on
 * the first call and shared by all instances of its class. Parsing fills the members through these
 * tables, and the helpers at the end then read the filled members without changing the product.
 * Lists may be absent or hold null entries, which the helpers check for before use.
 */
#include "backend/objects/ProductRecords.h"

namespace backend {

const KeyTable& Product::Cost::Keys() const {
    using R = Cost;
    // A cost is no document, so the document keys are not included; its "id" is plain data and
    // GetObjectID stays empty for it.
    static const KeyTable keys{{Key("value", &R::value), Key("related_object_type", &R::relatedObjectType),
                                Key("related_code", &R::relatedCode), Key("id", &R::id)}};
    return keys;
}

const KeyTable& Product::SideEffect::Keys() const {
    using R = SideEffect;
    static const KeyTable keys{{Key("quantity", &R::quantity), Key("related_object_type", &R::relatedObjectType),
                                Key("related_code", &R::relatedCode), Key("related_object_id", &R::relatedObjectID)}};
    return keys;
}

const KeyTable& Product::ExtraData::Keys() const {
    using R = ExtraData;
    // Two of these keys are in camel case while the others use underscores. Keys are looked up
    // exactly as spelled, and the same spelling names the field in the snapshot, so changing one
    // affects both.
    static const KeyTable keys{
        {Key("cost_url", &R::costUrl), Key("cost_facebook_share", &R::costFacebookShare),
         Key("cost_facebook_invite", &R::costFacebookInvite), Key("cost_facebook_like", &R::costFacebookLike),
         Key("cost_twitter_follow", &R::costTwitterFollow), Key("cost_challenge_count", &R::costChallengeCount),
         Key("cost_point_count", &R::costPointCount), Key("cost_star_count", &R::costStarCount),
         Key("rewardVideoRequirement", &R::rewardVideoRequirement),
         Key("levelUnlockRequirement", &R::levelUnlockRequirement)}};
    return keys;
}

const KeyTable& Product::Descriptions::Keys() const {
    using R = Descriptions;
    static const KeyTable keys{{Key("description_1", &R::description1), Key("description_2", &R::description2),
                                Key("description_3", &R::description3), Key("description_4", &R::description4),
                                Key("banner_text_1", &R::bannerText1), Key("banner_text_2", &R::bannerText2),
                                Key("rosette_text_1", &R::rosetteText1), Key("rosette_text_2", &R::rosetteText2)}};
    return keys;
}

const KeyTable& Product::Keys() const {
    using R = Product;
    // The two Stored fields have no JSON key: parsing a download leaves them alone and
    // GenerateHashTable omits them, while Save and Load carry them in the snapshot. Since Clone
    // copies through GenerateHashTable, a cloned product does not take over the localized price or
    // the micros. Some members differ in name from their key, such as category, which is read from
    // "category_id".
    static const KeyTable keys{DocumentKeys(),
                               {Key("client_id", &R::clientID),
                                Key("requires_store_receipt", &R::requiresStoreReceipt),
                                Key("consumable", &R::consumable),
                                Key("active", &R::active),
                                Key("code", &R::code),
                                Key("name", &R::name),
                                Key("image_url", &R::imageUrl),
                                Key("currencyCode", &R::currencyCode),
                                Key("priceCountry", &R::priceCountry),
                                Key("description", &R::description),
                                Key("description_2", &R::description2),
                                Key("description_3", &R::description3),
                                Stored("localizedPrice", &R::localizedPrice),
                                Stored("priceMicros", &R::priceMicros),
                                Key("category_id", &R::category),
                                Key("sub_category", &R::subcategory),
                                Key("product_type", &R::productType),
                                Key("order", &R::order),
                                Key("costs", &R::costs),
                                Key("side_effects", &R::sideEffects),
                                Key("extra_data", &R::extraData),
                                Key("descriptions", &R::descriptions),
                                Key("show_in_shop", &R::showInShop)}};
    return keys;
}

const KeyTable& ProductCategory::Keys() const {
    static const KeyTable keys{DocumentKeys(),
                               {Key("name", &ProductCategory::name), Key("code", &ProductCategory::code)}};
    return keys;
}

const KeyTable& ProductSpecialOffer::Trigger::Keys() const {
    // A trigger has no identity of its own; it lives only inside its offer's list.
    static const KeyTable keys{{Key("condition_type", &Trigger::conditionType), Key("value", &Trigger::value)}};
    return keys;
}

const KeyTable& ProductSpecialOffer::Keys() const {
    using R = ProductSpecialOffer;
    // A key missing from the JSON keeps the member's default, so an offer without "repeat_count"
    // has 0, not the -1 that stands for no limit.
    static const KeyTable keys{
        DocumentKeys(),
        {Key("product_code", &R::productCode), Key("old_product_code", &R::oldProductCode),
         Key("category_id", &R::categoryID), Key("image_url", &R::imageURL), Key("title", &R::title),
         Key("subtitle", &R::subtitle), Key("body", &R::body),
         Key("current_pricing_descriptor", &R::currentPricingDescriptor),
         Key("previous_pricing_descriptor", &R::previousPricingDescriptor), Key("locations", &R::locations),
         Key("triggers", &R::triggers), Key("repeat_count", &R::repeatCount), Key("cooldown_timer", &R::cooldownTimer),
         Key("cooldown_sessions", &R::cooldownSessions), Key("cooldown_boots", &R::cooldownBoots)}};
    return keys;
}

int32_t ProductExtensions::GetCost(const Product& product) {
    // An absent list, an empty list and a null first entry all give -1, which keeps "no cost"
    // apart from a real cost of 0. Later entries are not tried: a null followed by a cost of 50
    // still gives -1.
    if (!product.costs || product.costs->empty() || !product.costs->front()) return -1;
    return product.costs->front()->value;
}

std::string ProductExtensions::GetCostCurrency(const Product& product) {
    // The same guard as in GetCost, so both describe the same entry. An empty result can also mean
    // a cost that came without a code.
    if (!product.costs || product.costs->empty() || !product.costs->front()) return {};
    return product.costs->front()->relatedCode;
}

std::vector<std::string> ProductExtensions::GetInventoryItemCodes(const Product& product) {
    // Codes keep the order of the side effects, and repeats stay: two effects with the same code
    // give it twice. Quantities are not reflected here.
    std::vector<std::string> codes;
    if (product.sideEffects)
        for (const auto& effect : *product.sideEffects)
            if (effect) codes.push_back(effect->relatedCode);
    return codes;
}

int32_t ProductExtensions::GetCurrencyQuantity(const Product& product, const std::string& currencyCode) {
    // Several effects may grant the same currency, so their quantities add up: 100 coins, 5 gems
    // and 50 coins give 150 for coins. The result is 0 when nothing matches.
    int32_t total = 0;
    if (product.sideEffects)
        for (const auto& effect : *product.sideEffects)
            if (effect && effect->relatedCode == currencyCode) total += effect->quantity;
    return total;
}

}  // namespace backend
