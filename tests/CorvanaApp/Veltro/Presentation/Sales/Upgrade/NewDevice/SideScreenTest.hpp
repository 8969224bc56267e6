#pragma once

#include "Platform/System/AppContainer.hpp"
#include "Sandbox/Fault.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace veltro::testing {

// A product page's side screen against the Sandbox, with the application's
// own English texts.
class SideScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::copy_file(bundled / "Localizable_en.json", resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // From now on only these GETs fail, each path (a route's template will
    // do) with a 500 of its error code, whose message is the code followed by
    // " said"; nothing is served from the caches and no event is recorded yet.
    void failOnly(const std::vector<std::pair<std::string, std::string>>& failing) {
        server->clearFaults();
        forgetCachedAnswers();
        analytics->events.clear();
        for (const auto& [path, code] : failing) {
            sandbox::Fault fault;
            fault.method = "GET";
            fault.path = path;
            fault.status = 500;
            fault.body = nlohmann::json{{"errors", {{{"code", code}, {"message", code + " said"}}}}}.dump();
            server->addFault(fault);
        }
    }
    // The error codes of the failures reported to analytics, sorted.
    std::vector<std::string> reportedErrorCodes() const {
        std::vector<std::string> codes;
        for (const auto& event : analytics->events) {
            const auto code = event.data.find("app.errorCodes");
            if (event.kind == "page" && code != event.data.end()) codes.push_back(code->second);
        }
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    // The requests whose address holds `part`.
    std::size_t asked(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) count += request.url.find(part) != std::string::npos;
        return count;
    }
};

} // namespace veltro::testing
