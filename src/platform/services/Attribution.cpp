/*
 * Forwards each static call to the backend installed for its class, one for attribution and one
 * for analytics. Where none is installed, calls are dropped, apart from the two that owe the
 * caller an answer. SetBackend has to come first, since nothing dropped is replayed later.
 */
#include "platform/services/Attribution.h"

#include "platform/scene/Statics.h"

namespace eng {

namespace {
Resettable<std::shared_ptr<Attribution::Backend>> s_attribution{nullptr};
Resettable<std::shared_ptr<MobileAnalytics::Backend>> s_analytics{nullptr};

// Copies the shared pointer before calling, so the backend stays alive until the call returns even
// if it is replaced meanwhile. The callable runs at once or not at all, which is why the callers
// may capture their arguments by reference.
template <class F>
void With(F&& call) {
    if (std::shared_ptr<Attribution::Backend> backend = *s_attribution) call(*backend);
}
}  // namespace

void Attribution::Init(const std::string& developerKey, const std::string& appId) {
    With([&](Backend& b) { b.Init(developerKey, appId); });
}
void Attribution::Start() {
    With([](Backend& b) { b.Start(); });
}
void Attribution::Stop(bool stopped) {
    With([&](Backend& b) { b.Stop(stopped); });
}
void Attribution::SetCustomerUserId(const std::string& id) {
    With([&](Backend& b) { b.SetCustomerUserId(id); });
}
void Attribution::SendEvent(const std::string& name, const Params& values) {
    With([&](Backend& b) { b.SendEvent(name, values); });
}
void Attribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign, const Params& params,
                                        std::function<void(const std::string*)> storeLink) {
    if (std::shared_ptr<Backend> backend = *s_attribution) {
        backend->AttributeAndOpenStore(appId, campaign, params, std::move(storeLink));
    } else if (storeLink) {
        // A caller waiting for the link still gets its answer, here before this method returns;
        // null stands for no link.
        storeLink(nullptr);
    }
}
void Attribution::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                               const Params& params) {
    With([&](Backend& b) { b.RecordCrossPromoteImpression(appId, campaign, params); });
}
std::string Attribution::GetAttributionId() {
    std::shared_ptr<Backend> backend = *s_attribution;
    return backend ? backend->GetAttributionId() : std::string();
}
void Attribution::SetBackend(std::unique_ptr<Backend> backend) {
    // A null argument becomes an empty shared pointer, which removes the backend.
    s_attribution = std::shared_ptr<Backend>(std::move(backend));
}

void MobileAnalytics::LogEvent(const std::string& name) {
    if (std::shared_ptr<Backend> backend = *s_analytics) backend->LogEvent(name);
}
void MobileAnalytics::SetBackend(std::unique_ptr<Backend> backend) {
    s_analytics = std::shared_ptr<Backend>(std::move(backend));
}

}  // namespace eng
