// The application program: runs the launch on the main run loop and prints
// what each step did.
#include <cstdio>
#include <iostream>
#include <memory>

#include "CorvanaApp/Veltro/App/LaunchDriver.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

int main() {
    auto loop = platform::RunLoop::main();
    bool succeeded = false;
    auto driver = std::make_shared<veltro::LaunchDriver>([](const std::string& line) {
        std::cout << line << std::endl;
    });
    driver->start([&](bool ok) {
        succeeded = ok;
        loop->stop();
    });
    loop->run();
    std::cout << (succeeded ? "launch: done" : "launch: failed") << std::endl;
    return succeeded ? 0 : 1;
}
