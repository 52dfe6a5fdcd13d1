#pragma once

#include "DevServer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace test {

/// The stand-in server on a free loopback port, with the game's HTTP client pointed at it as device.json
/// would: every connection to its address, its authority trusted, URLs unchanged. Its content host serves
/// the folder "content" of the given folder.
class LocalServer {
public:
    explicit LocalServer(std::filesystem::path folder, std::string statePath = {});
    ~LocalServer();

    /// Installs the curl client for this server (again after each engine start).
    void InstallClient() const;
    /// The members of device.json that send the game to this server, without the braces around them.
    std::string DeviceJsonMembers() const;
    tools::DevServer& Server() { return *m_server; }
    int Port() const { return m_port; }
    /// The members of device.json that send the game here (without the braces around them).
    std::string DeviceMembers() const;
    const std::filesystem::path& AuthorityFile() const { return m_authority; }

private:
    std::unique_ptr<tools::DevServer> m_server;
    std::filesystem::path m_authority;
    int m_port = 0;
};

}  // namespace test
