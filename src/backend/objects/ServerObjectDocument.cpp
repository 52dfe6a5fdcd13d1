/*
 * Gives records their identity, the rule for replacing cached copies, and the setup of locally
 * made objects.
 */
#include "backend/objects/ServerObjectDocument.h"

#include "backend/objects/ServerObjectFactory.h"

namespace backend {

std::vector<FieldMapping> ServerObjectDocument::DocumentKeys() {
    using D = ServerObjectDocument;
    // The temporary flag has no JSON key, so it survives in snapshots but is never sent or cloned.
    return {Key("object_id", &D::objectID),   Key("object_type", &D::objectType),
            Key("deleted_on", &D::deletedOn), Key("created_on", &D::createdOn),
            Key("updated_on", &D::updatedOn), Stored("isTempObject", &D::isTempObject)};
}

const KeyTable& ServerObjectDocument::Keys() const {
    static const KeyTable keys{DocumentKeys()};
    return keys;
}

bool ServerObjectDocument::IsNewer(const ServerObjectBase* cached) const {
    auto* document = dynamic_cast<const ServerObjectDocument*>(cached);
    // Nothing cached, or something that is no document, is always replaced.
    if (!document) return true;
    if (document->DisableOverwriteCache()) return false;
    // Equal times keep the cached copy: with 1000 cached, a download stamped 1000 is refused and
    // 1001 accepted.
    return document->updatedOn < updatedOn;
}

void ServerObjectDocument::ParseResponePartial(const eng::Table& table, bool initEmptyArrays) {
    // Keys() is virtual and would give the derived class's whole table, so a separate one limits
    // this step to the identity.
    static const KeyTable identity{DocumentKeys()};
    for (const FieldMapping& field : identity.Fields()) {
        if (field.key.empty()) continue;
        const eng::Value* entry = table.Find(field.key);
        if (entry && !entry->IsNull()) field.read(*this, *entry, initEmptyArrays);
    }
}

void ServerObjectDocument::Initialise(const std::string& generatedID) {
    isTempObject = true;
    objectID = generatedID;
    objectType = ServerObjectFactory::GetObjectType(*this).value_or("");
}

}  // namespace backend
