#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "support/EngineFixture.h"

namespace {

using namespace eng;

class Listener : public Component {
public:
    int heard = 0;
    void Hear(int n) { heard += n; }
};

class Events : public test::EngineFixture {};

// A lambda added under an object is that object's to take away again, like a method; one under a component is
// skipped once the component is gone, as its methods are.
TEST_F(Events, LambdasUnderAnObjectLeaveByItsKey) {
    Event<int> event;
    struct Plain {
        int heard = 0;
    } plain;
    Listener& component = Object::Create("listener").Add<Listener>();
    event.Add(&plain, [&plain](int n) { plain.heard += n; });
    event.Add(&component, [&component](int n) { component.Hear(n); });
    event.Add(&component, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(plain.heard, 1);
    EXPECT_EQ(component.heard, 2);

    event.RemoveKey(&plain);
    event.RemoveKey(&component);
    event.Raise(10);
    EXPECT_EQ(plain.heard, 1);
    EXPECT_EQ(component.heard, 12) << "the method stays: it leaves by (object, method)";
    event.Remove(&component, &Listener::Hear);
    EXPECT_TRUE(event.Empty());

    int afterwards = 0;
    event.Add(&component, [&afterwards](int n) { afterwards += n; });
    Object::Destroy(component.Owner());
    Frame();
    event.Raise(1);
    EXPECT_EQ(afterwards, 0);
}

}  // namespace
