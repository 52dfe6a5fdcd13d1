/*
 * Implements an event whose name and parameters are chosen at run time, mapping each parameter
 * index to a key type fixed at compile time.
 */
#include "analytics/events/GenericEvent.h"

#include "analytics/events/SchemaContext.h"

#include <cmath>

namespace analytics {

// Level and stage are read once, when the event is created, and are not updated if the game moves
// on before it ends. Without a getter they are 0.
GenericEvent::GenericEvent() {
    const SchemaContext& c = SchemaContext::Current();
    SetDictValue<GameLevelValue>(c.level ? c.level() : 0);
    SetDictValue<GameStageValue>(c.stage ? c.stage() : 0);
}

// The first name sticks as the join key: naming an event "a" and then "b" leaves the name "b" with
// the key "a".
void GenericEvent::SetEventName(const std::string& name) {
    m_eventName = name;
    if (m_uniqueKeyForJoin.empty()) m_uniqueKeyForJoin = name;
}

// A template argument must be known at compile time, so the switch turns the run-time index into
// one of five key types. T is part of the key type, so a string and an int at index 0 use
// different keys.
template <class T>
void GenericEvent::SetGeneric(int index, const T& value) {
    switch (index) {
        case 0:
            SetDictValue<GenericParameter0<T>>(value);
            break;
        case 1:
            SetDictValue<GenericParameter1<T>>(value);
            break;
        case 2:
            SetDictValue<GenericParameter2<T>>(value);
            break;
        case 3:
            SetDictValue<GenericParameter3<T>>(value);
            break;
        case 4:
            SetDictValue<GenericParameter4<T>>(value);
            break;
        default:
            break;
    }
}

void GenericEvent::SetStringParam(int index, const std::string& value) { SetGeneric(index, value); }
void GenericEvent::SetIntParam(int index, int32_t value) { SetGeneric(index, value); }
void GenericEvent::SetBoolParam(int index, bool value) { SetGeneric(index, value); }

void GenericEvent::SetFloatParam(int index, float value) {
    // A rejected value leaves whatever was stored at this index before.
    if (std::isfinite(value)) SetGeneric(index, value);
}

}  // namespace analytics
