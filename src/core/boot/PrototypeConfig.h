#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace core {

/// The application's identities in the maker's other systems, authored on the boot object.
class PrototypeConfig : public eng::Component {
public:
    // Authored.
    std::string vantrelAppID;
    std::string itunesAppID;
};

}  // namespace core
