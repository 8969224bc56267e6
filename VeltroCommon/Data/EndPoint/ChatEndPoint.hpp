#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// Chat eligibility, engagement and the token handover on the gateway; message,
// e-mail transcript and data pass on the outside chat service (TouchComm).
class ChatEndPoint final : public EndPointProtocol {
public:
    enum class Case { eligibility, chatEngagement, getMessage, dataPass, emailTranscript, dataPassToAgent };

    static ChatEndPoint eligibility(std::string accountId);
    static ChatEndPoint chatEngagement(std::string accountId);
    static ChatEndPoint getMessage();
    static ChatEndPoint dataPass();
    static ChatEndPoint emailTranscript();
    static ChatEndPoint dataPassToAgent();

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    ChatEndPoint(Case c, std::vector<std::string> values);
    Case case_;
    std::vector<std::string> values_;
};

} // namespace veltro
