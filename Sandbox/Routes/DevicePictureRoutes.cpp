#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Platform/System/AppContainer.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The pictures of the device items that the sales content names in its
// "image" lists (content/devices/<item>/<picture>.png): PNG files only. An
// item's own picture (its "skuImagePath", the item's folder) is its front.
namespace sandbox {

namespace {

bool isPicture(const std::string& name) {
    const std::string suffix = ".png";
    return platform::AppContainer::isPlainFileName(name) && name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

SandboxResponse devicePicture(const SandboxServer& server, const std::string& item, const std::string& name) {
    if (!platform::AppContainer::isPlainFileName(item) || !isPicture(name)) return RouteAnswers::notFound();
    std::ifstream in(server.fixturesDir() / "content" / "devices" / item / name, std::ios::binary);
    if (!in) return RouteAnswers::notFound();
    std::stringstream bytes;
    bytes << in.rdbuf();
    SandboxResponse answer{200, bytes.str()};
    answer.contentType = "image/png";
    return answer;
}

} // namespace

void installDevicePictureRoutes(SandboxServer& server) {
    // The same pictures under the Spanish content's addresses (/es).
    for (const std::string prefix : {"", "/es"}) {
        server.addRoute({"GET", prefix + "/content/dam/veltro/devices/{item}/{picture}", ServerKind::Content, false, "",
                         [&server](const RouteCall& call) {
                             return devicePicture(server, call.parameters.at("item"), call.parameters.at("picture"));
                         }});
        server.addRoute({"GET", prefix + "/content/dam/veltro/devices/{item}", ServerKind::Content, false, "",
                         [&server](const RouteCall& call) {
                             return devicePicture(server, call.parameters.at("item"), "front.png");
                         }});
    }
}

} // namespace sandbox
