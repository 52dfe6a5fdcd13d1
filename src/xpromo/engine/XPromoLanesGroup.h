#pragma once

#include "xpromo/engine/XPromoLaneType.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace xpromo {

/// A table of items by ad type and lane that remembers the order in which both were first added, so that a
/// walk over every lane visits them in that order.
template <class T>
class XPromoLanesGroup {
public:
    bool ContainsLaneType(AdType adType, XPromoLaneType lane) const { return Find(adType, lane) != nullptr; }
    bool ContainsCampaignType(AdType adType, CampaignType type) const {
        return ContainsLaneType(adType, GetLaneFromCampaign(type));
    }
    /// The ad type is present with at least one lane.
    bool ContainsAdType(AdType adType) const { return FindType(adType) != nullptr; }

    /// Replaces the item of a present lane, otherwise adds the lane (and the ad type) at the end.
    void Add(AdType adType, XPromoLaneType lane, T item) {
        Lanes* lanes = FindType(adType);
        if (!lanes) lanes = &m_lanes.emplace_back(adType, Lanes{}).second;
        for (auto& [key, value] : *lanes)
            if (key == lane) {
                value = std::move(item);
                return;
            }
        lanes->emplace_back(lane, std::move(item));
    }
    void Add(AdType adType, CampaignType type, T item) { Add(adType, GetLaneFromCampaign(type), std::move(item)); }

    void Remove(AdType adType) {
        std::erase_if(m_lanes, [adType](const auto& entry) { return entry.first == adType; });
    }
    /// Removes a lane; an ad type left without lanes goes too.
    void Remove(AdType adType, XPromoLaneType lane) {
        Lanes* lanes = FindType(adType);
        if (!lanes) return;
        std::erase_if(*lanes, [lane](const auto& entry) { return entry.first == lane; });
        if (lanes->empty()) Remove(adType);
    }
    void Remove(AdType adType, CampaignType type) { Remove(adType, GetLaneFromCampaign(type)); }

    /// The item of a lane; null when the lane is absent.
    T* Get(AdType adType, XPromoLaneType lane) { return Find(adType, lane); }
    const T* Get(AdType adType, XPromoLaneType lane) const { return Find(adType, lane); }
    T* Get(AdType adType, CampaignType type) { return Find(adType, GetLaneFromCampaign(type)); }

    /// Each of the three lanes of an ad type, null where absent.
    std::map<XPromoLaneType, const T*> GetAllItemsOfAdType(AdType adType) const {
        std::map<XPromoLaneType, const T*> items;
        for (XPromoLaneType lane : {XPromoLaneType::TESTING, XPromoLaneType::ML, XPromoLaneType::UNKNOWN})
            items[lane] = Find(adType, lane);
        return items;
    }
    /// Every item, ad types and lanes in the order they were first added.
    std::vector<T> GetAllLanes() const {
        std::vector<T> all;
        for (const auto& [adType, lanes] : m_lanes)
            for (const auto& [lane, item] : lanes) all.push_back(item);
        return all;
    }
    /// Calls `visit(adType, lane, item)` for every item, in the order of GetAllLanes.
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& [adType, lanes] : m_lanes)
            for (const auto& [lane, item] : lanes) visit(adType, lane, item);
    }

private:
    using Lanes = std::vector<std::pair<XPromoLaneType, T>>;

    Lanes* FindType(AdType adType) {
        for (auto& [key, lanes] : m_lanes)
            if (key == adType && !lanes.empty()) return &lanes;
        return nullptr;
    }
    const Lanes* FindType(AdType adType) const { return const_cast<XPromoLanesGroup*>(this)->FindType(adType); }
    T* Find(AdType adType, XPromoLaneType lane) {
        Lanes* lanes = FindType(adType);
        if (!lanes) return nullptr;
        for (auto& [key, item] : *lanes)
            if (key == lane) return &item;
        return nullptr;
    }
    const T* Find(AdType adType, XPromoLaneType lane) const {
        return const_cast<XPromoLanesGroup*>(this)->Find(adType, lane);
    }

    std::vector<std::pair<AdType, Lanes>> m_lanes;
};

}  // namespace xpromo
