#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// The device's run-time permissions ("android.permission.WRITE_EXTERNAL_STORAGE"). Without a backend
/// nothing is granted and requests go nowhere.
class Permissions {
public:
    static bool HasUserAuthorizedPermission(std::string_view permission);
    /// Asks the user; the answer is not awaited.
    static void RequestUserPermission(std::string_view permission);

    class Backend {
    public:
        virtual ~Backend() = default;
        virtual bool IsGranted(std::string_view permission) = 0;
        virtual void Request(std::string_view permission) = 0;
    };
    static void SetBackend(std::unique_ptr<Backend> backend);
};

}  // namespace eng
