#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kDocumentPath = "/content/app/i18n/veltro/any/ios-prod/en_us.json";
constexpr const char* kOriginPlaceholder = "${origin}";

const std::set<std::string>& knownTypes() {
    static const std::set<std::string> types{"locationData", "deviceAndUser", "userActivities"};
    return types;
}

// The collection configuration: the fixture with its endpoints pointing at
// the origin the request was sent to.
SandboxResponse configuration(SandboxServer& server, const RouteCall& call) {
    std::ifstream in(server.fixturesDir() / "content/en" / std::string(kDocumentPath).substr(1));
    if (!in) {
        return RouteAnswers::notFound();
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string document = buffer.str();
    const std::string origin = "http://" + call.request.header("Host").value_or("127.0.0.1:" + std::to_string(server.port()));
    for (auto at = document.find(kOriginPlaceholder); at != std::string::npos;
         at = document.find(kOriginPlaceholder, at + origin.size())) {
        document.replace(at, std::string(kOriginPlaceholder).size(), origin);
    }
    return {200, document};
}

// POST an upload envelope: {"producerEvents": [{"coreData": {...}, "<type>": {...}}, ...]}.
SandboxResponse upload(SandboxServer& server, const RouteCall& call) {
    const std::string dataType = call.parameters.at("dataType");
    if (knownTypes().count(dataType) == 0) {
        return RouteAnswers::notFound();
    }
    auto envelope = RouteAnswers::jsonObject(call.request.body);
    if (!envelope) {
        return RouteAnswers::badRequest();
    }
    auto events = envelope->find("producerEvents");
    if (events == envelope->end() || !events->is_array()) {
        return RouteAnswers::badRequest();
    }
    CollectionBatch batch{dataType, {}, *envelope};
    for (const auto& event : *events) {
        if (!event.is_object() || !event.contains(dataType)) {
            return RouteAnswers::badRequest();
        }
        const auto core = event.value("coreData", json::object());
        batch.subscriberIds.push_back(core.is_object() ? core.value("appSubscriberId", std::string()) : "");
    }
    server.collectionBatches().record(std::move(batch));
    return RouteAnswers::json(json::object());
}

} // namespace

void installCollectionRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    // The same document under the Spanish content's link: it holds no words.
    for (const std::string language : {"", "/es"}) {
        server.addRoute({"GET", language + kDocumentPath, ServerKind::Content, false, "",
                         [s](const RouteCall& call) { return configuration(*s, call); }});
    }
    server.addRoute({"POST", "/collect/{dataType}", ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return upload(*s, call); }});
}

} // namespace sandbox
