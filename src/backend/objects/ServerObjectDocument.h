#pragma once

#include "backend/objects/FieldKind.h"
#include "backend/objects/ServerObjectBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

/// A record with an identity: the five document keys, and the newer-than rule by which the object cache
/// decides whether a download replaces its copy.
class ServerObjectDocument : public ServerObjectBase {
public:
    std::string objectID;
    std::string objectType;
    int64_t deletedOn = 0;  ///< epoch ms, server time; non-zero when the backend deleted the object
    int64_t createdOn = 0;
    int64_t updatedOn = 0;
    bool isTempObject = false;  ///< made locally and not yet answered for

    const KeyTable& Keys() const override;
    bool IsNewer(const ServerObjectBase* cached) const override;
    std::string GetObjectID() const override { return objectID; }
    void ParseResponePartial(const eng::Table& table, bool initEmptyArrays) override;

    /// Prepares a locally made object.
    virtual void Initialise(const std::string& generatedID);
    /// A class whose cached copy must never be replaced by a download says so here.
    virtual bool DisableOverwriteCache() const { return false; }

    /// The five document keys, which a document class declares first.
    static std::vector<FieldMapping> DocumentKeys();
};

}  // namespace backend
