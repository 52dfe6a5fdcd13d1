/*
 * Lets subsystems publish named readers that a host calls on demand, so values are computed at the
 * moment of asking and not stored. The readers and the pilot share one State, emptied at the
 * engine's reset.
 */
#include "platform/app/DriverProbe.h"

#include "platform/scene/Log.h"
#include "platform/scene/Statics.h"

#include <vector>

namespace eng {
namespace {

struct State {
    // A vector keeps the order of first setting; setting a, b, then a again still lists a before
    // b.
    std::vector<std::pair<std::string, DriverProbe::Reader>> fields;
    DriverProbe::Pilot pilot;
};

State& Current() {
    static State state;
    return state;
}

[[maybe_unused]] const int g_reset = Statics::AtReset([] { Current() = State{}; });

}  // namespace

void DriverProbe::SetField(std::string_view name, Reader read) {
    for (auto& [field, reader] : Current().fields)
        if (field == name) {
            reader = std::move(read);
            return;
        }
    Current().fields.emplace_back(std::string(name), std::move(read));
}

void DriverProbe::RemoveField(std::string_view name) {
    auto& fields = Current().fields;
    std::erase_if(fields, [&](const auto& f) { return f.first == name; });
}

Value DriverProbe::ReadField(std::string_view name) {
    for (const auto& [field, read] : Current().fields) {
        if (field != name) continue;
        // A failing reader is logged and yields null, the same result as an unknown name.
        try {
            return read();
        } catch (const std::exception& e) {
            Log::Exception("state field " + field, e.what());
            return Value();
        }
    }
    return Value();
}

Table DriverProbe::ReadFields() {
    Table out;
    // Readers must not add or remove fields, as this loop walks the live list.
    for (const auto& [name, read] : Current().fields) {
        try {
            out.Set(name, read());
        } catch (const std::exception& e) {
            Log::Exception("state field " + name, e.what());
            out.Set(name, Value());
        }
    }
    return out;
}

void DriverProbe::SetPilot(Pilot pilot) { Current().pilot = std::move(pilot); }
// Refers to the live slot, which is an empty function until a pilot is set; test it before
// calling.
const DriverProbe::Pilot& DriverProbe::GetPilot() { return Current().pilot; }

}  // namespace eng
