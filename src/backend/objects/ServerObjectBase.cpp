#include "backend/objects/ServerObjectBase.h"

namespace backend {

void ServerObjectBase::ParseResponse(const eng::Table& table, bool populateNow) {
    if (populateNow) {
        ParseResponseInternal(table, false);
        m_populated = true;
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
    for (const auto& [name, value] : *table)
        if (const FieldMapping* field = Keys().FindByName(name)) field->load(*this, value);
    m_populated = true;
}

}  // namespace backend
