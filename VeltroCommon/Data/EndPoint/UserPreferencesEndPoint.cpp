#include "VeltroCommon/Data/EndPoint/UserPreferencesEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

// The path template. The path segment is "locationandagoop", the one the
// gateway (and the Sandbox) serves; the preference's other spelling,
// "locationandzenqo", names no served path.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace UserPreferencesEndPointStrings {
// One literal, not split, so that the served path reads as a whole.
constexpr std::string_view LocationPreference =
    "/api/digital/mobile/v1/locationandagoop/accounts/%@/subscriptions/%@/updtcustpreferences?LocationQoS=%@&timestamp=%@";
} // namespace UserPreferencesEndPointStrings

// Indexed by UserPreferencesEndPoint::Case.
constexpr EndPointRoute kUserPreferencesRoutes[] = {
    {UserPreferencesEndPointStrings::LocationPreference, HttpMethod::PUT, ApiType::Mule},
};

const EndPointRoute& route(UserPreferencesEndPoint::Case c) { return kUserPreferencesRoutes[static_cast<std::size_t>(c)]; }

} // namespace

UserPreferencesEndPoint::UserPreferencesEndPoint(Case c, std::vector<std::string> values)
    : case_(c), values_(std::move(values)) {}

UserPreferencesEndPoint UserPreferencesEndPoint::locationPreference(std::string accountId, std::string subscriberId,
                                                                    bool isOn, std::string timestamp) {
    return {Case::locationPreference,
            {std::move(accountId), std::move(subscriberId), isOn ? "True" : "False", std::move(timestamp)}};
}

std::string UserPreferencesEndPoint::endpointString() const {
    return endpointURL(route(case_), values_);
}

HttpMethod UserPreferencesEndPoint::method() const { return route(case_).method; }

} // namespace veltro
