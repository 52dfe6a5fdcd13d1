#pragma once

#include "platform/data/Value.h"
#include "platform/scene/Event.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// The device's native plug-ins, called by class and method name; they answer later by messages to a
/// scene object named by the receiver (an object name, a method and one text). Main thread: messages are
/// delivered in the frame's completion phase.
class NativePlugins {
public:
    /// Calls a static method of a native class. Null when no plug-in answers.
    static Value CallStatic(std::string_view className, std::string_view method, const List& arguments = {});
    /// Queues a message for the main thread (backends call it, from any thread).
    static void PostMessage(std::string objectName, std::string method, std::string text);
    /// Delivers the queued messages; the completion phase of each frame does this.
    static void DeliverMessages();

    /// Raised for each delivered message: object name, method, text.
    static inline Event<const std::string&, const std::string&, const std::string&> MessageReceived;

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual Value CallStatic(std::string_view className, std::string_view method, const List& arguments) = 0;
    };
    /// Installs the device's plug-ins; null removes them. Cleared at the engine's teardown.
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
