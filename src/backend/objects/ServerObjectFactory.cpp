/*
 * Keeps one process-wide list of document classes, each entry joining a name, a type and a
 * function that builds an instance. Registration appends to it, and lookups by name or type walk
 * it from the front, so a class must be registered before a document can be created by its name.
 */
#include "backend/objects/ServerObjectFactory.h"

#include "platform/scene/Statics.h"

#include <vector>

namespace backend {
namespace {

struct Registration {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<ServerObjectDocument>()> create;
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    static int token = eng::Statics::AtReset([] { registrations.clear(); });
    (void)token;
    return registrations;
}

// The pointer leads into the vector, so it must not be kept across a later Register, whose
// push_back may move the entries.
const Registration* Find(const std::string& name) {
    for (const Registration& r : Registrations())
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

void ServerObjectFactory::Register(const std::string& objectType, std::type_index type,
                                   std::function<std::shared_ptr<ServerObjectDocument>()> create) {
    if (objectType.empty() || Find(objectType)) return;
    Registrations().push_back({objectType, type, std::move(create)});
}

std::shared_ptr<ServerObjectDocument> ServerObjectFactory::CreateInstance(const std::string& objectType) {
    if (const Registration* r = Find(objectType)) return r->create();
    return nullptr;
}

std::optional<std::string> ServerObjectFactory::GetObjectType(const ServerObjectDocument& document) {
    // typeid on a reference to a polymorphic object gives its run-time class, so an unregistered
    // subclass does not get its parent's name.
    return GetObjectType(std::type_index(typeid(document)));
}

std::optional<std::string> ServerObjectFactory::GetObjectType(std::type_index type) {
    for (const Registration& r : Registrations())
        if (r.type == type) return r.name;
    return std::nullopt;
}

bool ServerObjectFactory::IsRegistered(const std::string& objectType) { return Find(objectType) != nullptr; }

std::vector<std::string> ServerObjectFactory::RegisteredTypes() {
    std::vector<std::string> names;
    for (const Registration& r : Registrations()) names.push_back(r.name);
    return names;
}

}  // namespace backend
