#include "core/facade/AnalyticsAccess.h"

#include "analytics/manager/AnalyticsManager.h"

namespace core {

using Access = Zudorova::AnalyticsAccess;

void Access::AddEvent(analytics::BaseSchema& instantEvent) { m_manager.AddInstantEvent(instantEvent); }
void Access::AddEvent(std::unique_ptr<analytics::OpenSchema> openEvent) {
    m_manager.AddOpenEvent(std::move(openEvent));
}
void Access::AddDebugEvent(std::unique_ptr<analytics::OpenSchema> openEvent) {
    m_manager.AddOpenDebugEvent(std::move(openEvent));
}
int32_t Access::AddEventWithKey(std::unique_ptr<analytics::OpenSchema> openEvent) {
    return m_manager.AddOpenEventWithKey(std::move(openEvent));
}
int32_t Access::AddDebugEventWithKey(std::unique_ptr<analytics::OpenSchema> openEvent) {
    return m_manager.AddOpenDebugEventWithKey(std::move(openEvent));
}
void Access::FlushSession() { m_manager.FlushSession(); }

analytics::OpenSchema& Access::GetOrJoin(std::type_index type, const Factory& make) {
    return m_manager.GetOpenOrJoinEvent(type, make);
}
analytics::OpenSchema& Access::Join(int32_t key, std::unique_ptr<analytics::OpenSchema> event) {
    return m_manager.JoinWithKey(key, std::move(event));
}
analytics::OpenSchema* Access::Find(int32_t key) const { return m_manager.FindByKey(key); }
void Access::Close(std::type_index type) { m_manager.CloseByClass(type); }
void Access::CloseKey(int32_t key) { m_manager.CloseByKey(key); }

void InitialiseAnalyticsZudorova(analytics::AnalyticsManager& manager) {
    Zudorova::Register(std::make_unique<Zudorova::AnalyticsAccess>(manager));
}

}  // namespace core
