#pragma once

#include <memory>

namespace eng {

/// The device's vibration motor. Without a backend there is none.
class Haptics {
public:
    static bool HasMotor();
    /// One short pulse; the strength is a hint that a backend may ignore (0 = selection .. 7 = failure).
    static void Pulse(int strength);

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Pulse(int strength) = 0;
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
