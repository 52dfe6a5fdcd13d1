// The small service facades: each holds the device's backend, cleared at the engine's teardown.

#include "platform/scene/Statics.h"
#include "platform/services/CrashReports.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/LocationRecorder.h"
#include "platform/services/Permissions.h"

namespace eng {
namespace {

// One slot exists per backend type. Inside a facade's methods, `Backend` names that class's own
// nested type, so the same expression `Slot<Backend>()` reaches a different pointer in Permissions
// than in CrashReports.
template <class B>
std::unique_ptr<B>& Slot() {
    static std::unique_ptr<B> backend;
    // The static initialiser registers the reset once per type, on first use, and not on every
    // call. The lambda needs no capture because `backend` is static.
    static int token = Statics::AtReset([] { backend.reset(); });
    (void)token;
    // Returned by reference, so that SetBackend can assign through it.
    return backend;
}

bool& Recording() {
    static bool recording = false;
    static int token = Statics::AtReset([] { recording = false; });
    (void)token;
    return recording;
}

}  // namespace

bool Permissions::HasUserAuthorizedPermission(std::string_view permission) {
    auto& b = Slot<Backend>();
    // Without a backend the answer is a refusal.
    return b && b->IsGranted(permission);
}
void Permissions::RequestUserPermission(std::string_view permission) {
    if (auto& b = Slot<Backend>()) b->Request(permission);
}
void Permissions::SetBackend(std::unique_ptr<Backend> backend) { Slot<Backend>() = std::move(backend); }

void LocalNotifications::RegisterChannel(const Channel& channel) {
    if (auto& b = Slot<Backend>()) b->RegisterChannel(channel);
}
int LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    auto& b = Slot<Backend>();
    return b ? b->Schedule(notification, channelId) : -1;
}
void LocalNotifications::Cancel(int id) {
    if (auto& b = Slot<Backend>()) b->Cancel(id);
}
void LocalNotifications::CancelAll() {
    if (auto& b = Slot<Backend>()) b->CancelAll();
}
std::optional<LocalNotifications::Notification> LocalNotifications::LastOpenedNotification() {
    auto& b = Slot<Backend>();
    return b ? b->LastOpenedNotification() : std::nullopt;
}
void LocalNotifications::SetBackend(std::unique_ptr<Backend> backend) { Slot<Backend>() = std::move(backend); }

void CrashReports::SetCollectionEnabled(bool enabled) {
    if (auto& b = Slot<Backend>()) b->SetCollectionEnabled(enabled);
}
// The view is passed on as it is and is valid only as long as the caller's characters; a backend
// that keeps the text must copy it.
void CrashReports::SetUserId(std::string_view id) {
    if (auto& b = Slot<Backend>()) b->SetUserId(id);
}
void CrashReports::SetCustomKey(std::string_view key, std::string_view value) {
    if (auto& b = Slot<Backend>()) b->SetCustomKey(key, value);
}
void CrashReports::Log(std::string_view line) {
    if (auto& b = Slot<Backend>()) b->Log(line);
}
void CrashReports::RecordException(std::string_view what) {
    if (auto& b = Slot<Backend>()) b->RecordException(what);
}
void CrashReports::SetBackend(std::unique_ptr<Backend> backend) { Slot<Backend>() = std::move(backend); }

bool LocationRecorder::StartRecording(std::string_view apiKey) {
    auto& b = Slot<Backend>();
    // Recording starts at most once between resets. After a successful start, a second call with
    // another key returns true and never reaches the backend; with no backend and nothing started,
    // it returns false.
    if (!b || Recording()) return Recording();
    // A failed start leaves the flag false, so a later call tries again.
    Recording() = b->StartRecording(apiKey);
    return Recording();
}
bool LocationRecorder::IsRecording() { return Recording(); }
void LocationRecorder::SetBackend(std::unique_ptr<Backend> backend) { Slot<Backend>() = std::move(backend); }

}  // namespace eng
