#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/AppContainer.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/SandboxText.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// Content-server documents whose paths carry values: the action-list document
// (language, application version, device model, system version and campaign
// in its name; one document per language) and the catalogue content of a list
// of device items (optionally limited to some item properties). The other
// documents of /etc are served from the fixtures as they stand, the
// pictures of content/images under /content/dam/veltro/images/, those of
// content/shop (the Shop tab's promotions and filters) under /content/dam/veltro/shop/,
// those of content/quorvel (the reservation pages' banners) under /content/dam/veltro/quorvel/,
// those of content/campaigns (a campaign page's picture) under /content/dam/veltro/campaigns/,
// those of content/protection (device protection's logo and pictures) under /content/dam/veltro/protection/,
// and those of content/plans and content/services as the plans' and services' thumbnails
// (the device pictures are served by the device picture routes).
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kActionsPrefix = "appcontent.actions.veltro.";
constexpr const char* kActionsSuffix = ",all,ios.json";
constexpr const char* kActionsDocument = "appcontent.actions.veltro.json";
constexpr const char* kDevicesPrefix = "devices.getMultiDeviceDetails.ensembleId.";
constexpr const char* kCatalogue = "catalogue.json";
constexpr const char* kImagesPath = "/content/dam/veltro/images/{image}";
constexpr const char* kShopImagesPath = "/content/dam/veltro/shop/{image}";
constexpr const char* kQuorvelImagesPath = "/content/dam/veltro/quorvel/{image}";
constexpr const char* kCampaignImagesPath = "/content/dam/veltro/campaigns/{image}";
constexpr const char* kProtectionImagesPath = "/content/dam/veltro/protection/{image}";
// A plan's or a service's thumbnail: the picture named, as the rendition asked for.
constexpr const char* kPlanThumbnailPath = "/content/dam/veltro/plans/{name}/_jcr_content/renditions/{rendition}";
constexpr const char* kServiceThumbnailPath = "/content/dam/veltro/services/{name}/_jcr_content/renditions/{rendition}";
constexpr const char* kThumbnailRenditions[] = {"cq5dam.thumbnail.48.48.png", "cq5dam.thumbnail.319.319.png"};

// Letters, digits and "_": what the client leaves of a value once "-", "." and "," are replaced.
bool isPathValue(const std::string& value) {
    if (value.empty()) return false;
    for (unsigned char c : value) {
        if (!std::isalnum(c) && c != '_') return false;
    }
    return true;
}

SandboxResponse file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return RouteAnswers::notFound();
    std::stringstream bytes;
    bytes << in.rdbuf();
    return {200, bytes.str()};
}

class ContentRoutes : public std::enable_shared_from_this<ContentRoutes> {
public:
    explicit ContentRoutes(SandboxServer& server) : server_(server) {}

    void install() {
        auto self = shared_from_this();
        for (const char* language : {"", "/es"}) {
            const std::string prefix = language;
            add(prefix + "/etc/{document}", [self, prefix](const RouteCall& call) {
                return self->etc(prefix == "/es" ? "es" : "en", call.parameters.at("document"));
            });
            add(prefix + "/rsrc/veltro/sellabledevices/v1/{document}", [self](const RouteCall& call) {
                return self->devices(call.parameters.at("document"), RouteAnswers::query(call.request));
            });
        }
        // Pictures are the same in every language: the Spanish content's
        // addresses (under /es) name the same files.
        for (const char* language : {"", "/es"}) {
            const std::string prefix = language;
            add(prefix + kImagesPath, [self](const RouteCall& call) { return self->image("images", call.parameters.at("image")); });
            add(prefix + kShopImagesPath, [self](const RouteCall& call) { return self->image("shop", call.parameters.at("image")); });
            add(prefix + kQuorvelImagesPath,
                [self](const RouteCall& call) { return self->image("quorvel", call.parameters.at("image")); });
            add(prefix + kCampaignImagesPath,
                [self](const RouteCall& call) { return self->image("campaigns", call.parameters.at("image")); });
            add(prefix + kProtectionImagesPath,
                [self](const RouteCall& call) { return self->image("protection", call.parameters.at("image")); });
            add(prefix + kPlanThumbnailPath, [self](const RouteCall& call) { return self->thumbnail("plans", call); });
            add(prefix + kServiceThumbnailPath, [self](const RouteCall& call) { return self->thumbnail("services", call); });
        }
    }

private:
    void add(const std::string& path, RouteHandler handler) {
        server_.addRoute({"GET", path, ServerKind::Content, false, "", std::move(handler)});
    }

    std::filesystem::path folder(const std::string& language) const {
        return server_.fixturesDir() / "content" / language;
    }

    SandboxResponse etc(const std::string& language, const std::string& document) const {
        if (!platform::AppContainer::isPlainFileName(document)) return RouteAnswers::notFound();
        if (document.rfind(kActionsPrefix, 0) != 0) return file(folder(language) / "etc" / document);
        // <language>.<version>,<model>,<system version>,<campaign>,all,ios.json
        std::string rest = document.substr(std::string(kActionsPrefix).size());
        const std::string suffix = kActionsSuffix;
        if (rest.size() <= suffix.size() || rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) != 0) {
            return RouteAnswers::notFound();
        }
        rest.resize(rest.size() - suffix.size());
        const auto dot = rest.find('.');
        if (dot == std::string::npos) return RouteAnswers::notFound();
        const std::string documentLanguage = rest.substr(0, dot);
        const auto values = SandboxText::split(rest.substr(dot + 1), ',');
        if (values.size() != 4) return RouteAnswers::notFound();
        for (const auto& value : values) {
            if (!isPathValue(value)) return RouteAnswers::notFound();
        }
        if (documentLanguage != language + "_us") return RouteAnswers::notFound();
        return file(folder(language) / "etc" / kActionsDocument);
    }

    // content/<folder>/<name>.png, for either of the thumbnail renditions.
    SandboxResponse thumbnail(const std::string& folder, const RouteCall& call) const {
        const std::string& rendition = call.parameters.at("rendition");
        const bool known = std::any_of(std::begin(kThumbnailRenditions), std::end(kThumbnailRenditions),
                                       [&](const char* r) { return rendition == r; });
        if (!known) return RouteAnswers::notFound();
        return image(folder, call.parameters.at("name") + ".png");
    }

    // A picture of content/<folder>: PNG files only.
    SandboxResponse image(const std::string& folder, const std::string& name) const {
        const std::string suffix = ".png";
        if (!platform::AppContainer::isPlainFileName(name) || name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            return RouteAnswers::notFound();
        }
        auto answer = file(server_.fixturesDir() / "content" / folder / name);
        if (answer.status == 200) answer.contentType = "image/png";
        return answer;
    }

    SandboxResponse devices(const std::string& document, std::map<std::string, std::string> query) const {
        const std::string suffix = ".json";
        if (document.rfind(kDevicesPrefix, 0) != 0 || document.size() <= std::string(kDevicesPrefix).size() + 5 ||
            document.compare(document.size() - suffix.size(), suffix.size(), suffix) != 0) {
            return RouteAnswers::notFound();
        }
        const std::string list = document.substr(std::string(kDevicesPrefix).size(),
                                                 document.size() - std::string(kDevicesPrefix).size() - suffix.size());
        const auto wanted = SandboxText::split(list, ',');
        const std::set<std::string> ids(wanted.begin(), wanted.end());
        std::set<std::string> properties;
        if (query.count("filter")) {
            for (const auto& name : SandboxText::split(query["filter"], ',')) properties.insert(name);
        }
        const auto catalogue = RouteAnswers::jsonObject(
            file(folder("en") / "rsrc" / "veltro" / "sellabledevices" / "v1" / kCatalogue).body);
        if (!catalogue) return RouteAnswers::error(500, "500_CATALOGUE_UNAVAILABLE", "The catalogue is not available.");
        json answer = {{"devices", json::array()}};
        for (json device : catalogue->value("devices", json::array())) {
            json products = json::array();
            for (json product : device.value("deviceDetails", json::array())) {
                json items = json::array();
                for (const auto& item : product.value("skuColorData", json::array())) {
                    if (!ids.count(item.value("ensembleId", std::string()))) continue;
                    if (properties.empty()) {
                        items.push_back(item);
                        continue;
                    }
                    json limited = json::object();
                    for (const auto& [key, value] : item.items()) {
                        if (properties.count(key)) limited[key] = value;
                    }
                    items.push_back(limited);
                }
                if (items.empty()) continue;
                product["skuColorData"] = items;
                products.push_back(product);
            }
            if (products.empty()) continue;
            device["deviceDetails"] = products;
            answer["devices"].push_back(device);
        }
        return RouteAnswers::json(answer);
    }

    SandboxServer& server_;
};

} // namespace

void installContentRoutes(SandboxServer& server) {
    std::make_shared<ContentRoutes>(server)->install();
}

} // namespace sandbox
