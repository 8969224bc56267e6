/*
 * Gives requests to the chat service the session's bearer token, when there is one, and then calls
 * done in either case.
 */
#include "Rizirara/Data/Chat/DataStore/TouchCommerceConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include "Rizirara/Data/Chat/Repository/ChatRepositoryImpl.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

void TouchCommerceConnectionManager::addCustomHeaders(std::shared_ptr<veltro::ConnectionRequest> request,
                                                      HeadersDone done) {
    const std::string token = ChatRepositoryImpl::sharedInstance()->accessToken();
    if (!token.empty()) {
        // Indexing json by a string key throws when the value is neither an object nor null, so
        // any other value is replaced first.
        if (!request->requestCustomHeaders.is_object()) {
            request->requestCustomHeaders = nlohmann::json::object();
        }
        request->requestCustomHeaders["Authorization"] = "Bearer " + token;
        request->requestCustomHeaders["Content-Type"] =
            std::string(veltro::contentTypeText(veltro::ContentType::form));
    }
    if (done) {
        done();
    }
}

} // namespace rizirara
