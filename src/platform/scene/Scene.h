#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Event.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

enum class LoadMode { Single, Additive };

/// A loaded scene: a named set of root objects. Scenes are made by builder functions registered by name.
class Scene final : public Handled {
    friend class Scenes;

public:
    const std::string& Name() const { return m_name; }
    bool IsLoaded() const { return m_loaded; }
    /// The live root objects, in order.
    std::vector<Object*> Roots() const;
    /// The first root with this name, or null.
    Object* FindRoot(std::string_view name) const;

private:
    friend class Engine;
    friend class Object;
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
    bool m_loaded = false;
    std::vector<Object*> m_roots;
};

/// An asynchronous scene load or unload. Progress stops at 0.9 while activation is held.
class SceneOperation {
public:
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool allowActivation = true;
    /// Called once the operation is done.
    std::function<void()> completed;

private:
    friend class Engine;
    friend class Scenes;
    std::string m_name;
    LoadMode m_mode = LoadMode::Single;
    bool m_unload = false;
    HandleId m_target;  // the scene an unload was asked for
    float m_progress = 0;
    bool m_done = false;
    int m_framesLeft = 0;
};

/// Scene registry and loading.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;
    /// Registers a scene by name (content does this at start).
    static void Register(std::string name, Builder build);
    /// True when the name is among the packaged scenes.
    static bool CanLoad(std::string_view name);
    /// Loads at the start of the next frame, complete before that frame's callbacks. False for unknown names.
    static bool Load(std::string_view name, LoadMode mode);
    /// Loads over a few frames; with allowActivation false it waits at 0.9. Null for unknown names.
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode);
    /// Unloads the copy loaded now under this name (not one still being loaded). Null when none is loaded.
    static std::shared_ptr<SceneOperation> Unload(std::string_view name);
    static std::shared_ptr<SceneOperation> Unload(Scene& scene);
    static Scene* Active();
    static void SetActive(Scene& scene);
    static Scene* Find(std::string_view name);
    static std::vector<Scene*> Loaded();
    /// The scene whose objects outlive scene changes.
    static Scene& Persistent();

    static Event<Scene*, LoadMode>& SceneLoaded();
    static Event<Scene*>& SceneUnloaded();
};

/// Templates: object trees by resource path, built by registered functions.
class Templates {
public:
    using Builder = std::function<void(Object& root)>;
    static void Register(std::string path, Builder build);
    static bool Exists(std::string_view path);
    /// Builds the template under `parent` (or at the root of the active scene). The root gets the template's
    /// last path segment as its name. Null, with an error line, for an unknown path.
    static Object* Instantiate(std::string_view path, Object* parent = nullptr);
    static Object* Instantiate(std::string_view path, Vec3 position, Quat rotation, Object* parent = nullptr);
};

}  // namespace eng
