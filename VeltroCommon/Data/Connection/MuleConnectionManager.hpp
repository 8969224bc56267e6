#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace veltro {

// The gateway manager: writes the gateway header set (token, identifiers,
// time stamp, device facts, content type, body digest, on request the signed
// "authorization" and the bot-sensor field, and the session-replay cookie)
// into every request it sends. Time-out and deadline 45 seconds, answers up
// to kMostServiceAnswerBytes (a request may set its own).
class MuleConnectionManager : public ConnectionManager {
public:
    MuleConnectionManager();

    // Application key of the session-replay service: the QA key when QA mode is
    // on at the first use, else the production key; fixed for the rest of the run.
    static const std::string& TEALEAF_APPKEY();

    // Asks the session store for the token. A token held in memory arrives before
    // this returns, one read from the token store later on the main queue; the
    // transport starts (done()) only once the header set is written. When the
    // store fails, the error goes to the debug log and the request leaves with
    // the caller's own headers only.
    void addCustomHeaders(std::shared_ptr<ConnectionRequest> request, HeadersDone done) override;

private:
    static void writeGatewayHeaders(ConnectionRequest& request, const std::string& vendorId,
                                    const std::optional<std::string>& token);
    static std::optional<std::string> bodyDigest(const ConnectionRequest& request);
    static std::string cookieText();
};

} // namespace veltro
