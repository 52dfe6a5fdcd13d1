/*
 * Checks that a Ref follows its target's lifetime: it stays set until the frame that carries out
 * the destruction, then reads as empty and throws when dereferenced. Also checks conversion to a
 * base type and back.
 */
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "support/EngineFixture.h"

namespace {

using namespace eng;

class Marker : public Component {};

class Handles : public test::EngineFixture {};

TEST_F(Handles, ExpireWhenTheTargetIsDestroyed) {
    Object& o = Object::Create("o");
    Ref<Marker> marker = &o.Add<Marker>();
    Ref<Object> object = &o;
    Object::Destroy(o);
    EXPECT_TRUE(marker) << "destruction is deferred to the end of the frame";
    Frame();
    EXPECT_FALSE(marker);
    EXPECT_FALSE(object);
    EXPECT_THROW(marker->Owner(), EmptyReference);
    // A new object in the same slot is not mistaken for the old one.
    Object& again = Object::Create("again");
    again.Add<Marker>();
    EXPECT_FALSE(marker);
}

TEST_F(Handles, ConvertToBasesAndInterfaces) {
    Object& o = Object::Create("o");
    Ref<Marker> marker = &o.Add<Marker>();
    // Converting upwards is implicit, while the way back needs RefCast; both must give the same
    // address.
    Ref<Component> base = marker;
    EXPECT_EQ(base.Get(), marker.Get());
    EXPECT_EQ(RefCast<Marker>(base).Get(), marker.Get());
}

}  // namespace
