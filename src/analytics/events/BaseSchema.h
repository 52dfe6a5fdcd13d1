#pragma once

#include "analytics/events/AnalyticParameterTypes.h"

#include <map>
#include <optional>
#include <string>

namespace analytics {

/// An analytics record: an event name and a table of typed values under fixed wire keys. A value enters
/// the table only through SetDictValue, and only when its type is exactly the key's.
class BaseSchema {
public:
    BaseSchema();
    virtual ~BaseSchema() = default;

    const std::string& EventName() const { return m_eventName; }

    /// Stores `value` under P's key; null or mistyped values are dropped without a word.
    template <class P>
    void SetDictValue(const eng::Value& value) {
        const P& type = AnalyticParameterTypes::GetParameterType<P>();
        StoreTyped(type, value);
    }

    /// The value under P's key as V, or V's default when absent or of another type.
    template <class P, class V>
    V GetDictValue() const {
        const P& type = AnalyticParameterTypes::GetParameterType<P>();
        if (type.Type() != detail::KindOf<V>()) return V{};
        const eng::Value* found = m_dataDict.Find(type.Name());
        if (!found || found->GetKind() != detail::KindOf<V>()) return V{};
        if constexpr (std::is_same_v<V, std::string>)
            return *found->AsString();
        else if constexpr (std::is_same_v<V, bool>)
            return found->GetBool();
        else if constexpr (std::is_same_v<V, int32_t>)
            return found->GetInt();
        else if constexpr (std::is_same_v<V, int64_t>)
            return found->GetLong();
        else if constexpr (std::is_same_v<V, float>)
            return found->GetFloat();
        else
            return found->GetDouble();
    }

    /// Adds what is known only at hand-over: the name, the player id as it is now, the submission time.
    virtual void ApplySpecialParams();

    const eng::Table& GetDataDictionary() const { return m_dataDict; }
    /// The hand-over copy that providers keep and upload (the name is spelt as callers know it).
    eng::Table GetDataHastable();

protected:
    /// Stores a text only when it is present and not empty.
    template <class P>
    void SetIfSet(const std::optional<std::string>& text) {
        if (text && !text->empty()) SetDictValue<P>(*text);
    }
    template <class P>
    void SetIfSet(const std::string& text) {
        if (!text.empty()) SetDictValue<P>(text);
    }
    /// Stores a number only when it has a value.
    template <class P, class T>
    void SetIfValue(const std::optional<T>& number) {
        if (number) SetDictValue<P>(eng::Value(*number));
    }

    std::string m_eventName;
    eng::Table m_dataDict;

private:
    void StoreTyped(const BaseParameterType& type, const eng::Value& value);
};

/// An instant event, handed over as soon as it is filled.
class ClosedSchema : public BaseSchema {};

/// A timed event: opened, filled while it runs and handed over when closed. Events of one join key share
/// the join identifier given at the key's last fresh opening.
class OpenSchema : public BaseSchema {
public:
    void ApplySpecialParams() override;
    virtual bool RequiresJoinKey() const { return true; }
    virtual std::string GetUniqueKeyForJoin() const = 0;
    /// Gives this event's join key a fresh identifier.
    void SetAsNewInstance();

    /// The identifier last given to a join key, if any.
    static std::optional<std::string> JoinIdentifier(const std::string& key);
};

/// A random identifier in the 36-character text form.
std::string NewGuid();

}  // namespace analytics
