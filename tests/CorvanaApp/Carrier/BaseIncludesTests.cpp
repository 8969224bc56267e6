#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace veltro {
namespace base_includes_tests {

// The screens' folders the application keeps under the base's tree: they are
// features themselves, and may include what any feature includes.
const std::vector<std::string> kFeaturesUnderCarrier = {
    "CorvanaApp/Carrier/Presentation/ReportIssue/",
    "CorvanaApp/Carrier/Presentation/Settings/",
    "CorvanaApp/Carrier/Presentation/TouchID/",
};

// The application's shell the base may know, as the platform's application
// object knows its window's root; none of them is a screen or includes one.
const std::map<std::string, std::string> kShellHeaders = {
    {"CorvanaApp/Veltro/App/Rootview/RootViewController.hpp", "the window's root, which switches welcome and tabs"},
    {"CorvanaApp/Veltro/App/VeltroConstants.hpp", "the application's fixed values"},
    {"CorvanaApp/Veltro/App/AppIndex/AppSearchIndex.hpp",
     "the device's search index, started at launch and asked for a chosen entry's link"},
};

// The application header an include line names, spelled from the source
// root; none when the line includes nothing of the application's own tree.
std::optional<std::string> applicationHeader(const std::string& line) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::smatch match;
    if (!std::regex_search(line, match, include)) return std::nullopt;
    std::string path = match[1].str();
    // A path climbing out of its folder names the tree from wherever it lands.
    const auto tree = path.find("Veltro/");
    if (path.rfind("CorvanaApp/Veltro/", 0) == 0) return path;
    if (path.rfind("../", 0) == 0 && tree != std::string::npos) return "CorvanaApp/" + path.substr(tree);
    return std::nullopt;
}

// True when a base file may include `line`: anything outside the
// application's features, and the shell headers listed above.
bool baseMayInclude(const std::string& line) {
    const auto header = applicationHeader(line);
    return !header || kShellHeaders.count(*header) != 0;
}

TEST(BaseIncludes, IncludeLinesOfTheApplicationsFeaturesAreRefusedAndTheShellsAllowed) {
    struct Case {
        const char* line;
        bool allowed;
    };
    const Case cases[] = {
        {R"(#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp")", false},
        {R"(#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp")", false},
        {R"(#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp")", false},
        {R"(#include "CorvanaApp/Veltro/App/AppStoryboards.hpp")", false},
        {R"(  #  include <CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineTableViewCell.hpp>)", false},
        {R"(#include "../../../Veltro/Presentation/Error/ErrorPresenter.hpp")", false},
        {R"(#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp")", true},
        {R"(#include "CorvanaApp/Veltro/App/VeltroConstants.hpp")", true},
        {R"(#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp")", true},
        {R"(#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp")", true},
        {R"(#include <nlohmann/json.hpp>)", true},
        {R"(// opens "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp" by name)", true},
    };
    for (const auto& c : cases) EXPECT_EQ(baseMayInclude(c.line), c.allowed) << c.line;
}

// The base opens the screens by registered name and reaches the application
// through the hooks it installs; a base file that includes a feature's header
// fails here with the line.
TEST(BaseIncludes, NoBaseFileIncludesAHeaderOfAFeature) {
    namespace fs = std::filesystem;
    const fs::path root = VELTRO_SOURCE_ROOT;
    const fs::path base = root / "CorvanaApp" / "Carrier";
    ASSERT_TRUE(fs::is_directory(base)) << base;
    std::vector<std::string> refused;
    std::set<std::string> shellStillIncluded;
    bool sawBaseViewController = false;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".hpp" && extension != ".h")) continue;
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        bool feature = false;
        for (const auto& folder : kFeaturesUnderCarrier) feature = feature || relative.rfind(folder, 0) == 0;
        if (feature) continue;
        sawBaseViewController =
            sawBaseViewController || relative == "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.cpp";
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto header = applicationHeader(line);
            if (!header) continue;
            if (kShellHeaders.count(*header) != 0) {
                shellStillIncluded.insert(*header);
                continue;
            }
            refused.push_back(relative + ":" + std::to_string(number) + ": " + line);
        }
    }
    EXPECT_TRUE(sawBaseViewController) << "the base's sources were not read under " << base;
    EXPECT_EQ(refused, std::vector<std::string>{})
        << "open the screen by its storyboard name, register the cell from the application's side "
           "(AppListRowCells) or ask the application through AppScreenHooks";
    for (const auto& [header, why] : kShellHeaders) {
        EXPECT_TRUE(shellStillIncluded.count(header)) << header << " is no longer included by the base: take it off the list";
    }
}

} // namespace base_includes_tests
} // namespace veltro
