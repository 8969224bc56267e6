#include "VeltroCommon/Data/EndPoint/EphemeralTokenEndPoint.hpp"

#include <string_view>

namespace veltro {

namespace {

constexpr std::string_view kEphemeralToken = "/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens";

} // namespace

std::string EphemeralTokenEndPoint::endpointString() const {
    return getBaseURL(ApiType::EphemeralTokenizer) + fillPathTemplate(kEphemeralToken, {});
}

HttpMethod EphemeralTokenEndPoint::method() const { return HttpMethod::POST; }

} // namespace veltro
