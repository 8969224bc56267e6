#include "VeltroCommon/Data/Connection/HttpUtil.hpp"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/Crypto.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"
#include "VeltroCommon/Data/Connectivity/NetworkActivityIndicator.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {
namespace {

constexpr std::string_view kBanner = "\n==========================\n";
constexpr std::string_view kMaskedBody = "[masked: the body carries credentials, payment or personal data]";
// What a banner shows of a body at most; the rest is only counted. A store list
// or a document runs to megabytes, which the log would write out a thousand
// characters an entry on the main queue.
constexpr std::size_t kBannerBodyLimit = 64 * 1024;

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// RFC 9110 token characters.
bool isValidHeaderName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

bool isValidHeaderValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Adds a field; a field already present under the same name (any case) gets
// the value appended after a comma.
void addHeader(platform::HttpHeaders& headers, const std::string& name, const std::string& value) {
    for (auto& field : headers) {
        if (sameName(field.first, name)) {
            field.second += "," + value;
            return;
        }
    }
    headers.emplace_back(name, value);
}

void setHeader(platform::HttpHeaders& headers, const std::string& name, const std::string& value) {
    headers.erase(std::remove_if(headers.begin(), headers.end(),
                                 [&](const auto& field) { return sameName(field.first, name); }),
                  headers.end());
    headers.emplace_back(name, value);
}

// Header fields of an answer as a JSON object; repeated fields are joined with ", ".
nlohmann::json headersObject(const platform::HttpHeaders& headers) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : headers) {
        bool merged = false;
        for (auto& [existing, existingValue] : object.items()) {
            if (sameName(existing, name)) {
                existingValue = existingValue.get<std::string>() + ", " + value;
                merged = true;
                break;
            }
        }
        if (!merged) {
            object[name] = value;
        }
    }
    return object;
}

std::string headerLines(const platform::HttpHeaders& headers, bool skipAcceptCharset) {
    std::string text;
    for (const auto& [name, value] : headers) {
        if (skipAcceptCharset && name == "Accept-Charset") {
            continue;
        }
        std::string shown = SensitiveFields::isSensitiveHeader(name) ? std::string(SensitiveFields::mask) : value;
        text += "(key: \"" + name + "\", value: \"" + shown + "\")\n";
    }
    return text;
}

bool isValidUTF8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// A body as a banner shows it: the text of its first kBannerBodyLimit bytes
// (cut before a character, never inside one) and the count of the bytes left
// out; nothing when that text is not UTF-8.
std::optional<std::string> bannerText(std::string_view body) {
    if (body.size() <= kBannerBodyLimit) {
        return isValidUTF8(body) ? std::optional<std::string>(body) : std::nullopt;
    }
    std::size_t cut = kBannerBodyLimit;
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    const std::string_view shown = body.substr(0, cut);
    if (!isValidUTF8(shown)) {
        return std::nullopt;
    }
    std::string text(shown);
    text.append("\n[").append(std::to_string(body.size() - cut)).append(" more bytes not shown]");
    return text;
}

bool isQAOrDebug() {
    const auto& common = VeltroCommon::shared();
    return common->isQAMode() || common->isDebugMode();
}

// The indicator keeps a count that only the main queue touches. When already
// there the switch is made at once rather than a turn later: the count then
// shows the request as soon as it starts, and the end of the request is never
// told before its start.
void switchIndicator(bool visible) {
    if (platform::DispatchQueue::isMainThread()) {
        NetworkActivityIndicator::sharedIndicator().setVisible(visible);
        return;
    }
    platform::DispatchQueue::main()->async(
        [visible] { NetworkActivityIndicator::sharedIndicator().setVisible(visible); });
}

// Task ids only need to be unique: a random version-4 UUID from a generator
// seeded once per thread by the system, without a system call per request.
// Written in lower-case hex rather than the upper case of getUUID(): the id is
// only compared with itself (cancel), never shown or sent.
std::string makeTaskId() {
    thread_local std::uint64_t state = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    const auto next = [] {
        // splitmix64
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    std::array<unsigned char, 16> bytes{};
    const std::uint64_t high = next();
    const std::uint64_t low = next();
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>(high >> (56 - 8 * i));
        bytes[8 + i] = static_cast<unsigned char>(low >> (56 - 8 * i));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

} // namespace

std::shared_ptr<HttpUtil> HttpUtil::make(std::shared_ptr<ConnectionRequest> request) {
    return std::make_shared<HttpUtil>(Passkey{}, std::move(request));
}

HttpUtil::HttpUtil(Passkey, std::shared_ptr<ConnectionRequest> request)
    : connectionRequest(request ? std::move(request) : ConnectionRequest::make("", HttpMethod::GET)),
      configurationType(connectionRequest->configurationType),
      rawPOSTData(connectionRequest->postData) {}

SessionConfiguration HttpUtil::sessionConfiguration() const {
    SessionConfiguration configuration;
    configuration.kind = configurationType;
    if (configurationType == ConfigurationType::background) {
        configuration.identifier = "NetworkingBackgroundConfiguration";
    }
    return configuration;
}

std::shared_ptr<UrlSession> HttpUtil::session() {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    if (!session_) {
        session_ = UrlSession::make(sessionConfiguration(), std::make_shared<ApiRequestDelegate>(),
                                    platform::DispatchQueue::currentOrMain());
    }
    return session_;
}

void HttpUtil::setSession(std::shared_ptr<UrlSession> session) {
    std::lock_guard<std::mutex> lock(sessionMutex_);
    session_ = std::move(session);
}

std::optional<platform::HttpRequest> HttpUtil::createRequest(ConnectionRequest& request) const {
    auto url = HttpURL::parse(request.requestURL);
    if (!url || !url->isWebURL()) {
        return std::nullopt;
    }
    if (url->userInfo()) {
        // It would travel as Basic credentials and show in the logs.
        showDebugMessage("Request not sent: its URL carries user information");
        return std::nullopt;
    }
    platform::HttpRequest out;
    out.url = request.requestURL;
    out.method = std::string(rawValue(request.httpMethod));
    if (timeoutSeconds) {
        out.timeoutSeconds = *timeoutSeconds;
    }
    if (auto deadline = request.deadlineSeconds ? request.deadlineSeconds : deadlineSeconds) {
        out.deadlineSeconds = *deadline;
    }
    if (auto bound = request.maximumResponseBytes ? request.maximumResponseBytes : maximumAnswerBytes) {
        out.maximumBodyBytes = bound;
    }
    if (request.requestCustomHeaders.is_object()) {
        for (const auto& [name, value] : request.requestCustomHeaders.items()) {
            if (!value.is_string()) {
                showDebugMessage("Header field " + name + " not sent: its value is not text");
                continue;
            }
            const auto& text = value.get_ref<const std::string&>();
            if (!isValidHeaderName(name) || !isValidHeaderValue(text)) {
                // Sending the rest would send a request other than the one
                // that was built (and signed).
                showDebugMessage("Request not sent: a header field holds characters a header cannot carry");
                return std::nullopt;
            }
            addHeader(out.headers, name, text);
        }
    }
    out.body = rawPOSTData;
    if (request.postDictionary.is_object() && !request.postDictionary.empty()) {
        if (auto cleaned = removeBackSpaceString(request.postDictionary)) {
            request.postDictionary = std::move(*cleaned);
        }
        std::optional<std::string> body;
        if (request.requestContentType == ContentType::json) {
            body = prettyJSON(request.postDictionary);
        } else {
            body = formURLEncodedFormat(request.postDictionary);
        }
        if (!body) {
            // Not sent without its body: a payment or a change that reached the
            // server empty would be a request other than the one the caller made,
            // and its failure would be told as the server's answer.
            showDebugMessage("Request not sent: its body parameters cannot be encoded");
            return std::nullopt;
        }
        out.body = std::move(body);
    }
    if (rawPOSTData) {
        // The length of the body that is actually sent: a dictionary body replaces
        // the raw data, and a length kept from that data would cut the body short
        // or leave the server waiting for bytes that never come.
        setHeader(out.headers, "Content-Length", std::to_string(out.body ? out.body->size() : 0));
    }
    return out;
}

std::string HttpUtil::startRequest(SuccessBlock success, FailureBlock failure) {
    auto taskId = makeTaskId();
    auto request = createRequest(*connectionRequest);
    if (!request) {
        if (failure) {
            failure(std::make_shared<ConnectionErrorResponse>(connectionRequest, ErrorConstants::error_UNKNOWN));
        }
        return {};
    }
    if (isQAOrDebug()) {
        checkForMissingAccountAndSubsriber(request->url);
    }
    bool maskBody = false;
    if (VeltroCommon::shared()->isQAMode()) {
        const bool withheld = connectionRequest->withholdsBodyFromLog && request->body;
        maskBody = withheld || (request->body && SensitiveFields::bodyCarriesSensitiveFields(*request->body)) ||
                   SensitiveFields::maskedURL(request->url) != request->url;
        logConnectionRequest(*request, withheld);
    }
    switchIndicator(true);

    auto self = shared_from_this();
    session()->dataTask(std::move(*request), taskId,
                        [self, maskBody, success = std::move(success), failure = std::move(failure)](
                            const platform::HttpRequest& last, platform::HttpResult result) {
                            self->complete(last, std::move(result), maskBody, success, failure);
                        });
    return taskId;
}

void HttpUtil::complete(const platform::HttpRequest& lastRequest, platform::HttpResult result, bool maskBody,
                        const SuccessBlock& success, const FailureBlock& failure) {
    switchIndicator(false);
    if (auto* error = std::get_if<platform::HttpError>(&result)) {
        // Beyond the status table: an answer longer than the request's bound
        // is the server's answer, refused by this side, not a broken exchange,
        // so it is error_EXTERNAL (an answer the program will not use) rather
        // than the error_SYSTEM of the transport's own failures.
        auto category = error->code == platform::HttpError::timedOut ? ErrorConstants::error_NETWORK_TIMEOUT
                        : error->code == platform::HttpError::dataLengthExceedsMaximum ? ErrorConstants::error_EXTERNAL
                                                                                        : ErrorConstants::error_SYSTEM;
        if (failure) {
            failure(std::make_shared<ConnectionErrorResponse>(connectionRequest, category));
        }
        logError(lastRequest, *error);
        return;
    }
    auto& answer = std::get<platform::HttpResponse>(result);
    if (VeltroCommon::shared()->isQAMode()) {
        // The banner's check for secrets reads the whole body (a store list
        // runs to megabytes): away from the queue that takes the answer,
        // the window's, on a copy.
        auto logged = std::make_shared<const platform::HttpResponse>(answer);
        platform::DispatchQueue::global(platform::QualityOfService::utility)->async([logged, maskBody] {
            logConnectionResponse(logged->body, logged.get(), maskBody);
        });
    }
    const auto status = answer.status;
    auto response = std::make_shared<ConnectionResponse>(connectionRequest, status, std::move(answer.body),
                                                         headersObject(answer.headers));
    if (statusCodeType(status) == ResponseStatusCodeType::successful) {
        if (success) {
            success(response);
        }
        return;
    }
    if (failure) {
        failure(std::make_shared<ConnectionErrorResponse>(connectionRequest, errorConstantsForStatus(status),
                                                          response));
    }
}

void HttpUtil::cancel(const std::string& taskId, std::function<void()> completion) {
    session()->cancelFirstTask([taskId](const UrlSession::TaskInfo& task) { return task.taskDescription == taskId; },
                               std::move(completion));
}

void HttpUtil::cancelRequest(SessionTaskType requestType, HttpMethod method, const std::string& url,
                             std::function<void()> completion) {
    std::string methodText(rawValue(method));
    auto parsed = HttpURL::parse(url);
    std::string absolute = parsed ? parsed->absoluteString() : std::string();
    session()->cancelFirstTask(
        [requestType, methodText, absolute, valid = parsed.has_value()](const UrlSession::TaskInfo& task) {
            return valid && task.type == requestType && task.originalRequest->method == methodText &&
                   task.originalRequest->url == absolute;
        },
        std::move(completion));
}

void HttpUtil::authenticate(const std::string& username, const std::string& password) {
    auto credential = username + ":" + password;
    if (!isValidUTF8(credential)) {
        return;
    }
    auto configuration = sessionConfiguration();
    configuration.additionalHeaders = {{"Authorization", "Basic " + platform::base64Encode(credential)}};
    setSession(UrlSession::make(std::move(configuration), nullptr, nullptr));
}

HttpUtil::ResponseStatusCodeType HttpUtil::statusCodeType(long long status) {
    if (status >= 200 && status <= 299) return ResponseStatusCodeType::successful;
    if (status >= 300 && status <= 399) return ResponseStatusCodeType::redirection;
    if (status >= 400 && status <= 499) return ResponseStatusCodeType::clientError;
    if (status >= 500 && status <= 599) return ResponseStatusCodeType::serverError;
    return ResponseStatusCodeType::unknown;
}

ErrorConstants HttpUtil::errorConstantsForStatus(long long status) {
    if (status >= 500 && status <= 599) return ErrorConstants::error_SYSTEM;
    switch (status) {
        case 401: return ErrorConstants::error_AUTH_FAIL;
        case 404: return ErrorConstants::error_SYSTEM;
        case 403: return ErrorConstants::error_FORBIDDEN;
        case 400: return ErrorConstants::error_INTERNAL;
        default: return ErrorConstants::error_EXTERNAL;
    }
}

void HttpUtil::logConnectionRequest(const platform::HttpRequest& request, bool withholdBody) {
    if (!VeltroCommon::shared()->isQAMode()) {
        return;
    }
    std::string url = request.url.empty() ? std::string("none") : SensitiveFields::maskedURL(request.url);
    // A request without fields shows "none": the platform's request cannot
    // tell no field table from an empty one, and one with no fields set
    // reports none at all.
    std::string headers = request.headers.empty() ? std::string("none\n") : headerLines(request.headers, false);
    std::string body = "none";
    if (request.body && withholdBody) {
        body = std::string(kMaskedBody);
    } else if (request.body) {
        if (auto text = bannerText(*request.body)) {
            body = SensitiveFields::bodyCarriesSensitiveFields(*request.body) ? std::string(kMaskedBody)
                                                                              : std::move(*text);
        }
    }
    std::string banner;
    banner.append(kBanner).append("HTTP Request:\nURL: ").append(url).append("\n");
    banner.append("Method: ").append(request.method).append("\n");
    banner.append("Headers: ").append("\n").append(headers);
    banner.append("Body: ").append(body).append(kBanner);
    showDebugMessage(banner);
}

void HttpUtil::logConnectionResponse(std::optional<std::string_view> data, const platform::HttpResponse* response,
                                     bool maskBody) {
    if (!VeltroCommon::shared()->isQAMode()) {
        return;
    }
    long long status = response ? response->status : 0;
    bool successful = !response || statusCodeType(status) == ResponseStatusCodeType::successful;
    std::string url = response && !response->url.empty() ? SensitiveFields::maskedURL(response->url) : "none";
    std::string headers = response ? headerLines(response->headers, true) : std::string();
    std::string body;
    if (data && !data->empty()) {
        if (auto text = bannerText(*data)) {
            body = maskBody || SensitiveFields::bodyCarriesSensitiveFields(*data) ? std::string(kMaskedBody)
                                                                                   : std::move(*text);
        }
    }
    std::string banner;
    banner.append(kBanner).append(successful ? "HTTP Success" : "HTTP Failure");
    banner.append("\nURL: ").append(url).append("\n");
    banner.append("StatusCode: ").append(std::to_string(status)).append("\n");
    banner.append("Headers: ").append("\n").append(headers);
    banner.append("Body: ").append(body).append(kBanner);
    showDebugMessage(banner);
}

void HttpUtil::logError(const std::optional<platform::HttpRequest>& request,
                        const std::optional<platform::HttpError>& error) {
    if (!error) {
        return;
    }
    bool hasURL = request && !request->url.empty();
    std::string url = hasURL ? SensitiveFields::maskedURL(request->url) : std::string("none");
    if (error->code == platform::HttpError::cancelled) {
        if (hasURL) {
            showDebugMessage("Cancelled request: " + url);
        }
        return;
    }
    showDebugMessage("Request: " + url + "\n Error Code: " + std::to_string(error->code) +
                     "\n Error message: " + error->message + "\n");
}

void HttpUtil::checkForMissingAccountAndSubsriber(const std::optional<std::string>& urlString) {
    if (!urlString || (urlString->find("accounts//") == std::string::npos &&
                       urlString->find("subscriptions//") == std::string::npos)) {
        return;
    }
    showDebugMessage("------ URL is missing accountID or suscriberID. ------");
    // Every frame of the stack, however deep: the buffer grows until the
    // stack fits in it with room to spare.
    std::vector<void*> frames(64);
    int count = 0;
    while (true) {
        count = backtrace(frames.data(), static_cast<int>(frames.size()));
        if (count < static_cast<int>(frames.size())) {
            break;
        }
        frames.resize(frames.size() * 2);
    }
    char** symbols = backtrace_symbols(frames.data(), count);
    if (symbols == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        showDebugMessage(symbols[i]);
    }
    std::free(symbols);
}

} // namespace veltro
