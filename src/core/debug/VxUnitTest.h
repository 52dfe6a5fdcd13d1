#pragma once

#include "platform/scene/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace core {

enum class UnitTestType { EDIT_MODE = 0, PLAY_MODE = 1 };

/// What a test reports back: success or failure, with where it was called from.
class VxUnitTestCallback {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnSuccess(const std::string& caller, const std::string& path, int line) = 0;
        virtual void OnFailure(const std::string& caller, const std::string& path, int line) = 0;
    };
    void Initialise(IDelegate* delegate) { m_delegate = delegate; }
    void Success(const std::string& caller = {}, const std::string& path = {}, int line = 0);
    void Failed(const std::string& caller = {}, const std::string& path = {}, int line = 0);

    bool OutputCallback = false;      ///< the result
    bool OnFinishedCallback = false;  ///< set by the test once it has finished

private:
    IDelegate* m_delegate = nullptr;
};

/// One declared test of the in-game test runner.
struct VxUnitTestAttribute {
    UnitTestType TestType = UnitTestType::EDIT_MODE;
    std::string GroupName;
    std::string TestName;
    int Priority = 0;
    bool Output = false;
};

struct VxUnitTestNodeInfo {
    VxUnitTestAttribute attribute;
    std::string className;
    std::function<void(VxUnitTestCallback&)> method;
    VxUnitTestCallback callback;
};

/// The in-game test runner: tests are declared explicitly, grouped, ordered by priority and run one after
/// the other as a routine; the results can be written as JSON to "VxTools/tmp".
class VxUnitTestNodeManager {
public:
    struct VantrelUnitTestInfo {
        std::string GroupName, TestName;
        int Priority = 0;
        bool Result = false;
    };

    /// Collects the declared tests: by group name, then by priority within each group.
    explicit VxUnitTestNodeManager(std::vector<VxUnitTestNodeInfo> tests);

    eng::Routine RunAllMethodsEdit();
    /// Writes "VantrelUnitTestResults_" + mode + ".json" under `folder`/VxTools/tmp; nothing for an empty map.
    static void SaveToJson(const std::map<std::string, std::vector<VxUnitTestNodeInfo*>>& groups,
                           const std::string& mode, const std::string& folder);
    void InvokeAllTestMethods() {}

    std::map<std::string, std::vector<VxUnitTestNodeInfo*>> NodeInfoGroupEDIT;
    std::map<std::string, std::vector<VxUnitTestNodeInfo*>> NodeInfoGroupPLAY;

private:
    std::vector<VxUnitTestNodeInfo> m_tests;
};

}  // namespace core
