#pragma once

#include "platform/data/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct ClientABTestGroup {
    std::string clientID;  ///< the group's name
    float weight = 0;
};

struct ClientABTest {
    bool assignPlayers = true;
    std::string tessilID;  ///< the test's id
    std::vector<ClientABTestGroup> groups;
};

/// The authored list of client-side A/B tests.
struct ClientABTestScriptable {
    std::vector<ClientABTest> clientABTests;
};

/// Client-side A/B groups: drawn once, at player creation, and sent with it. The backend gets the letters;
/// the game keeps the names under "AB_TEST_GROUP" with the test id as sub-key.
class ClientABTestSystem {
public:
    /// Where the drawn group names are kept (the save data), and the source of uniform floats in [0, 1].
    struct Store {
        std::function<std::string(const std::string& testId)> get;
        std::function<void(const std::string& testId, const std::string& group)> set;
    };

    void Initialise(const ClientABTestScriptable* tests, Store store, std::function<float()> random = {});
    /// Test id to group letter for every test drawn now; nothing when none was.
    std::optional<eng::Table> AssignGroups();
    /// The drawn group's name, or nothing for an empty list; `letter` is "A" for the first group.
    std::optional<std::string> SelectGroupForTest(const ClientABTest& test, std::string& letter);
    std::optional<std::string> GetGroupIDFromTestID(const std::string& testId) const;

private:
    const ClientABTestScriptable* m_clientAB = nullptr;
    Store m_store;
    std::function<float()> m_random;
};

}  // namespace backend
