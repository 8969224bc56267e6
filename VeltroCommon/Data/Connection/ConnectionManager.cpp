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
#include "Platform/Dispatch/Interest.hpp"
#include "Platform/System/Crypto.hpp"
#include "VeltroCommon/Data/Connection/HttpUtil.hpp"
#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"
#include "VeltroCommon/Data/Connectivity/DataConnectionResolver.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

// One request on its way: what the hook's completion, the hook's time-out,
// the transport's closures and its callers' interests share.
struct ConnectionManager::Outgoing {
    std::shared_ptr<ConnectionManager> manager;  // released once the outcome is delivered
    std::shared_ptr<ConnectionRequest> request;
    std::string key;
    double timeout = 0;
    double deadline = 0;
    std::optional<std::size_t> maximumAnswerBytes;
    // The queue the request was sent from: an ended request's callers hear of it there.
    std::shared_ptr<platform::DispatchQueue> queue;
    std::atomic<bool> started{false};
    // The transport and its task once started, and whether it is to end.
    std::mutex mutex;
    std::shared_ptr<HttpUtil> transport;
    std::string task;
    bool ending = false;

    // The transport's task ends and its connection closes (or it is never
    // started); nobody hears of it any more.
    void end();
};

namespace {

struct WaitingPair {
    ConnectionManager::SuccessBlock successBlock;
    ConnectionManager::FailureBlock failureBlock;
    // Whose wait it is: nothing for a caller that is nobody in particular,
    // who waits to the end.
    std::optional<std::weak_ptr<platform::Interest>> interest;
    platform::Interest::Token token = 0;

    bool stillWaited() const {
        if (!interest) return true;
        auto alive = interest->lock();
        return alive && !alive->hasEnded();
    }
    void forget() const {
        if (!interest) return;
        if (auto alive = interest->lock()) alive->forget(token);
    }
};

// The callers waiting for one request, in the order they arrived: the one
// whose request is sent, then those who joined it.
struct Waiting {
    // The request they wait for, by its identity only (never followed): a
    // later request of the same key is not theirs.
    const ConnectionManager::Outgoing* owner = nullptr;
    std::weak_ptr<ConnectionManager::Outgoing> outgoing;
    WaitingPair first;
    std::vector<WaitingPair> joined;

    template <typename Call>
    void forEach(Call call) const {
        call(first);
        for (const auto& pair : joined) {
            call(pair);
        }
    }
    bool stillWaited() const {
        if (first.stillWaited()) return true;
        for (const auto& pair : joined) {
            if (pair.stillWaited()) return true;
        }
        return false;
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

namespace {

// A request whose every caller's wait has ended (none of them anybody in
// particular's) may end: only one that changes nothing on the server. A
// change goes on to its answer whoever waits, or its outcome would be lost.
bool mayEnd(const ConnectionRequest& request) {
    return request.httpMethod == HttpMethod::GET;
}

} // namespace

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
    auto outgoing = std::make_shared<Outgoing>();
    outgoing->key = requestKey(*request);
    outgoing->request = request;
    outgoing->timeout = request->timeoutSeconds.value_or(httpRequestTimeout);
    outgoing->deadline = httpRequestDeadline;
    outgoing->maximumAnswerBytes = maximumAnswerBytes;
    outgoing->queue = platform::DispatchQueue::currentOrMain();
    const auto interest = mayEnd(*request) ? platform::Interest::current() : nullptr;
    if (isApiCallInProgress(outgoing, std::move(success), std::move(failure), interest)) {
        return;
    }
    // Sent for an interest that had ended: it ended before it started, and
    // its caller hears so.
    if (outgoing->started.load()) {
        return;
    }
    // Held by the hook's completion and the transport's closures until the
    // outcome has been delivered (absent when the manager is not shared-owned).
    outgoing->manager = weak_from_this().lock();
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
        informFailure(*outgoing, std::make_shared<ConnectionErrorResponse>(outgoing->request,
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
    {
        std::lock_guard lock(outgoing->mutex);
        if (outgoing->ending) return;
        outgoing->transport = transport;
    }
    auto task = transport->startRequest(
        [outgoing](std::shared_ptr<ConnectionResponse> response) {
            informSuccess(*outgoing, response);
            outgoing->manager.reset();
        },
        [outgoing](std::shared_ptr<ConnectionErrorResponse> response) {
            informFailure(*outgoing, response);
            outgoing->manager.reset();
        });
    bool endNow = false;
    {
        std::lock_guard lock(outgoing->mutex);
        outgoing->task = task;
        endNow = outgoing->ending && !task.empty();
    }
    if (endNow) transport->cancel(task);
}

void ConnectionManager::Outgoing::end() {
    std::shared_ptr<HttpUtil> running;
    std::string runningTask;
    {
        std::lock_guard lock(mutex);
        if (ending) return;
        ending = true;
        running = transport;
        runningTask = task;
    }
    // Not started yet: it never will be (the hook's completion and its
    // time-out find it started).
    if (!started.exchange(true)) {
        manager.reset();
        return;
    }
    // Its closures find nobody waiting, and then let the manager go.
    if (running && !runningTask.empty()) running->cancel(runningTask);
}

bool ConnectionManager::isApiCallInProgress(const std::shared_ptr<Outgoing>& outgoing, SuccessBlock success,
                                            FailureBlock failure, const std::shared_ptr<platform::Interest>& interest) {
    WaitingPair pair{std::move(success), std::move(failure), std::nullopt, 0};
    if (interest) pair.interest = interest;
    const Outgoing* owner = nullptr;
    bool joined = false;
    std::size_t place = 0;  // 0: the first caller; n: the nth who joined
    auto& t = table();
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        auto [it, inserted] = t.connectionRequests.try_emplace(outgoing->key);
        if (inserted) {
            it->second.owner = outgoing.get();
            it->second.outgoing = outgoing;
            it->second.first = std::move(pair);
        } else {
            it->second.joined.push_back(std::move(pair));
            place = it->second.joined.size();
        }
        owner = it->second.owner;
        joined = !inserted;
    }
    if (interest) {
        // Outside the table's lock: an interest that has ended already tells
        // at once, and the request ends before it starts.
        const auto token = interest->whenEnded([key = outgoing->key, owner] { interestEnded(key, owner); });
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.connectionRequests.find(outgoing->key);
        if (token != 0 && it != t.connectionRequests.end() && it->second.owner == owner) {
            auto& waiting = it->second;
            (place == 0 ? waiting.first : waiting.joined[place - 1]).token = token;
        }
    }
    return joined;
}

namespace {

// Removes the callers waiting for `owner`'s request from the table and gives
// them. They leave the table before anyone is told, so a send from inside a
// closure starts a request of its own and nobody joins a list that is
// already being delivered; a later request of the same key keeps its own.
Waiting takeWaiting(const std::string& key, const ConnectionManager::Outgoing* owner) {
    auto& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.connectionRequests.find(key);
    if (it == t.connectionRequests.end() || it->second.owner != owner) {
        return {};
    }
    auto waiting = std::move(it->second);
    t.connectionRequests.erase(it);
    return waiting;
}

} // namespace

void ConnectionManager::interestEnded(const std::string& key, const Outgoing* owner) {
    Waiting waiting;
    {
        auto& t = table();
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.connectionRequests.find(key);
        if (it == t.connectionRequests.end() || it->second.owner != owner || it->second.stillWaited()) return;
        waiting = std::move(it->second);
        t.connectionRequests.erase(it);
    }
    auto outgoing = waiting.outgoing.lock();
    if (!outgoing) return;
    showDebugMessage("Request ended: nobody waits for its answer any more");
    outgoing->end();
    // Each caller still hears once how its request ended, later, on the queue
    // it was sent from: the request was cancelled.
    auto cancelled = std::make_shared<ConnectionErrorResponse>(outgoing->request, ErrorConstants::error_SYSTEM);
    auto queue = outgoing->queue ? outgoing->queue : platform::DispatchQueue::main();
    queue->async([waiting = std::move(waiting), cancelled] {
        waiting.forEach([&](const WaitingPair& pair) {
            pair.forget();
            if (pair.failureBlock) {
                pair.failureBlock(cancelled);
            }
        });
    });
}

void ConnectionManager::informSuccess(const Outgoing& owner, const std::shared_ptr<ConnectionResponse>& response) {
    takeWaiting(owner.key, &owner).forEach([&](const WaitingPair& pair) {
        pair.forget();
        if (pair.successBlock) {
            pair.successBlock(response);
        }
    });
}

void ConnectionManager::informFailure(const Outgoing& owner,
                                      const std::shared_ptr<ConnectionErrorResponse>& response) {
    takeWaiting(owner.key, &owner).forEach([&](const WaitingPair& pair) {
        pair.forget();
        if (pair.failureBlock) {
            pair.failureBlock(response);
        }
    });
}

} // namespace veltro
