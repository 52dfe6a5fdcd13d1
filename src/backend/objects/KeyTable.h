#pragma once

#include "platform/data/Value.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace backend {

class ServerObjectBase;

/// One declared field of a record class: the JSON key that fills it (empty for a field that only the
/// snapshot stores), whether it is sent back to the backend, and its typed accessors.
struct FieldMapping {
    std::string key;   ///< JSON key; empty when the backend never fills the field
    std::string name;  ///< name in the snapshot: the key, or the field's name when it has none
    bool uploadable = false;
    std::function<void(ServerObjectBase&, const eng::Value&, bool initEmptyArrays)> read;
    std::function<eng::Value(const ServerObjectBase&, bool onlyUploadable)> write;
    std::function<eng::Value(const ServerObjectBase&)> save;
    std::function<void(ServerObjectBase&, const eng::Value&)> load;
    /// For a field that holds records or refuses values outside a range: gives each refused value the one
    /// that `builtIn` (the same record in the packaged document, or none) holds there; the number given.
    std::function<int(ServerObjectBase&, const ServerObjectBase* builtIn)> keepBuiltIn;
};

/// The ordered fields of one record class. A key declared twice keeps its first declaration.
class KeyTable {
public:
    KeyTable(std::initializer_list<std::vector<FieldMapping>> parts);

    const std::vector<FieldMapping>& Fields() const { return m_fields; }
    const FieldMapping* FindByName(const std::string& name) const;
    /// The JSON keys in declaration order.
    std::vector<std::string> GetKeys() const;

private:
    std::vector<FieldMapping> m_fields;
    std::unordered_map<std::string, size_t> m_byName;
};

}  // namespace backend
