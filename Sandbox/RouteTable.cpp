#include "Sandbox/RouteTable.hpp"

#include <strings.h>

#include <utility>

namespace sandbox {

std::string RouteCall::parameter(const char* name) const {
    auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
}

namespace {

std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = path.empty() || path.front() != '/' ? 0 : 1;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        if (slash == std::string::npos) {
            out.push_back(path.substr(start));
            break;
        }
        out.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

} // namespace

void RouteTable::add(Route route) { routes_.push_back(std::move(route)); }

bool RouteTable::sameMethod(const std::string& routeMethod, const std::string& requestMethod) {
    if (strcasecmp(routeMethod.c_str(), requestMethod.c_str()) == 0) {
        return true;
    }
    return strcasecmp(routeMethod.c_str(), "GET") == 0 && strcasecmp(requestMethod.c_str(), "HEAD") == 0;
}

bool RouteTable::templateMatches(const std::string& pathTemplate, const std::string& path,
                                 std::map<std::string, std::string>* parameters) {
    const auto wanted = segments(pathTemplate);
    const auto given = segments(path);
    if (wanted.size() != given.size()) {
        return false;
    }
    std::map<std::string, std::string> found;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto& w = wanted[i];
        const auto open = w.find('{');
        const auto close = open == std::string::npos ? std::string::npos : w.find('}', open);
        if (w.size() > 2 && w.front() == '{' && w.back() == '}') {
            if (given[i].empty()) {
                return false;
            }
            found[w.substr(1, w.size() - 2)] = given[i];
        } else if (close != std::string::npos) {
            // "prefix{name}suffix": the text between may be empty.
            const std::string prefix = w.substr(0, open);
            const std::string suffix = w.substr(close + 1);
            const std::string& g = given[i];
            if (g.size() < prefix.size() + suffix.size() || g.compare(0, prefix.size(), prefix) != 0 ||
                g.compare(g.size() - suffix.size(), suffix.size(), suffix) != 0) {
                return false;
            }
            found[w.substr(open + 1, close - open - 1)] =
                g.substr(prefix.size(), g.size() - prefix.size() - suffix.size());
        } else if (w != given[i]) {
            return false;
        }
    }
    if (parameters != nullptr) {
        *parameters = std::move(found);
    }
    return true;
}

std::optional<RouteMatch> RouteTable::match(const std::string& method, const std::string& path) const {
    for (const auto& route : routes_) {
        std::map<std::string, std::string> parameters;
        if (sameMethod(route.method, method) && templateMatches(route.pathTemplate, path, &parameters)) {
            return RouteMatch{route, std::move(parameters)};
        }
    }
    return std::nullopt;
}

} // namespace sandbox
