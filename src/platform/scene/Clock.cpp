/*
 * Holds the process-wide pointer to the clock in use, which starts at one backed by the system
 * clocks and goes back to it when Set gets null, so Current has a clock to return.
 */
#include "platform/scene/Clock.h"

#include <chrono>

namespace eng {
namespace {
class RealClock : public Clock {
public:
    double MonotonicSeconds() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    int64_t EpochMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};
RealClock g_real;
Clock* g_current = &g_real;
}  // namespace

Clock& Clock::Current() { return *g_current; }
void Clock::Set(Clock* clock) { g_current = clock ? clock : &g_real; }

}  // namespace eng
