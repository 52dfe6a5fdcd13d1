#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class Scene;

/// A node of the scene tree: a name, tag, layer, pose and the components that give it behaviour. Objects are
/// owned by their scene; hold them by Ref<Object>. Destroy() takes effect at the end of the frame.
class Object final : public Handled {
public:
    /// Makes an object under `parent`, or at the root of the active scene. Its components' creation callbacks
    /// run when they are added, unless a Construction is open (templates and scene builders), in which case
    /// they run when it closes, after pose, parent and authored fields are set.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// Destroys the object, its children and their components at the end of the frame.
    static void Destroy(Object& object);
    /// Destroys it now, with the same callbacks. Only for teardown and tools.
    static void DestroyImmediate(Object& object);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }  ///< 0 to 31
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    // Activity. An inactive object's components receive no callbacks; their creation waits until first active.
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroying() const { return m_destroying; }

    // Hierarchy.
    Object* Parent() const { return m_parent; }
    /// Re-parents; with keepWorld the world pose stays, otherwise the local pose does. Null moves to the root.
    void SetParent(Object* parent, bool keepWorld = true);
    const std::vector<Object*>& Children() const { return m_children; }
    size_t ChildCount() const { return m_children.size(); }
    Object* Child(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    /// A descendant by a slash-separated path of names, or null.
    Object* Find(std::string_view path) const;
    /// The first descendant with this name at any depth, or null.
    Object* FindDeep(std::string_view name) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    bool IsChildOf(const Object& ancestor) const;
    Object& Root();
    Scene* GetScene() const { return m_scene; }
    /// Moves the object (it must be a root) into the scene that outlives scene changes.
    void KeepAcrossScenes();

    // Pose. Local values are relative to the parent; world values are derived.
    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat r);
    void SetLocalScale(Vec3 s);
    void SetLocalPose(Vec3 p, Quat r);
    Vec3 LocalEuler() const { return EulerFromQuat(m_localRotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat r);
    void SetPose(Vec3 p, Quat r);
    Vec3 Euler() const { return EulerFromQuat(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;  ///< rotation only
    Vec3 InverseTransformDirection(Vec3 world) const;
    Vec3 TransformVector(Vec3 local) const;  ///< rotation and scale
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }
    void LookAt(Vec3 target, Vec3 up = kUp);
    /// Increases whenever this object's world pose may have changed (its own or an ancestor's).
    uint64_t PoseVersion() const;

    // Components.
    template <class T, class... A>
    T& Add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) return t;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        if (T* t = Get<T>()) return *t;
        return Add<T>();
    }
    template <class T>
    void GetAll(std::vector<T*>& out) const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(*c)) out.push_back(t);
    }
    /// Self first, then descendants depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = Get<T>()) return t;
        for (Object* child : m_children)
            if (T* t = child->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        GetAll(out);
        for (Object* child : m_children) child->GetAllInChildren(out, includeInactive);
    }
    /// Self first, then ancestors nearest first.
    template <class T>
    T* GetInParent() const {
        for (const Object* o = this; o; o = o->m_parent)
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    ~Object() override;

private:
    friend class Engine;
    friend class Component;
    friend class Scene;
    friend class Construction;
    Object(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    static bool IsGone(const Component& c);
    void MarkPoseDirty();
    void UpdateActive(bool wasActive);
    void DetachFromParent();

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroying = false;
    Scene* m_scene = nullptr;
    Object* m_parent = nullptr;
    std::vector<Object*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_localPosition{0};
    Quat m_localRotation = kIdentity;
    Vec3 m_localScale{1};
    mutable Mat4 m_world{1};
    mutable bool m_worldDirty = true;
    mutable uint64_t m_poseVersion = 1;
};

/// While one is open, components made on this thread are only collected; their creation callbacks run when
/// the outermost one closes. Templates and scene builders open one so that callbacks see authored fields.
class Construction {
public:
    Construction();
    ~Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    static bool Open();
};

}  // namespace eng
