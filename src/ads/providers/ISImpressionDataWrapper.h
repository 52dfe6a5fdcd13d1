#pragma once

#include "platform/services/AdMediation.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ads {

/// The record of one mediated advert: its unique id, how long it took to load (paused time left out) and
/// what the mediation reported of it, revenue included.
class ISImpressionDataWrapper {
public:
    using AdInfo = eng::AdMediation::AdInfo;

    void StartLoad();
    /// The advert is ready: keeps its info and gives it a new id.
    void AdLoaded(const AdInfo& adInfo);
    /// Impression data, read back from its JSON text.
    void AdLoaded(const std::string& impressionJson);
    void AdPaid(const AdInfo& adInfo) { m_impressionData = adInfo; }
    void AdPaid(const std::string& impressionJson) { m_impressionData = AdInfo::FromJson(impressionJson); }
    void NotifyPause(bool isPaused);

    const std::optional<AdInfo>& GetImpressionData() const { return m_impressionData; }
    const std::string& GetAdUniqueID() const { return m_adUniqueId; }
    double GetRevenue() const;
    int64_t GetLoadDuration() const { return m_loadedTime - m_loadStartTime; }
    bool IsLoaded() const { return m_impressionData.has_value(); }
    /// The info's text with the service's type prefix removed; "empty" without info.
    std::string GetJsonRepresentation() const;

private:
    std::optional<AdInfo> m_impressionData;
    std::string m_adUniqueId;
    bool m_loading = false;
    int64_t m_loadStartTime = 0;
    int64_t m_loadedTime = 0;
    std::optional<int64_t> m_lastPauseTime;
};

}  // namespace ads
