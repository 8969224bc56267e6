#include "Platform/Net/CurlTransport.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Redirect chains longer than this end in an error instead of looping.
constexpr long kMaxRedirects = 20;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isTokenChar(unsigned char c) {
    return std::isalnum(c) != 0 || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool isToken(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c != 0 && isTokenChar(c); });
}

bool isSafeFieldValue(const std::string& text) {
    return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// A method or a field that would let the request's text change the message
// framing (line breaks, separators in names) is refused before anything is sent.
std::optional<HttpError> validate(const HttpRequest& request) {
    if (!isToken(request.method)) {
        return HttpError{HttpError::unknown, "invalid HTTP method"};
    }
    for (const auto& [name, value] : request.headers) {
        if (!isToken(name)) {
            return HttpError{HttpError::unknown, "invalid header field name"};
        }
        if (!isSafeFieldValue(value)) {
            return HttpError{HttpError::unknown, "invalid value in header field " + name};
        }
    }
    return std::nullopt;
}

std::string trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

HttpError errorFor(CURLcode code, const char* detail) {
    std::string message = (detail != nullptr && detail[0] != '\0') ? detail : curl_easy_strerror(code);
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return {HttpError::timedOut, message};
    case CURLE_COULDNT_RESOLVE_HOST:
        return {HttpError::cannotFindHost, message};
    case CURLE_COULDNT_CONNECT:
        return {HttpError::cannotConnectToHost, message};
    case CURLE_URL_MALFORMAT:
        return {HttpError::badURL, message};
    case CURLE_UNSUPPORTED_PROTOCOL:
        return {HttpError::unsupportedURL, message};
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return {HttpError::networkConnectionLost, message};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return {HttpError::serverCertificateUntrusted, message};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
        return {HttpError::secureConnectionFailed, message};
    default:
        return {HttpError::unknown, message};
    }
}

HttpError cancelledError() {
    return {HttpError::cancelled, "cancelled"};
}

void post(const std::shared_ptr<DispatchQueue>& queue, HttpCompletion completion, HttpResult result) {
    auto target = queue ? queue : DispatchQueue::main();
    target->async([completion = std::move(completion), result = std::move(result)]() mutable {
        completion(std::move(result));
    });
}

struct Task {
    HttpTaskId id = 0;
    HttpRequest request;
    HttpCompletion completion;
    std::shared_ptr<DispatchQueue> queue;

    CURL* easy = nullptr;
    CURLU* url = nullptr;
    curl_slist* fields = nullptr;
    HttpHeaders responseHeaders;
    std::string responseBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Task() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (url != nullptr) curl_url_cleanup(url);
        if (fields != nullptr) curl_slist_free_all(fields);
    }
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* task = static_cast<Task*>(user);
    task->responseBody.append(data, size * count);
    return size * count;
}

// Collects the fields of the last response: every status line (an interim 1xx,
// or each hop of a followed redirect) starts the list afresh.
size_t onHeaderLine(char* data, size_t size, size_t count, void* user) {
    auto* task = static_cast<Task*>(user);
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        task->responseHeaders.clear();
    } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        if (!task->responseHeaders.empty()) {
            auto folded = trim(line);
            if (!folded.empty()) {
                auto& value = task->responseHeaders.back().second;
                value += value.empty() ? folded : " " + folded;
            }
        }
    } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        task->responseHeaders.emplace_back(std::string(line.substr(0, colon)),
                                           trim(line.substr(colon + 1)));
    }
    return size * count;
}

curl_slist* appendField(curl_slist* list, const std::string& line, bool& ok) {
    curl_slist* next = curl_slist_append(list, line.c_str());
    if (next == nullptr) ok = false;
    return next != nullptr ? next : list;
}

// The URL must be absolute and well formed: libcurl's own parsing would guess
// "http://" for a text without a scheme and accept blanks.
std::optional<HttpError> parseUrl(Task& task) {
    task.url = curl_url();
    if (task.url == nullptr) {
        return HttpError{HttpError::unknown, "out of memory"};
    }
    const CURLUcode code = curl_url_set(task.url, CURLUPART_URL, task.request.url.c_str(), 0);
    switch (code) {
    case CURLUE_OK:
        return std::nullopt;
    case CURLUE_UNSUPPORTED_SCHEME:
        return HttpError{HttpError::unsupportedURL, curl_url_strerror(code)};
    default:
        return HttpError{HttpError::badURL, curl_url_strerror(code)};
    }
}

// Configures the easy handle for `task`; false when libcurl refused an option.
bool configure(Task& task) {
    const HttpRequest& request = task.request;
    CURL* easy = task.easy;
    bool ok = true;
    const auto set = [&](CURLoption option, auto value) {
        if (curl_easy_setopt(easy, option, value) != CURLE_OK) ok = false;
    };

    set(CURLOPT_PRIVATE, static_cast<void*>(&task));
    set(CURLOPT_ERRORBUFFER, task.errorBuffer);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CURLU, task.url);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&task));
    set(CURLOPT_HEADERFUNCTION, &onHeaderLine);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&task));

    if (request.followRedirects) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
    }

    if (std::isfinite(request.timeoutSeconds) && request.timeoutSeconds > 0) {
        const double ms = std::ceil(request.timeoutSeconds * 1000.0);
        set(CURLOPT_TIMEOUT_MS, ms >= static_cast<double>(LONG_MAX) ? LONG_MAX : static_cast<long>(ms));
    }

    if (request.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (request.body || request.method == "POST") {
        static const char empty[] = "";
        const std::string* body = request.body ? &*request.body : nullptr;
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body ? body->size() : 0));
        set(CURLOPT_POSTFIELDS, body ? body->data() : empty);
        if (request.method != "POST") {
            set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
    } else if (request.method != "GET") {
        set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    // The request's own fields, then removal of what libcurl would add on its own.
    for (const auto& [name, value] : request.headers) {
        task.fields = appendField(task.fields, value.empty() ? name + ";" : name + ": " + value, ok);
    }
    for (const char* name : {"Expect", "Accept", "Content-Type"}) {
        if (!headerValue(request.headers, name)) {
            task.fields = appendField(task.fields, std::string(name) + ":", ok);
        }
    }
    set(CURLOPT_HTTPHEADER, task.fields);
    return ok;
}

HttpResult resultOf(Task& task, CURLcode code) {
    if (code != CURLE_OK) {
        return errorFor(code, task.errorBuffer);
    }
    long status = 0;
    curl_easy_getinfo(task.easy, CURLINFO_RESPONSE_CODE, &status);
    char* effectiveUrl = nullptr;
    curl_easy_getinfo(task.easy, CURLINFO_EFFECTIVE_URL, &effectiveUrl);

    long redirects = 0;
    curl_easy_getinfo(task.easy, CURLINFO_REDIRECT_COUNT, &redirects);

    HttpResponse response;
    response.status = static_cast<int>(status);
    response.headers = std::move(task.responseHeaders);
    response.body = std::move(task.responseBody);
    // The request's URL as written unless a redirect moved the exchange.
    response.url = (redirects > 0 && effectiveUrl != nullptr) ? std::string(effectiveUrl) : task.request.url;
    return response;
}

} // namespace

struct CurlTransport::Impl {
    CURLM* multi = nullptr;
    std::thread thread;

    std::mutex mutex;
    std::vector<std::unique_ptr<Task>> incoming;
    std::vector<HttpTaskId> cancellations;
    HttpTaskId nextId = 1;
    bool stopping = false;

    // Network thread only.
    std::unordered_map<HttpTaskId, std::unique_ptr<Task>> running;

    ~Impl() {
        if (multi != nullptr) curl_multi_cleanup(multi);
    }

    void wake() {
        if (multi != nullptr) curl_multi_wakeup(multi);
    }

    // The task's handles are released here, on the network thread.
    static void complete(std::unique_ptr<Task> task, HttpResult result) {
        post(task->queue, std::move(task->completion), std::move(result));
    }

    void start(std::unique_ptr<Task> task) {
        if (auto refusal = parseUrl(*task)) {
            complete(std::move(task), std::move(*refusal));
            return;
        }
        task->easy = curl_easy_init();
        if (task->easy == nullptr || !configure(*task)) {
            complete(std::move(task), HttpError{HttpError::unknown, "could not set up the request"});
            return;
        }
        if (curl_multi_add_handle(multi, task->easy) != CURLM_OK) {
            complete(std::move(task), HttpError{HttpError::unknown, "could not start the request"});
            return;
        }
        const auto id = task->id;
        running.emplace(id, std::move(task));
    }

    void finish(HttpTaskId id, std::optional<CURLcode> code) {
        auto found = running.find(id);
        if (found == running.end()) return;
        std::unique_ptr<Task> task = std::move(found->second);
        running.erase(found);
        curl_multi_remove_handle(multi, task->easy);
        HttpResult result = code ? resultOf(*task, *code) : HttpResult(cancelledError());
        complete(std::move(task), std::move(result));
    }

    void run() {
        std::vector<std::unique_ptr<Task>> arrived;
        std::vector<HttpTaskId> cancelled;
        for (;;) {
            bool stop = false;
            {
                std::lock_guard lock(mutex);
                arrived.swap(incoming);
                cancelled.swap(cancellations);
                stop = stopping;
            }
            for (auto& task : arrived) {
                if (stop) {
                    complete(std::move(task), cancelledError());
                } else {
                    start(std::move(task));
                }
            }
            arrived.clear();
            for (HttpTaskId id : cancelled) {
                finish(id, std::nullopt);
            }
            cancelled.clear();
            if (stop) break;

            int active = 0;
            curl_multi_perform(multi, &active);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                void* owner = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
                const CURLcode code = message->data.result;
                if (owner != nullptr) {
                    finish(static_cast<Task*>(owner)->id, code);
                }
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        while (!running.empty()) {
            finish(running.begin()->first, std::nullopt);
        }
    }
};

CurlTransport::CurlTransport() : impl_(std::make_shared<Impl>()) {
    initCurlOnce();
    impl_->multi = curl_multi_init();
    if (impl_->multi != nullptr) {
        // The thread shares the state, so a transport released from its own
        // thread (a completion holding the last reference) can let it finish.
        impl_->thread = std::thread([impl = impl_] { impl->run(); });
    }
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake();
    if (!impl_->thread.joinable()) return;
    if (impl_->thread.get_id() == std::this_thread::get_id()) {
        impl_->thread.detach();
    } else {
        impl_->thread.join();
    }
}

HttpTaskId CurlTransport::send(HttpRequest request, HttpCompletion completion,
                               std::shared_ptr<DispatchQueue> queue) {
    auto task = std::make_unique<Task>();
    task->queue = queue ? std::move(queue) : DispatchQueue::currentOrMain();
    task->completion = std::move(completion);

    std::optional<HttpError> refusal = validate(request);
    if (!refusal && impl_->multi == nullptr) {
        refusal = HttpError{HttpError::unknown, "the network layer could not be started"};
    }
    task->request = std::move(request);

    HttpTaskId id = 0;
    {
        std::lock_guard lock(impl_->mutex);
        id = task->id = impl_->nextId++;
        if (!refusal) {
            impl_->incoming.push_back(std::move(task));
        }
    }
    if (refusal) {
        post(task->queue, std::move(task->completion), std::move(*refusal));
    } else {
        impl_->wake();
    }
    return id;
}

void CurlTransport::cancel(HttpTaskId task) {
    {
        std::lock_guard lock(impl_->mutex);
        if (task == 0 || task >= impl_->nextId || impl_->stopping) return;
        impl_->cancellations.push_back(task);
    }
    impl_->wake();
}

} // namespace platform
