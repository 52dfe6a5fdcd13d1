/*
 * Checks that pulses reach the device only with enough memory and the switch on, and that a burst
 * reports its end either way. A counting backend replaces the real motor, so the tests read
 * m_pulses. MakeManager describes the device and then creates a manager for it, and RunFor
 * supplies the time in which bursts play.
 */
#include "analytics/haptics/HapticsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/Vantrel.h"
#include "core/save/SaveDataManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/scene/Object.h"
#include "platform/services/Haptics.h"
#include "support/EngineFixture.h"

namespace {

using analytics::HapticType;

// Counts the pulses that reach the device.
struct CountingMotor : eng::Haptics::Backend {
    explicit CountingMotor(int& pulses) : m_pulses(pulses) {}
    void Pulse(int) override { ++m_pulses; }
    // Refers to the fixture's counter because the backend itself is moved into eng::Haptics, where
    // the tests can't reach it.
    int& m_pulses;
};

class HapticsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_save.Initialise(nullptr);
        core::InitialiseCoreZudorova({.saveData = &m_save});
        eng::Haptics::SetBackend(std::make_unique<CountingMotor>(m_pulses));
    }
    analytics::HapticsManager& MakeManager(int memoryMB) {
        eng::DeviceInfo device;
        device.memoryMB = memoryMB;
        // Set before the manager exists, so the memory size is in place for Initialise and for
        // later calls.
        eng::DeviceInfo::Set(device);
        auto& manager = eng::Object::Create("Haptics").Add<analytics::HapticsManager>();
        manager.Initialise();
        return manager;
    }

    core::SaveDataManager m_save;
    int m_pulses = 0;
};

TEST_F(HapticsTest, OnlyDevicesWithAGigabyteGivePulses) {
    struct Case {
        int memoryMB;
        int pulses;
    };
    // The limit is inclusive: 1024 MB pulses and 1023 MB doesn't.
    for (auto [memoryMB, pulses] : {Case{1024, 1}, {1023, 0}}) {
        m_pulses = 0;
        MakeManager(memoryMB).Trigger(HapticType::HEAVY);
        EXPECT_EQ(m_pulses, pulses) << memoryMB;
    }
}

TEST_F(HapticsTest, TheSwitchIsSavedAndSilencesBurstsButNotTheirCompletion) {
    auto& manager = MakeManager(2048);
    manager.SetHapticsEnable(false);
    // Asks with a default of true, so a false result proves that the switch was really written.
    EXPECT_FALSE(Vantrel::GetBool("haptic_enabled", true));
    bool done = false;
    manager.TriggerBurst(3, 0.2f, HapticType::LIGHT, false, [&] { done = true; });
    RunFor(0.7);
    EXPECT_TRUE(done);
    EXPECT_EQ(m_pulses, 0);

    // A second manager stands for the next launch and has to pick up the switch from the save
    // data.
    auto& again = MakeManager(2048);
    EXPECT_FALSE(again.Enabled());
}

TEST_F(HapticsTest, ABurstPulsesCountTimesThenCompletes) {
    auto& manager = MakeManager(2048);
    // Starts at -1 so that a callback that never runs can't pass for a count.
    int pulsesAtDone = -1;
    manager.TriggerBurst(3, 0.2f, HapticType::LIGHT, true, [&] { pulsesAtDone = m_pulses; });
    EXPECT_EQ(m_pulses, 1);  // the first pulse comes at once
    // Pulses 0.2 s apart fall at 0, 0.2 and 0.4 s, so 0.7 s covers all three and a last wait.
    RunFor(0.7);
    EXPECT_EQ(pulsesAtDone, 3);

    bool empty = false;
    manager.TriggerBurst(0, 0.2f, HapticType::LIGHT, true, [&] { empty = true; });
    // With no pulses to wait for, completion comes inside the call itself, without any time being
    // run.
    EXPECT_TRUE(empty);
}

}  // namespace
