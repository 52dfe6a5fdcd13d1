/*
 * Draws a weighted random group for each authored test that takes players and has no stored group
 * name yet. AssignGroups asks the store first and skips tests it already has a name for; it
 * returns the letters of the new draws and saves their group names. Initialise must come first, as
 * it sets the list, the store and the random source.
 */
#include "backend/player/ClientABTestSystem.h"

#include <random>

namespace backend {

void ClientABTestSystem::Initialise(const ClientABTestScriptable* tests, Store store, std::function<float()> random) {
    m_clientAB = tests;
    m_store = std::move(store);
    m_random = random ? std::move(random) : [] {
        static std::mt19937 generator{std::random_device{}()};
        return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
    };
}

std::optional<eng::Table> ClientABTestSystem::AssignGroups() {
    if (!m_clientAB) return std::nullopt;
    eng::Table drawn;
    for (const ClientABTest& test : m_clientAB->clientABTests) {
        if (test.tessilID.empty() || !test.assignPlayers) continue;
        if (m_store.get && !m_store.get(test.tessilID).empty()) continue;
        std::string letter;
        auto group = SelectGroupForTest(test, letter);
        drawn.Set(test.tessilID, letter);
        if (m_store.set) m_store.set(test.tessilID, group.value_or(""));
    }
    if (drawn.Empty()) return std::nullopt;
    return drawn;
}

std::optional<std::string> ClientABTestSystem::SelectGroupForTest(const ClientABTest& test, std::string& letter) {
    float total = 0;
    for (const ClientABTestGroup& g : test.groups) total += g.weight;
    // The draw is scaled by the sum, so weights need not add up to 1. With weights 1 and 3 a draw
    // of 0.5 gives r = 2; the running sums are 1 and 4, so the second group, "B", is taken.
    float r = m_random() * total;
    float sum = 0;
    for (size_t i = 0; i < test.groups.size(); ++i) {
        sum += test.groups[i].weight;
        if (sum >= r) {
            letter = std::string(1, char('A' + i));
            return test.groups[i].clientID;
        }
    }
    letter = std::string(1, char('A' + test.groups.size()));
    return std::nullopt;
}

std::optional<std::string> ClientABTestSystem::GetGroupIDFromTestID(const std::string& testId) const {
    if (testId.empty() || !m_store.get) return std::nullopt;
    return m_store.get(testId);
}

}  // namespace backend
