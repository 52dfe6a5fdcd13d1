/*
 * Maintains the scene tree and the poses in it. An object is linked either in its parent's child
 * list or in its scene's root list, so a move detaches it through the old parent and scene before
 * linking it anew. Local position, rotation and scale are the stored truth; the world matrix is a
 * cache that the setters mark dirty down the subtree and LocalToWorld rebuilds on demand through
 * the parents. World setters convert to local values first. Destruction and component registration
 * are handed to Engine.
 */
#include "platform/scene/Object.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Object::Object(std::string name, Scene* scene) : m_name(std::move(name)), m_scene(scene) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Engine& engine = Engine::Get();
    Scene* scene = parent ? parent->m_scene : &engine.ActiveScene();
    auto* o = new Object(std::move(name), scene);
    if (parent) {
        o->m_parent = parent;
        parent->m_children.push_back(o);
    } else {
        scene->m_roots.push_back(o);
    }
    return *o;
}

void Object::Destroy(Object& object) { Engine::Get().QueueDestroy(object); }
void Object::DestroyImmediate(Object& object) { Engine::Get().DestroyNow(object); }

// A component still counts as present while it is being destroyed, until its owner is cleared as
// well; Get and GetAll skip it from then on.
bool Object::IsGone(const Component& c) { return c.m_destroying && c.m_owner == nullptr; }

void Object::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (Object* c : m_children) c->SetLayerRecursively(layer);
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf) return false;
    return true;
}

void Object::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Taken before the flag flips, so UpdateActive can tell whether the effective state moved:
    // under an inactive parent it is false both times and no component is refreshed.
    bool was = ActiveInHierarchy();
    m_activeSelf = active;
    UpdateActive(was);
}

void Object::UpdateActive(bool wasActive) {
    if (ActiveInHierarchy() == wasActive) return;
    // Components of the whole subtree follow, parents first.
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Indexed rather than iterated, so a component added to this object during Refresh cannot
        // invalidate the loop.
        for (size_t i = 0; i < o->m_components.size(); ++i) Component::Refresh(*o->m_components[i]);
        // Pushed in reverse so the first child is popped first: children A, B go on as B, A, and
        // A's subtree finishes before B.
        for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it) stack.push_back(*it);
    }
}

void Object::DetachFromParent() {
    if (m_parent) {
        std::erase(m_parent->m_children, this);
    } else if (m_scene) {
        std::erase(m_scene->m_roots, this);
    }
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == m_parent) return;
    for (Object* p = parent; p; p = p->m_parent)
        if (p == this) return;  // would make a cycle
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    bool was = ActiveInHierarchy();
    DetachFromParent();
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        m_scene = parent->m_scene;
    } else {
        if (!m_scene || !m_scene->IsLoaded()) m_scene = &Engine::Get().ActiveScene();
        m_scene->m_roots.push_back(this);
    }
    // Descendants follow the object into its scene.
    std::vector<Object*> stack(m_children.begin(), m_children.end());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->m_scene = m_scene;
        stack.insert(stack.end(), o->m_children.begin(), o->m_children.end());
    }
    if (keepWorld) {
        m_localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        m_localRotation = parent ? glm::inverse(parent->Rotation()) * worldRot : worldRot;
        // Divides per axis: world scale 6 under a parent scale of 2 gives local 3, and a zero
        // parent axis gives 0 instead of a division by zero.
        Vec3 ps = parent ? parent->LossyScale() : Vec3(1);
        m_localScale = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                            ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    MarkPoseDirty();
    UpdateActive(was);
}

// Follows the path one name at a time: "a/b" looks for child a, then b below it. Only the first
// child of a matching name is entered, with no backtracking, and an empty path returns this
// object.
Object* Object::Find(std::string_view path) const {
    const Object* o = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : o->m_children)
            if (c->m_name == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        o = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(o);
}

Object* Object::FindDeep(std::string_view name) const {
    for (Object* c : m_children) {
        if (c->m_name == name) return c;
        if (Object* d = c->FindDeep(name)) return d;
    }
    return nullptr;
}

size_t Object::SiblingIndex() const {
    const auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    return size_t(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::SetSiblingIndex(size_t index) {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    std::erase(list, this);
    // Clamped after the removal, so the index counts positions without this object: moving A to 2
    // in A, B, C gives B, C, A.
    index = std::min(index, list.size());
    list.insert(list.begin() + std::ptrdiff_t(index), this);
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = m_parent; o; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

Object& Object::Root() {
    Object* o = this;
    while (o->m_parent) o = o->m_parent;
    return *o;
}

void Object::KeepAcrossScenes() {
    if (m_parent) {
        Root().KeepAcrossScenes();
        return;
    }
    Scene& persistent = Scenes::Persistent();
    if (m_scene == &persistent) return;
    // Must come before m_scene changes, because it picks the root list to erase from by m_scene.
    DetachFromParent();
    m_scene = &persistent;
    persistent.m_roots.push_back(this);
    std::vector<Object*> stack(m_children.begin(), m_children.end());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->m_scene = &persistent;
        stack.insert(stack.end(), o->m_children.begin(), o->m_children.end());
    }
}

// Descends even through objects already dirty, so every pose version in the subtree rises on each
// change, whether or not the matrix was read in between.
void Object::MarkPoseDirty() {
    m_worldDirty = true;
    ++m_poseVersion;
    for (Object* c : m_children) c->MarkPoseDirty();
}

void Object::SetLocalPosition(Vec3 p) {
    m_localPosition = p;
    MarkPoseDirty();
}
void Object::SetLocalRotation(Quat r) {
    m_localRotation = glm::normalize(r);
    MarkPoseDirty();
}
void Object::SetLocalScale(Vec3 s) {
    m_localScale = s;
    MarkPoseDirty();
}
void Object::SetLocalPose(Vec3 p, Quat r) {
    m_localPosition = p;
    m_localRotation = glm::normalize(r);
    MarkPoseDirty();
}

const Mat4& Object::LocalToWorld() const {
    if (m_worldDirty) {
        Mat4 local = glm::translate(Mat4(1), m_localPosition) * glm::mat4_cast(m_localRotation) *
                     glm::scale(Mat4(1), m_localScale);
        m_world = m_parent ? m_parent->LocalToWorld() * local : local;
        m_worldDirty = false;
    }
    return m_world;
}

Mat4 Object::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Object::Position() const { return Vec3(LocalToWorld()[3]); }

// Multiplies local rotations up the chain instead of reading them out of the matrix, where scale
// would be mixed in.
Quat Object::Rotation() const {
    Quat r = m_localRotation;
    for (const Object* p = m_parent; p; p = p->m_parent) r = p->m_localRotation * r;
    return r;
}

// A per-axis product that ignores rotation, so it only approximates the real stretch when a
// rotated child sits under unequal scale.
Vec3 Object::LossyScale() const {
    Vec3 s = m_localScale;
    for (const Object* p = m_parent; p; p = p->m_parent) s *= p->m_localScale;
    return s;
}

void Object::SetPosition(Vec3 p) { SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p); }
void Object::SetRotation(Quat r) { SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * r : r); }
void Object::SetPose(Vec3 p, Quat r) {
    if (m_parent)
        SetLocalPose(m_parent->InverseTransformPoint(p), glm::inverse(m_parent->Rotation()) * r);
    else
        SetLocalPose(p, r);
}

Vec3 Object::Forward() const { return Rotation() * kForward; }
Vec3 Object::Right() const { return Rotation() * kRight; }
Vec3 Object::Up() const { return Rotation() * kUp; }
Vec3 Object::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
Vec3 Object::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
Vec3 Object::TransformDirection(Vec3 local) const { return Rotation() * local; }
Vec3 Object::InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }
Vec3 Object::TransformVector(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 0)); }
void Object::LookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - Position();
    // Compares squared length, so a target within about 1e-6 units leaves the rotation unchanged
    // instead of aiming along a near-zero direction.
    if (glm::dot(d, d) > 1e-12f) SetRotation(LookRotation(d, up));
}

uint64_t Object::PoseVersion() const { return m_poseVersion; }

void Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->m_owner = this;
    m_components.push_back(std::move(component));
    // Owner and list entry are set first, so anything run by Register can already reach the object
    // and find the component.
    Engine::Get().Register(*c);
}

}  // namespace eng
