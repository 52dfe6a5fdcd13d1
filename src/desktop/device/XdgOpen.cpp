/*
 * Starts xdg-open as a separate process and returns without waiting for it, while a detached
 * thread collects its exit status and logs a failure.
 */
#include "desktop/device/XdgOpen.h"

#include "platform/scene/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace desktop {

bool XdgOpen::Open(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is /dev/null, so the handler cannot read from the game's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        eng::Log::Warning("cannot open {}: xdg-open: {}", url, std::strerror(error));
        return false;
    }
    // Some handlers stay until the browser closes: reap it on the side instead of holding the frame.
    std::thread([pid, url] {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) eng::Log::Warning("xdg-open could not open {}", url);
    }).detach();
    // True means only that xdg-open was started; a later failure shows in the log.
    return true;
}

}  // namespace desktop
