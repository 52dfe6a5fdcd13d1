/*
 * Fills events with the fields they share and prepares the copy that is handed over. Construction
 * stamps creation time, sessions and identities, taken through the getters of the current
 * SchemaContext; ApplySpecialParams adds the name, player and submission time at hand-over. Timed
 * events also receive a join identifier, looked up by key in one process-wide map.
 */
#include "analytics/events/BaseSchema.h"

#include "analytics/events/SchemaContext.h"
#include "core/utils/TimeUtils.h"
#include "platform/scene/Statics.h"

#include <fmt/format.h>

#include <random>

namespace analytics {

namespace {

SchemaContext DefaultContext() {
    SchemaContext context;
    context.epochMs = core::TimeUtils::GetEpochTimeMills;
    context.utcOffsetHours = core::TimeUtils::GetUTCOffsetHours;
    return context;
}

eng::Resettable<SchemaContext> s_context{DefaultContext()};

// Lives for the process, like the join identifiers of the events it serves.
std::map<std::string, std::string>& JointKeys() {
    static std::map<std::string, std::string> s_jointKeys;
    return s_jointKeys;
}

}  // namespace

SchemaContext& SchemaContext::Current() { return *s_context; }

BaseSchema::BaseSchema() {
    const SchemaContext& c = SchemaContext::Current();
    SetDictValue<EventInfoCreated>(c.epochMs ? c.epochMs() : int64_t(0));
    SetDictValue<EventInfoTimezoneOffset>(c.utcOffsetHours ? c.utcOffsetHours() : 0);
    if (c.engineSessionId) SetDictValue<AppSessionID>(c.engineSessionId());
    if (c.sessionId) SetDictValue<GameSessionID>(c.sessionId());
    SetDictValue<GameDeviceVersion>("1.4.1.1483");
    SetDictValue<GameInfoID>("pellomar");
    // These four go in by raw key, without StoreTyped, so the strings have to equal the wire names
    // in the parameter list. A getter may be unset or return nothing; either way the key is left
    // out.
    for (auto [getter, key] : {std::pair{&c.playerId, "game_player_id"},
                               {&c.installId, "app_install_id"},
                               {&c.platformId, "game_device_platform"},
                               {&c.vendorId, "game_vendor_id"}}) {
        std::optional<std::string> value = *getter ? (*getter)() : std::nullopt;
        if (value) m_dataDict.Set(key, *value);
    }
}

void BaseSchema::StoreTyped(const BaseParameterType& type, const eng::Value& value) {
    if (value.IsNull() || value.GetKind() != type.Type()) return;
    m_dataDict.Set(type.Name(), value);
}

void BaseSchema::ApplySpecialParams() {
    const SchemaContext& c = SchemaContext::Current();
    // The name is stored this late because derived constructors set m_eventName after the base
    // constructor has run.
    SetDictValue<EventInfoType>(m_eventName);
    if (std::optional<std::string> player = c.playerId ? c.playerId() : std::nullopt) {
        SetDictValue<GamePlayerID>(*player);
    }
    SetDictValue<EventInfoSubmitted>(c.epochMs ? c.epochMs() : int64_t(0));
}

// The stamping also changes this event's own table, so a second call renews the submission time.
eng::Table BaseSchema::GetDataHastable() {
    ApplySpecialParams();
    return m_dataDict;
}

void OpenSchema::ApplySpecialParams() {
    BaseSchema::ApplySpecialParams();
    if (!RequiresJoinKey()) return;
    if (std::optional<std::string> id = JoinIdentifier(GetUniqueKeyForJoin())) SetDictValue<EventJointID>(*id);
}

// Replaces the key's former identifier. Events look it up at hand-over, so one still open under
// this key goes out with the new one.
void OpenSchema::SetAsNewInstance() { JointKeys()[GetUniqueKeyForJoin()] = NewGuid(); }

std::optional<std::string> OpenSchema::JoinIdentifier(const std::string& key) {
    auto found = JointKeys().find(key);
    if (found == JointKeys().end()) return std::nullopt;
    return found->second;
}

std::string NewGuid() {
    static std::mt19937_64 generator{std::random_device{}()};
    uint64_t high = generator(), low = generator();
    // Bits 12 to 15 become 4, so the third group reads 4xxx; the top two bits of low become binary
    // 10, so the fourth group starts with 8, 9, a or b.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", uint32_t(high >> 32), uint32_t(high >> 16) & 0xFFFF,
                       uint32_t(high) & 0xFFFF, uint32_t(low >> 48), low & 0xFFFFFFFFFFFFull);
}

}  // namespace analytics
