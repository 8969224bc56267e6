#include "VeltroCommon/Data/EndPoint/ChatEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

// The path templates. The first is named `eligiblility`, misspelt: the
// case that uses it is spelt `eligibility`.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace ChatEndPointStrings {
constexpr std::string_view eligiblility = "/api/digital/treatment/v1/accounts/%@/treatment-eligibility";
constexpr std::string_view getMessage = "/engagementAPI/v2/customer/message";
constexpr std::string_view emailTranscript = "/engagementAPI/v2/customer/emailTranscript";
// The data pass is spelled with the "vova" segment, as the gateway routes
// it; the same path with "ulvo" in its place is no route of the gateway, so
// a data pass sent there would be refused and the agent would never learn
// how the customer is signed in.
constexpr std::string_view dataPass = "/api/digital/vova/v1/auth/customer-auth-token/";
constexpr std::string_view dataPassToAgent = "/engagementAPI/v2/customer/dataPass";
constexpr std::string_view chatEngagement = "/api/digital/treatment/v1/accounts/%@/chat-engagement";
} // namespace ChatEndPointStrings

namespace ChatPaths = ChatEndPointStrings;

// Indexed by ChatEndPoint::Case.
constexpr EndPointRoute kChatRoutes[] = {
    {ChatPaths::eligiblility, HttpMethod::GET, ApiType::Mule},
    {ChatPaths::chatEngagement, HttpMethod::POST, ApiType::Mule},
    {ChatPaths::getMessage, HttpMethod::GET, ApiType::TouchComm},
    {ChatPaths::dataPass, HttpMethod::POST, ApiType::Mule},
    {ChatPaths::emailTranscript, HttpMethod::POST, ApiType::TouchComm},
    {ChatPaths::dataPassToAgent, HttpMethod::POST, ApiType::TouchComm},
};

const EndPointRoute& route(ChatEndPoint::Case c) { return kChatRoutes[static_cast<std::size_t>(c)]; }

} // namespace

ChatEndPoint::ChatEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

ChatEndPoint ChatEndPoint::eligibility(std::string accountId) { return {Case::eligibility, {std::move(accountId)}}; }
ChatEndPoint ChatEndPoint::chatEngagement(std::string accountId) {
    return {Case::chatEngagement, {std::move(accountId)}};
}
ChatEndPoint ChatEndPoint::getMessage() { return {Case::getMessage, {}}; }
ChatEndPoint ChatEndPoint::dataPass() { return {Case::dataPass, {}}; }
ChatEndPoint ChatEndPoint::emailTranscript() { return {Case::emailTranscript, {}}; }
ChatEndPoint ChatEndPoint::dataPassToAgent() { return {Case::dataPassToAgent, {}}; }

std::string ChatEndPoint::endpointString() const {
    return endpointURL(route(case_), values_);
}

HttpMethod ChatEndPoint::method() const { return route(case_).method; }

} // namespace veltro
