#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "support/EngineFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// Builders for the small scenes of the physics tests.
/// A static box (a trigger when asked), authored as content is: fields first, callbacks after.
inline eng::Object& Box(const std::string& name, eng::Vec3 position, eng::Vec3 size, bool trigger = false) {
    eng::Construction construction;
    eng::Object& o = eng::Object::Create(name);
    o.SetPosition(position);
    auto& box = o.Add<eng::BoxCollider>();
    box.m_size = size;
    box.m_isTrigger = trigger;
    return o;
}

inline eng::Object& Ball(const std::string& name, eng::Vec3 position, float radius,
                         std::optional<eng::BodyType> body = std::nullopt, bool trigger = false) {
    eng::Construction construction;
    eng::Object& o = eng::Object::Create(name);
    o.SetPosition(position);
    auto& sphere = o.Add<eng::SphereCollider>();
    sphere.m_radius = radius;
    sphere.m_isTrigger = trigger;
    if (body) o.Add<eng::Rigidbody>().m_type = *body;
    return o;
}

/// A runner's body: an upright capsule 1.6 m tall that does not tip over.
inline eng::Rigidbody& Runner(eng::Vec3 position) {
    eng::Construction construction;
    eng::Object& runner = eng::Object::Create("Runner");
    runner.SetPosition(position);
    auto& capsule = runner.Add<eng::CapsuleCollider>();
    capsule.m_radius = 0.3f;
    capsule.m_height = 1.6f;
    auto& body = runner.Add<eng::Rigidbody>();
    body.m_constraints = eng::kFreezeRotation;
    return body;
}

/// Notes every contact callback as "kind:other" and can run a reaction on it.
class ContactLog : public eng::Component {
public:
    std::vector<std::string> m_events;
    std::function<void(const std::string& kind, eng::Collider& other)> m_react;

    int Count(const std::string& entry) const {
        int n = 0;
        for (auto& e : m_events) n += e == entry;
        return n;
    }

    void OnTriggerEnter(eng::Collider& other) override { Note("enter", other); }
    void OnTriggerStay(eng::Collider& other) override { Note("stay", other); }
    void OnTriggerExit(eng::Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const eng::Collision& c) override {
        Note("hit", *c.collider);
        m_lastHit = c;
    }
    void OnCollisionExit(const eng::Collision& c) override { Note("part", *c.collider); }

    eng::Collision m_lastHit;

private:
    void Note(const std::string& kind, eng::Collider& other) {
        m_events.push_back(kind + ":" + other.Name());
        if (m_react) m_react(kind, other);
    }
};

}  // namespace test
