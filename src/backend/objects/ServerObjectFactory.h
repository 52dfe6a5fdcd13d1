#pragma once

#include "backend/objects/ServerObjectDocument.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace backend {

/// Maps a backend "object_type" name to the document class built for it. The first registration of a name
/// stays, so the game can take a framework name by registering first. Cleared at engine teardown.
class ServerObjectFactory {
public:
    template <class T>
    static void RegisterType(const std::string& objectType) {
        Register(objectType, typeid(T), [] { return std::make_shared<T>(); });
    }
    /// A new, empty document of the registered class; none for an empty or unknown name.
    static std::shared_ptr<ServerObjectDocument> CreateInstance(const std::string& objectType);
    /// The first name, in registration order, whose class is exactly the object's.
    static std::optional<std::string> GetObjectType(const ServerObjectDocument& document);
    static std::optional<std::string> GetObjectType(std::type_index type);
    static bool IsRegistered(const std::string& objectType);
    /// Every registered name, in registration order.
    static std::vector<std::string> RegisteredTypes();

private:
    static void Register(const std::string& objectType, std::type_index type,
                         std::function<std::shared_ptr<ServerObjectDocument>()> create);
};

}  // namespace backend
