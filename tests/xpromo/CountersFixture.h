#pragma once

#include "core/facade/CoreAccess.h"
#include "core/save/SaveDataManager.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <ctime>

namespace test {

/// Save data behind the facade, and the local time zone pinned to UTC so that weekdays and hours are known.
class CountersFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        m_save.Initialise(nullptr);
        core::InitialiseCoreZudorova({.saveData = &m_save});
        SetDate(kMonday);
    }
    void SetDate(int64_t epochMs) { m_clock.SetEpochMs(epochMs); }

    static constexpr int64_t kMonday = 1738587909007;  // 2025-02-03 13:05:09.007 UTC
    static constexpr int64_t kDay = 86400000;

    core::SaveDataManager m_save;
};

}  // namespace test
