/*
 * Merges the parts of a record's declaration into one ordered field list, indexed by name for
 * snapshot loading.
 */
#include "backend/objects/KeyTable.h"

namespace backend {

KeyTable::KeyTable(std::initializer_list<std::vector<FieldMapping>> parts) {
    for (const auto& part : parts) {
        for (const FieldMapping& field : part) {
            // Earlier parts win: when two parts both declare "object_id", the second is dropped
            // and the order stays unchanged.
            if (m_byName.contains(field.name)) continue;
            m_byName.emplace(field.name, m_fields.size());
            m_fields.push_back(field);
        }
    }
}

const FieldMapping* KeyTable::FindByName(const std::string& name) const {
    auto it = m_byName.find(name);
    // The pointer stays valid as long as the table.
    return it == m_byName.end() ? nullptr : &m_fields[it->second];
}

std::vector<std::string> KeyTable::GetKeys() const {
    std::vector<std::string> keys;
    for (const FieldMapping& field : m_fields)
        if (!field.key.empty()) keys.push_back(field.key);
    return keys;
}

}  // namespace backend
