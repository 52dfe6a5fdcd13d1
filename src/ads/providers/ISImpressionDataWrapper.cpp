#include "ads/providers/ISImpressionDataWrapper.h"

#include "analytics/events/BaseSchema.h"
#include "core/utils/TimeUtils.h"

#include <algorithm>

namespace ads {

void ISImpressionDataWrapper::StartLoad() {
    m_loading = true;
    m_loadStartTime = core::TimeUtils::GetEpochTimeMills();
}

void ISImpressionDataWrapper::AdLoaded(const AdInfo& adInfo) {
    m_impressionData = adInfo;
    m_adUniqueId = analytics::NewGuid();
    m_loading = false;
    m_loadedTime = core::TimeUtils::GetEpochTimeMills();
}

void ISImpressionDataWrapper::AdLoaded(const std::string& impressionJson) {
    AdLoaded(AdInfo::FromJson(impressionJson));
}

void ISImpressionDataWrapper::NotifyPause(bool isPaused) {
    const int64_t now = core::TimeUtils::GetEpochTimeMills();
    if (isPaused) {
        m_lastPauseTime = now;
        return;
    }
    if (!m_loading || !m_lastPauseTime) return;
    // Only the part of the pause that fell inside the load is left out: a record made, or a load started,
    // while the game was away must not move its start past the present.
    m_loadStartTime += std::max<int64_t>(0, now - std::max(*m_lastPauseTime, m_loadStartTime));
    m_lastPauseTime.reset();
}

double ISImpressionDataWrapper::GetRevenue() const {
    return m_impressionData && m_impressionData->revenue ? *m_impressionData->revenue : 0.0;
}

std::string ISImpressionDataWrapper::GetJsonRepresentation() const {
    if (!m_impressionData) return "empty";
    std::string text = m_impressionData->json.empty() ? m_impressionData->ToJson() : m_impressionData->json;
    static constexpr std::string_view kPrefix = "IronSourceAdInfo ";
    for (size_t at = text.find(kPrefix); at != std::string::npos; at = text.find(kPrefix, at))
        text.erase(at, kPrefix.size());
    return text;
}

}  // namespace ads
