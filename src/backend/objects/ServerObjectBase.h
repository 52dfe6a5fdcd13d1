#pragma once

#include "backend/objects/KeyTable.h"
#include "platform/data/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// The base of every record that the backend sends or receives and of every settings record: it reads an
/// untyped JSON table into the fields that the class declares in its key table, writes them back, and stores
/// them in the snapshot form.
class ServerObjectBase {
public:
    virtual ~ServerObjectBase() = default;

    /// The class's fields, declared once per class (the AddMappings of the record).
    virtual const KeyTable& Keys() const = 0;
    /// Whether this object should replace `cached` in the object cache.
    virtual bool IsNewer(const ServerObjectBase* cached) const { return true; }
    virtual std::string GetObjectID() const { return {}; }
    /// The deferred-read step that reads only what identifies the object.
    virtual void ParseResponePartial(const eng::Table& table, bool initEmptyArrays) {}

    /// Reads `table` at once, or keeps it for `Populate` and reads only the identity.
    void ParseResponse(const eng::Table& table, bool populateNow);
    /// Reads every declared key of `table`; missing keys, nulls and unusable kinds change nothing.
    void ParseResponseInternal(const eng::Table& table, bool initEmptyArrays);
    /// Completes a deferred read.
    void Populate();
    /// The object as a JSON table, optionally only its uploadable keys.
    eng::Table GenerateHashTable(bool onlyUploadableFields) const;
    /// Copies `other` (of the same class) through its table.
    void Clone(const ServerObjectBase& other);

    void SetWriteToDisk() { m_writeToDisk = true; }
    bool ShouldWriteToDisk() const { return m_writeToDisk; }

    /// Every field, mapped or not, with absent records and arrays kept absent: the snapshot's form.
    eng::Value Save() const;
    void Load(const eng::Value& saved);

    /// A value that a field declared with a range refused, as it came: the snapshot stores it so, and every
    /// read of the snapshot refuses it again.
    struct RefusedValue {
        std::string key;
        eng::Value value;
        bool settled = false;  ///< the field has been given its built-in value
    };
    void Refuse(const std::string& key, eng::Value value);
    void Accept(const std::string& key);
    const RefusedValue* FindRefused(const std::string& key) const;
    RefusedValue* FindRefused(const std::string& key);

    /// Gives every field here and in the nested records that refused a value the value that `builtIn`, the
    /// same record in the document the game is packaged with, holds there (matched by key and list index),
    /// or leaves its default where there is none; one log line for each. Returns how many it settled.
    int KeepBuiltInValues(const ServerObjectBase* builtIn);

private:
    std::vector<RefusedValue> m_refused;
    std::optional<eng::Table> m_responseData;
    bool m_populated = false;
    bool m_writeToDisk = false;
};

}  // namespace backend
