/*
 * Moves record data between JSON tables, members and snapshots by walking the key table that the
 * derived class returns from Keys(). A response is read at once, or kept whole until Populate
 * reads it. JSON tables are addressed by key, snapshots by field name, so fields without a key
 * appear only in snapshots. Refused values are kept beside the members until a later value is
 * accepted or refused for that key.
 */
#include "backend/objects/ServerObjectBase.h"

#include <utility>

namespace backend {

void ServerObjectBase::ParseResponse(const eng::Table& table, bool populateNow) {
    if (populateNow) {
        ParseResponseInternal(table, false);
        m_populated = true;
        // Drops a table kept by an earlier deferred read, which is now outdated.
        m_responseData.reset();
    } else {
        m_responseData = table;
        m_populated = false;
        ParseResponePartial(table, false);
    }
}

void ServerObjectBase::ParseResponseInternal(const eng::Table& table, bool initEmptyArrays) {
    for (const FieldMapping& field : Keys().Fields()) {
        if (field.key.empty()) continue;
        const eng::Value* entry = table.Find(field.key);
        if (!entry || entry->IsNull()) continue;
        field.read(*this, *entry, initEmptyArrays);
    }
}

void ServerObjectBase::Populate() {
    // Does nothing on a second call, after an immediate read or after Load, so members changed
    // since then are not overwritten.
    if (m_populated || !m_responseData) return;
    eng::Table table = std::move(*m_responseData);
    m_responseData.reset();
    ParseResponseInternal(table, false);
    m_populated = true;
}

eng::Table ServerObjectBase::GenerateHashTable(bool onlyUploadableFields) const {
    eng::Table table;
    for (const FieldMapping& field : Keys().Fields()) {
        if (field.key.empty() || (onlyUploadableFields && !field.uploadable)) continue;
        table.Set(field.key, field.write(*this, onlyUploadableFields));
    }
    return table;
}

void ServerObjectBase::Clone(const ServerObjectBase& other) {
    // Fields without a key are not copied, and a null in the other's table leaves this object's
    // value as it was.
    ParseResponseInternal(other.GenerateHashTable(false), true);
}

eng::Value ServerObjectBase::Save() const {
    eng::Table saved;
    for (const FieldMapping& field : Keys().Fields()) saved.Set(field.name, field.save(*this));
    return saved;
}

void ServerObjectBase::Load(const eng::Value& saved) {
    const eng::Table* table = saved.AsTable();
    if (!table) return;
    // Names that the class no longer declares are skipped, and fields missing from the snapshot
    // keep their current values.
    for (const auto& [name, value] : *table)
        if (const FieldMapping* field = Keys().FindByName(name)) field->load(*this, value);
    m_populated = true;
}

void ServerObjectBase::Refuse(const std::string& key, eng::Value value) {
    // Removing the old entry first keeps at most one per key, and the new one starts unsettled.
    Accept(key);
    m_refused.push_back({key, std::move(value)});
}

void ServerObjectBase::Accept(const std::string& key) {
    std::erase_if(m_refused, [&key](const RefusedValue& refused) { return refused.key == key; });
}

const ServerObjectBase::RefusedValue* ServerObjectBase::FindRefused(const std::string& key) const {
    for (const RefusedValue& refused : m_refused)
        if (refused.key == key) return &refused;
    return nullptr;
}

ServerObjectBase::RefusedValue* ServerObjectBase::FindRefused(const std::string& key) {
    return const_cast<RefusedValue*>(std::as_const(*this).FindRefused(key));
}

int ServerObjectBase::KeepBuiltInValues(const ServerObjectBase* builtIn) {
    // Only a record of this very class can stand for this one.
    if (builtIn && &builtIn->Keys() != &Keys()) builtIn = nullptr;
    int settled = 0;
    // Nested records are reached through their field's own keepBuiltIn, whose count is added here.
    for (const FieldMapping& field : Keys().Fields())
        if (field.keepBuiltIn) settled += field.keepBuiltIn(*this, builtIn);
    return settled;
}

}  // namespace backend
