#pragma once

#include "Platform/System/AppContainer.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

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
    // The requests whose address holds `part`.
    std::size_t asked(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) count += request.url.find(part) != std::string::npos;
        return count;
    }
};

} // namespace veltro::testing
