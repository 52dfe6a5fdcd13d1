/*
 * Turns the command line into a DevServer, hangs five groups of endpoints on it and keeps the
 * process alive until SIGTERM or SIGINT. The endpoints are added before Start, and what tells a
 * client that it may connect, such as the authority file, comes after it. The main thread then
 * does nothing but watch a flag that the signal handlers set, and stops the server once it
 * changes.
 */
#include "DevServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

namespace {
volatile std::sig_atomic_t g_stop = 0;
}

int main(int argc, char** argv) {
    CLI::App app{"Stand-in for the services outside the game, on the loopback address over TLS."};
    int port = 8743;
    std::string caOut, logPath;
    tools::DevServer::Options options;
    options.assets = "assets";
    std::vector<std::string> hosts;
    app.add_option("--port", port, "port on 127.0.0.1 (0 picks a free one)");
    app.add_option("--ca-out", caOut, "where to write the certificate authority that clients trust");
    app.add_option("--assets", options.assets, "folder of the authored documents");
    app.add_option("--state", options.statePath, "file that remembers players between runs");
    app.add_option("--log", logPath, "file for the request lines (standard output by default)");
    app.add_option("--host", hosts, "host names the certificate names, besides the defaults");
    // The two build-time folders are defaults: giving --content replaces them, whereas --host adds
    // to the built-in names.
    options.content = {PELLOMAR_CONTENT_SOURCE, PELLOMAR_CONTENT_BUILT};
    app.add_option("--content", options.content, "folders the content host serves");
    CLI11_PARSE(app, argc, argv);

    options.hosts.insert(options.hosts.end(), hosts.begin(), hosts.end());
    // Declared before the server, so the stream that options.log points to is destroyed after it.
    std::ofstream logFile;
    if (!logPath.empty()) logFile.open(logPath, std::ios::app);
    options.log = logPath.empty() ? &std::cout : &logFile;

    tools::DevServer server(options);
    tools::AddBackendEndpoints(server);
    tools::AddAnalyticsEndpoints(server);
    tools::AddMarketEndpoints(server);
    tools::AddXPromoEndpoints(server);
    tools::AddCrossPromotionEndpoints(server);
    int bound = server.Start(port);
    if (bound < 0) {
        std::cerr << "pellomar-devserver: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    if (!caOut.empty()) {
        // Written only once the server listens, so that a waiting client can start as soon as it appears.
        std::string temporary = caOut + ".tmp";
        std::ofstream(temporary) << server.AuthorityPem();
        // The rename puts the file in place whole, so a client polling for caOut cannot read half
        // a certificate.
        std::rename(temporary.c_str(), caOut.c_str());
    }
    std::cerr << "pellomar-devserver: listening on 127.0.0.1:" << bound << "\n";
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    std::signal(SIGINT, [](int) { g_stop = 1; });
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
