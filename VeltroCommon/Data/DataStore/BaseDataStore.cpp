/*
 * Forwards a request to a manager made for that one call and passes its outcome to the caller's
 * success or failure callback.
 */
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

#include <utility>

#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"

namespace veltro {

void BaseDataStore::sendDataStoreRequest(std::shared_ptr<ConnectionRequest> request,
                                         ConnectionManager::SuccessBlock success,
                                         ConnectionManager::FailureBlock failure) {
    // The manager lives on in the closures it hands to the transport.
    auto manager = std::make_shared<MuleConnectionManager>();
    manager->sendRequest(
        std::move(request),
        [success = std::move(success)](std::shared_ptr<ConnectionResponse> response) {
            // The caller may pass an empty callback; the response is then dropped instead of an
            // empty callable being invoked.
            if (success) {
                success(std::move(response));
            }
        },
        [failure = std::move(failure)](std::shared_ptr<ConnectionErrorResponse> response) {
            // The same guard for errors: without a failure callback, the failure goes unreported
            // here.
            if (failure) {
                failure(std::move(response));
            }
        });
}

} // namespace veltro
