/*
 * Groups the declared tests by mode and name, runs the edit-mode ones in turn and writes results
 * as JSON. The constructor fills two maps with pointers into the test vector; the run and the
 * export both work through such pointers. A test reports through its own callback object, whose
 * flags the runner and the export read.
 */
#include "core/debug/VxUnitTest.h"

#include "core/utils/FileUtils.h"
#include "platform/data/Json.h"

#include <algorithm>
#include <filesystem>

namespace core {

// Only forwards to the delegate, if one is set. The result and finished flags are left alone, so
// the test has to set them itself.
void VxUnitTestCallback::Success(const std::string& caller, const std::string& path, int line) {
    if (m_delegate) m_delegate->OnSuccess(caller, path, line);
}

void VxUnitTestCallback::Failed(const std::string& caller, const std::string& path, int line) {
    if (m_delegate) m_delegate->OnFailure(caller, path, line);
}

VxUnitTestNodeManager::VxUnitTestNodeManager(std::vector<VxUnitTestNodeInfo> tests) : m_tests(std::move(tests)) {
    for (auto& test : m_tests) {
        auto& groups = test.attribute.TestType == UnitTestType::EDIT_MODE ? NodeInfoGroupEDIT : NodeInfoGroupPLAY;
        // The maps hold addresses of elements in m_tests, so that vector must not grow or be
        // reordered afterwards.
        groups[test.attribute.GroupName].push_back(&test);
    }
    for (auto* groups : {&NodeInfoGroupEDIT, &NodeInfoGroupPLAY})
        for (auto& [name, list] : *groups)
            // Declaration order among equal priorities: the tests sit in one vector, so addresses keep it.
            std::sort(list.begin(), list.end(), [](auto* a, auto* b) {
                // Lower numbers run first: declared priorities 2, 1, 1 run as second, third,
                // first.
                return a->attribute.Priority != b->attribute.Priority ? a->attribute.Priority < b->attribute.Priority
                                                                      : a < b;
            });
}

eng::Routine VxUnitTestNodeManager::RunAllMethodsEdit() {
    for (auto& [group, list] : NodeInfoGroupEDIT)
        for (VxUnitTestNodeInfo* test : list) {
            // The next test starts only after this one sets OnFinishedCallback, which may take
            // many frames; until then the routine stays here.
            if (test->method) test->method(test->callback);
            while (!test->callback.OnFinishedCallback) co_await eng::NextFrame();
        }
}

void VxUnitTestNodeManager::SaveToJson(const std::map<std::string, std::vector<VxUnitTestNodeInfo*>>& groups,
                                       const std::string& mode, const std::string& folder) {
    eng::List results;
    for (const auto& [group, list] : groups)
        for (const VxUnitTestNodeInfo* test : list)
            results.push_back(eng::Table{{"GroupName", test->attribute.GroupName},
                                         {"TestName", test->attribute.TestName},
                                         {"Priority", test->attribute.Priority},
                                         {"Result", test->callback.OutputCallback}});
    // Also covers groups that exist but hold no tests: no file is written.
    if (results.empty()) return;
    auto text = eng::Json::Encode(eng::Value(eng::Table{{"UnitTestInfo", eng::Value(std::move(results))}}), true);
    if (text)
        FileUtils::CreateWriteTextFile((std::filesystem::path(folder) / "VxTools" / "tmp").string(),
                                       "VantrelUnitTestResults_" + mode + ".json", *text);
}

}  // namespace core
