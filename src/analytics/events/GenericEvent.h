#pragma once

#include "analytics/events/BaseSchema.h"

namespace analytics {

/// A timed event whose name, join key and up to five values of each kind are chosen by the sender.
class GenericEvent : public OpenSchema {
public:
    GenericEvent();

    /// Sets the name and, while no join key is set, the join key too.
    void SetEventName(const std::string& name);
    void SetUniqueKeyForJoin(const std::string& key) { m_uniqueKeyForJoin = key; }
    std::string GetUniqueKeyForJoin() const override { return m_uniqueKeyForJoin; }

    // Indices 0 to 4; any other index stores nothing.
    void SetStringParam(int index, const std::string& value);
    void SetIntParam(int index, int32_t value);
    /// NaN and the infinities are dropped.
    void SetFloatParam(int index, float value);
    void SetBoolParam(int index, bool value);

private:
    template <class T>
    void SetGeneric(int index, const T& value);

    std::string m_uniqueKeyForJoin;
};

}  // namespace analytics
