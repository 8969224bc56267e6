#include "Rizirara/Data/Notification/XRK/XRKDataStoreNetwork.hpp"

#include <mutex>
#include <optional>
#include <utility>

#include "Rizirara/Data/Notification/XRK/XRKApiUtil.hpp"
#include "Rizirara/Data/Notification/XRK/XRKConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

namespace rizirara {

namespace {

struct Waiting {
    std::string data;
    veltro::ConnectionManager::SuccessBlock success;
    veltro::ConnectionManager::FailureBlock failure;
};

// Shared by every data store of the run. Guarded, though the triggers run on
// the main thread: a registration is answered on the queue it was started on,
// and one at a time must hold whichever queue that is.
struct State {
    std::mutex mutex;
    bool inProcess = false;
    std::optional<Waiting> waiting;
};

State& state() {
    static State* shared = new State();
    return *shared;
}

} // namespace

bool XRKDataStoreNetwork::isRequestInProcess() {
    std::lock_guard lock(state().mutex);
    return state().inProcess;
}

void XRKDataStoreNetwork::registerWithXRK(const std::string& data, veltro::ConnectionManager::SuccessBlock success,
                                          veltro::ConnectionManager::FailureBlock failure) {
    {
        std::lock_guard lock(state().mutex);
        // One asked for meanwhile (a new token, the device session) waits and
        // leaves after it with the latest body. Dropped, the newer token would
        // stay unregistered, and its notices undelivered, until the next
        // trigger (in practice the next launch) found it differing.
        if (state().inProcess) {
            state().waiting = Waiting{data, std::move(success), std::move(failure)};
            return;
        }
        state().inProcess = true;
    }
    send(data, std::move(success), std::move(failure));
}

void XRKDataStoreNetwork::send(std::string data, veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) {
    // The answer is handed on before the waiting registration leaves: the
    // first accepted answer stores the device identifier that the next
    // request must carry.
    std::make_shared<XRKConnectionManager>()->sendRequest(
        createXRKConnectionRequest(data),
        [success = std::move(success)](std::shared_ptr<veltro::ConnectionResponse> response) {
            if (success) success(std::move(response));
            sendNext();
        },
        [failure = std::move(failure)](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
            if (failure) failure(std::move(error));
            sendNext();
        });
}

void XRKDataStoreNetwork::sendNext() {
    std::optional<Waiting> next;
    {
        std::lock_guard lock(state().mutex);
        next = std::move(state().waiting);
        state().waiting.reset();
        state().inProcess = next.has_value();
    }
    if (next) {
        send(std::move(next->data), std::move(next->success), std::move(next->failure));
    }
}

std::shared_ptr<veltro::ConnectionRequest> XRKDataStoreNetwork::createXRKConnectionRequest(const std::string& data) {
    auto request = veltro::ConnectionRequest::make(XRKApiUtil::getDeviceRegistrationURL(), veltro::HttpMethod::POST,
                                                   veltro::ContentType::json);
    request->postData = data;
    return request;
}

} // namespace rizirara
