#pragma once

#include <string>

namespace kit {

/// An authored reference to a scene by name.
struct SceneReference {
    std::string m_name;

    const std::string& GetName() const { return m_name; }
    bool Exists() const { return !m_name.empty(); }
};

}  // namespace kit
