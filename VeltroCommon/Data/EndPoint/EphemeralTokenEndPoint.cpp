#include "VeltroCommon/Data/EndPoint/EphemeralTokenEndPoint.hpp"

#include <string_view>

namespace veltro {

namespace {

// The path template.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace EphemeralTokenEndPointString {
constexpr std::string_view EphemeralToken = "/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens";
} // namespace EphemeralTokenEndPointString

} // namespace

std::string EphemeralTokenEndPoint::endpointString() const {
    return getBaseURL(ApiType::EphemeralTokenizer) + fillPathTemplate(EphemeralTokenEndPointString::EphemeralToken, {});
}

HttpMethod EphemeralTokenEndPoint::method() const { return HttpMethod::POST; }

} // namespace veltro
