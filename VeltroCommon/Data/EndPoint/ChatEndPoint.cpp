#include "VeltroCommon/Data/EndPoint/ChatEndPoint.hpp"

#include <string_view>
#include <utility>

namespace veltro {

namespace {

// Indexed by ChatEndPoint::Case.
constexpr EndPointRoute kChatRoutes[] = {
    {"/api/digital/treatment/v1/accounts/%@/treatment-eligibility", HttpMethod::GET, ApiType::Mule},
    {"/api/digital/treatment/v1/accounts/%@/chat-engagement", HttpMethod::POST, ApiType::Mule},
    {"/engagementAPI/v2/customer/message", HttpMethod::GET, ApiType::TouchComm},
    // The data pass is spelled with the "vova" segment, as the gateway routes
    // it; the same path with "ulvo" in its place is no route of the gateway, so
    // a data pass sent there would be refused and the agent would never learn
    // how the customer is signed in.
    {"/api/digital/vova/v1/auth/customer-auth-token/", HttpMethod::POST, ApiType::Mule},
    {"/engagementAPI/v2/customer/emailTranscript", HttpMethod::POST, ApiType::TouchComm},
    {"/engagementAPI/v2/customer/dataPass", HttpMethod::POST, ApiType::TouchComm},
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
