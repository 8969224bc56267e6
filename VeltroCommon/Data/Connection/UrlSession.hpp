#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "VeltroCommon/Data/Connection/ApiRequestDelegate.hpp"
#include "VeltroCommon/Data/Connection/HttpMethod.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Kind of session task.
enum class SessionTaskType { Data, Upload, Download };

template <>
struct RawValues<SessionTaskType> {
    static constexpr std::array<std::pair<SessionTaskType, std::string_view>, 3> table{{
        {SessionTaskType::Data, "Data"},
        {SessionTaskType::Upload, "Upload"},
        {SessionTaskType::Download, "Download"},
    }};
};

// What a session is made with: its kind (no response cache and no cookie store
// in any kind), the background identifier, and header fields added to every
// request that does not carry a field of the same name.
struct SessionConfiguration {
    ConfigurationType kind = ConfigurationType::defaultConfiguration;
    std::optional<std::string> identifier;
    platform::HttpHeaders additionalHeaders;
};

// A session over platform::HttpTransport::shared(): runs data tasks, reports
// each one's outcome once on the delegate queue, and follows redirects itself,
// hop by hop, asking the delegate each time (a session without delegate
// follows every redirect it may). Whatever the delegate says, a redirect is not
// followed to a target that is not an http(s) URL, that carries user
// information, or that is of another origin while the request would carry its
// body there: the task then completes with the 3xx answer itself. Credential
// header fields never go on to another origin.
class UrlSession : public std::enable_shared_from_this<UrlSession> {
public:
    // Hops a task follows at most; the next redirect fails the task with
    // tooManyRedirects.
    static constexpr int maximumRedirects = 16;
    // The URL-loading code of a task that redirected too often.
    static constexpr int tooManyRedirects = -1007;

    // The request that ended the task (the last hop's) and its outcome.
    using Completion = std::function<void(const platform::HttpRequest& lastRequest, platform::HttpResult result)>;

    struct TaskInfo {
        std::string taskDescription;
        SessionTaskType type = SessionTaskType::Data;
        // As created, before any redirect (never null).
        std::shared_ptr<const platform::HttpRequest> originalRequest;
    };

    static std::shared_ptr<UrlSession> make(SessionConfiguration configuration,
                                            std::shared_ptr<ApiRequestDelegate> delegate,
                                            std::shared_ptr<platform::DispatchQueue> delegateQueue);

    const SessionConfiguration& configuration() const { return configuration_; }
    const std::shared_ptr<ApiRequestDelegate>& delegate() const { return delegate_; }
    const std::shared_ptr<platform::DispatchQueue>& delegateQueue() const { return delegateQueue_; }

    // Starts a data task at once; `completion` runs once on the delegate queue.
    void dataTask(platform::HttpRequest request, std::string taskDescription, Completion completion);

    // On the delegate queue: cancels the first running task (data, then upload,
    // then download tasks) for which `match` is true, then calls `completion`
    // whether or not one was found. A cancelled task completes with
    // HttpError::cancelled.
    void cancelFirstTask(std::function<bool(const TaskInfo&)> match, std::function<void()> completion);

    std::size_t runningTaskCount() const;

    UrlSession(SessionConfiguration configuration, std::shared_ptr<ApiRequestDelegate> delegate,
               std::shared_ptr<platform::DispatchQueue> delegateQueue);

private:
    struct Task;
    void sendHop(const std::shared_ptr<Task>& task);
    void hopFinished(const std::shared_ptr<Task>& task, platform::HttpResult result);
    void finish(const std::shared_ptr<Task>& task, platform::HttpResult result);
    std::optional<platform::HttpRequest> redirectRequest(const platform::HttpRequest& current,
                                                         const platform::HttpResponse& response) const;

    SessionConfiguration configuration_;
    std::shared_ptr<ApiRequestDelegate> delegate_;
    std::shared_ptr<platform::DispatchQueue> delegateQueue_;
    std::shared_ptr<platform::HttpTransport> transport_;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Task>> tasks_;
};

} // namespace veltro
