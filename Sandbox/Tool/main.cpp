// veltro-sandbox: the carrier's servers on 127.0.0.1 until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Sandbox/SandboxCommandLine.hpp"
#include "Sandbox/SandboxServer.hpp"

int main(int argc, char** argv) {
    std::string error;
    auto commandLine = sandbox::SandboxCommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!commandLine) {
        std::cerr << "veltro-sandbox: " << error << "\n" << sandbox::SandboxCommandLine::usage();
        return 2;
    }
    if (commandLine->help) {
        std::cout << sandbox::SandboxCommandLine::usage();
        return 0;
    }

    // Wait for the end signal on this thread; the server's threads never see it.
    sigset_t signals;
    // Both signals are blocked before the server is made, because threads inherit the mask of the
    // thread that creates them, and sigwait needs its signals blocked to collect them.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    // Log lines go to standard error, which leaves the listening line below alone on standard
    // output.
    commandLine->options.log = [](const std::string& line) { std::cerr << line << std::endl; };
    sandbox::SandboxServer server(commandLine->options);
    const int port = server.start(commandLine->port);
    if (port < 0) {
        std::cerr << "veltro-sandbox: cannot listen on 127.0.0.1:" << commandLine->port << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << port << std::endl;
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
