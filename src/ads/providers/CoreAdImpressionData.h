#pragma once

#include <string>

namespace ads {

/// What a mediated full-screen advert tells when it starts: its location, its unique id and its revenue.
struct CoreAdImpressionData {
    CoreAdImpressionData() = default;
    CoreAdImpressionData(std::string id, std::string type, std::string loc, float revenue)
        : location(std::move(loc)), adUnitIdentifier(std::move(id)), cost(revenue), m_adUnitType(std::move(type)) {}

    std::string location;
    std::string adUnitIdentifier;
    float cost = 0;  ///< US dollars

    const std::string& adUnitType() const { return m_adUnitType; }
    void SetAdUnitType(std::string unitType) { m_adUnitType = std::move(unitType); }

private:
    std::string m_adUnitType;
};

}  // namespace ads
