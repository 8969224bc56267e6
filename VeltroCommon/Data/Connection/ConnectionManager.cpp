#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/Crypto.hpp"
#include "VeltroCommon/Data/Connection/HttpUtil.hpp"
#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"
#include "VeltroCommon/Data/Connectivity/DataConnectionResolver.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

// One request on its way: what the hook's completion, the hook's time-out and
// the transport's closures share.
struct ConnectionManager::Outgoing {
    std::shared_ptr<ConnectionManager> manager;  // released once the outcome is delivered
    std::shared_ptr<ConnectionRequest> request;
    std::string key;
    double timeout = 0;
    double deadline = 0;
    std::optional<std::size_t> maximumAnswerBytes;
    std::atomic<bool> started{false};
};

namespace {

struct WaitingPair {
    ConnectionManager::SuccessBlock successBlock;
    ConnectionManager::FailureBlock failureBlock;
};

// The callers waiting for one key, in the order they arrived: the one whose
// request is sent, then those who joined it.
struct Waiting {
    WaitingPair first;
    std::vector<WaitingPair> joined;

    template <typename Call>
    void forEach(Call call) const {
        call(first);
        for (const auto& pair : joined) {
            call(pair);
        }
    }
};

// The requests in flight of all managers, by key. Closures are always called
// outside the lock.
struct InFlightTable {
    std::mutex mutex;
    std::map<std::string, Waiting> connectionRequests;
};

// Never destroyed: the closures still waiting at exit hold their callers,
// whose destructors would reach statics that may be gone by then.
InFlightTable& table() {
    static auto* instance = new InFlightTable;
    return *instance;
}

// Unambiguous byte form of a JSON value: every string carries its length, so
// no two different values share a form (invalid UTF-8 included).
template <typename Json>
void appendCanonical(const Json& value, std::string& out) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: out += 'n'; break;
        case nlohmann::json::value_t::boolean: out += value.template get<bool>() ? 't' : 'f'; break;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: out += 'd' + value.dump() + ';'; break;
        case nlohmann::json::value_t::string: {
            const auto& text = value.template get_ref<const std::string&>();
            out += 's' + std::to_string(text.size()) + ':' + text;
            break;
        }
        case nlohmann::json::value_t::array:
            out += '[' + std::to_string(value.size()) + ':';
            for (const auto& child : value) {
                appendCanonical(child, out);
            }
            out += ']';
            break;
        case nlohmann::json::value_t::object:
            out += '{' + std::to_string(value.size()) + ':';
            for (const auto& [key, child] : value.items()) {
                out += 's' + std::to_string(key.size()) + ':' + key;
                appendCanonical(child, out);
            }
            out += '}';
            break;
        case nlohmann::json::value_t::binary: {
            const auto& bytes = value.get_binary();
            out += 'b' + std::to_string(bytes.size()) + ':';
            out.append(bytes.begin(), bytes.end());
            break;
        }
        case nlohmann::json::value_t::discarded: out += 'x'; break;
    }
}

bool hasBody(const ConnectionRequest& request) {
    return request.postData.has_value() ||
           (!request.postDictionary.is_null() && !(request.postDictionary.is_object() && request.postDictionary.empty()));
}

// The credential header fields the caller wrote (names in lower case, in name
// order), each with its length; empty when there are none.
std::string credentialMaterial(const ConnectionRequest& request) {
    std::string material;
    if (!request.requestCustomHeaders.is_object()) {
        return material;
    }
    for (const auto& [name, value] : request.requestCustomHeaders.items()) {
        if (!value.is_string() || !SensitiveFields::isSensitiveHeader(name)) {
            continue;
        }
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto& text = value.get_ref<const std::string&>();
        material += 'h' + std::to_string(lower.size()) + ':' + lower + std::to_string(text.size()) + ':' + text;
    }
    return material;
}

} // namespace

ConnectionManager::ConnectionManager() = default;
ConnectionManager::~ConnectionManager() = default;

std::string ConnectionManager::requestKey(const ConnectionRequest& request) {
    const std::string_view method = rawValue(request.httpMethod);
    std::string key;
    key.reserve(request.requestURL.size() + method.size());
    key.append(request.requestURL).append(method);
    if (hasBody(request)) {
        std::string material(contentTypeText(request.requestContentType));
        material += '\n';
        if (request.postData) {
            material += 'D' + std::to_string(request.postData->size()) + ':' + *request.postData;
        } else {
            material += '-';
        }
        appendCanonical(request.postDictionary, material);
        key += "#" + platform::hex(platform::sha256(material));
    }
    // Requests made with different credentials never share an answer.
    if (const std::string credentials = credentialMaterial(request); !credentials.empty()) {
        key += "@" + platform::hex(platform::sha256(credentials));
    }
    return key;
}

std::size_t ConnectionManager::requestsInFlightCount() {
    auto& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.connectionRequests.size();
}

bool ConnectionManager::isRequestInFlight(const std::string& key) {
    auto& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.connectionRequests.count(key) != 0;
}

void ConnectionManager::sendRequest(std::shared_ptr<ConnectionRequest> request, SuccessBlock success,
                                    FailureBlock failure) {
    if (!request) {
        request = ConnectionRequest::make("", HttpMethod::GET);
    }
    if (!DataConnectionResolver::sharedInstance().isConnectedToInternet()) {
        if (failure) {
            failure(std::make_shared<ConnectionErrorResponse>(request, ErrorConstants::error_NO_CONNECTIVITY));
        }
        return;
    }
    auto key = requestKey(*request);
    if (isApiCallInProgress(key, std::move(success), std::move(failure))) {
        return;
    }
    auto outgoing = std::make_shared<Outgoing>();
    // Held by the hook's completion and the transport's closures until the
    // outcome has been delivered (absent when the manager is not shared-owned).
    outgoing->manager = weak_from_this().lock();
    outgoing->request = request;
    outgoing->key = std::move(key);
    outgoing->timeout = request->timeoutSeconds.value_or(httpRequestTimeout);
    outgoing->deadline = httpRequestDeadline;
    outgoing->maximumAnswerBytes = maximumAnswerBytes;
    addCustomHeaders(std::move(request), [outgoing] {
        if (!outgoing->started.exchange(true)) {
            startTransport(outgoing);
        }
    });
    const double timeout = outgoing->timeout;
    if (outgoing->started.load() || !std::isfinite(timeout) || timeout <= 0) {
        return;
    }
    // A hook that never calls done() must not keep its key in flight for good:
    // the request times out as an unanswered one would.
    platform::DispatchQueue::currentOrMain()->asyncAfter(timeout, [outgoing] {
        if (outgoing->started.exchange(true)) {
            return;
        }
        showDebugMessage("Request not sent: its header fields were not ready within the time-out");
        informFailure(outgoing->key, std::make_shared<ConnectionErrorResponse>(outgoing->request,
                                                                               ErrorConstants::error_NETWORK_TIMEOUT));
        outgoing->manager.reset();
    });
}

void ConnectionManager::addCustomHeaders(std::shared_ptr<ConnectionRequest>, HeadersDone done) {
    if (done) {
        done();
    }
}

void ConnectionManager::startTransport(const std::shared_ptr<Outgoing>& outgoing) {
    auto transport = HttpUtil::make(outgoing->request);
    transport->timeoutSeconds = outgoing->timeout;
    transport->deadlineSeconds = outgoing->deadline;
    transport->maximumAnswerBytes = outgoing->maximumAnswerBytes;
    transport->startRequest(
        [outgoing](std::shared_ptr<ConnectionResponse> response) {
            informSuccess(outgoing->key, response);
            outgoing->manager.reset();
        },
        [outgoing](std::shared_ptr<ConnectionErrorResponse> response) {
            informFailure(outgoing->key, response);
            outgoing->manager.reset();
        });
}

bool ConnectionManager::isApiCallInProgress(const std::string& key, SuccessBlock success, FailureBlock failure) {
    auto& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto [it, inserted] = t.connectionRequests.try_emplace(key);
    WaitingPair pair{std::move(success), std::move(failure)};
    if (inserted) {
        it->second.first = std::move(pair);
    } else {
        it->second.joined.push_back(std::move(pair));
    }
    return !inserted;
}

namespace {

// Removes `key` from the table and gives its waiting callers. The key leaves
// the table before anyone is told, so a send from inside a closure starts a
// request of its own and nobody joins a list that is already being delivered.
Waiting takeWaiting(const std::string& key) {
    auto& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.connectionRequests.find(key);
    if (it == t.connectionRequests.end()) {
        return {};
    }
    auto waiting = std::move(it->second);
    t.connectionRequests.erase(it);
    return waiting;
}

} // namespace

void ConnectionManager::informSuccess(const std::string& key, const std::shared_ptr<ConnectionResponse>& response) {
    takeWaiting(key).forEach([&](const WaitingPair& pair) {
        if (pair.successBlock) {
            pair.successBlock(response);
        }
    });
}

void ConnectionManager::informFailure(const std::string& key,
                                      const std::shared_ptr<ConnectionErrorResponse>& response) {
    takeWaiting(key).forEach([&](const WaitingPair& pair) {
        if (pair.failureBlock) {
            pair.failureBlock(response);
        }
    });
}

} // namespace veltro
