#include "VeltroCommon/Data/Connection/UrlSession.hpp"

#include <algorithm>
#include <utility>

#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"

namespace veltro {

struct UrlSession::Task {
    TaskInfo info;
    Completion completion;
    // The session while the task runs (it leaves the session's list at its end).
    std::shared_ptr<UrlSession> session;

    std::mutex mutex;
    // The request of the hop in progress; shared with info.originalRequest
    // until a redirect replaces it.
    std::shared_ptr<const platform::HttpRequest> current;
    int hops = 0;
    std::optional<platform::HttpTaskId> transportTask;
    bool cancelled = false;
    bool finished = false;
};

namespace {

platform::SessionKind sessionKindOf(ConfigurationType kind) {
    switch (kind) {
        case ConfigurationType::defaultConfiguration: return platform::SessionKind::defaultSession;
        case ConfigurationType::ephemeral: return platform::SessionKind::ephemeral;
        case ConfigurationType::background: return platform::SessionKind::background;
    }
    return platform::SessionKind::defaultSession;
}

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void removeHeaders(platform::HttpHeaders& headers, const std::function<bool(const std::string&)>& drop) {
    headers.erase(std::remove_if(headers.begin(), headers.end(), [&](const auto& field) { return drop(field.first); }),
                  headers.end());
}

bool isRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

platform::HttpError cancelledError() {
    return platform::HttpError{platform::HttpError::cancelled, "cancelled"};
}

} // namespace

std::shared_ptr<UrlSession> UrlSession::make(SessionConfiguration configuration,
                                             std::shared_ptr<ApiRequestDelegate> delegate,
                                             std::shared_ptr<platform::DispatchQueue> delegateQueue) {
    return std::make_shared<UrlSession>(std::move(configuration), std::move(delegate), std::move(delegateQueue));
}

UrlSession::UrlSession(SessionConfiguration configuration, std::shared_ptr<ApiRequestDelegate> delegate,
                       std::shared_ptr<platform::DispatchQueue> delegateQueue)
    : configuration_(std::move(configuration)),
      delegate_(std::move(delegate)),
      delegateQueue_(delegateQueue ? std::move(delegateQueue) : platform::DispatchQueue::currentOrMain()),
      transport_(platform::HttpTransport::shared()) {}

void UrlSession::dataTask(platform::HttpRequest request, std::string taskDescription, Completion completion) {
    for (const auto& field : configuration_.additionalHeaders) {
        if (!platform::headerValue(request.headers, field.first)) {
            request.headers.push_back(field);
        }
    }
    request.sessionKind = sessionKindOf(configuration_.kind);

    auto task = std::make_shared<Task>();
    task->info.taskDescription = std::move(taskDescription);
    task->info.type = SessionTaskType::Data;
    task->info.originalRequest = std::make_shared<const platform::HttpRequest>(std::move(request));
    task->current = task->info.originalRequest;
    task->completion = std::move(completion);
    task->session = shared_from_this();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(task);
    }
    sendHop(task);
}

void UrlSession::sendHop(const std::shared_ptr<Task>& task) {
    std::shared_ptr<const platform::HttpRequest> request;
    {
        std::lock_guard<std::mutex> lock(task->mutex);
        if (task->cancelled) {
            delegateQueue_->async([task] { task->session->finish(task, cancelledError()); });
            return;
        }
        request = task->current;
    }
    // The transport takes its own copy; the session keeps the hop's request for
    // a redirect and for the completion.
    auto id = transport_->send(
        *request, [task](platform::HttpResult result) { task->session->hopFinished(task, std::move(result)); },
        delegateQueue_);
    bool cancelNow = false;
    {
        std::lock_guard<std::mutex> lock(task->mutex);
        if (!task->finished) {
            task->transportTask = id;
            cancelNow = task->cancelled;
        }
    }
    if (cancelNow) {
        transport_->cancel(id);
    }
}

std::optional<platform::HttpRequest> UrlSession::redirectRequest(const platform::HttpRequest& current,
                                                                 const platform::HttpResponse& response) const {
    if (!isRedirectStatus(response.status)) {
        return std::nullopt;
    }
    auto location = platform::headerValue(response.headers, "Location");
    if (!location) {
        return std::nullopt;
    }
    auto base = HttpURL::parse(current.url);
    if (!base) {
        return std::nullopt;
    }
    auto target = base->resolving(*location);
    if (!target || !target->isWebURL() || target->userInfo()) {
        return std::nullopt;  // only http and https targets, and never credentials in the URL
    }
    platform::HttpRequest next = current;
    next.url = target->absoluteString();
    bool toGet = (response.status == 303 && next.method != "HEAD") ||
                 ((response.status == 301 || response.status == 302) && next.method == "POST");
    if (toGet) {
        next.method = "GET";
        next.body.reset();
        removeHeaders(next.headers, [](const std::string& name) { return sameName(name, "Content-Length"); });
    }
    if (base->origin() != target->origin()) {
        if (next.body) {
            // A body (a sign-in's password, a payment) goes only where it was sent.
            return std::nullopt;
        }
        // Credentials stay with the origin they were meant for.
        removeHeaders(next.headers, [](const std::string& name) { return SensitiveFields::isSensitiveHeader(name); });
    }
    if (!delegate_) {
        return next;
    }
    return delegate_->willPerformHTTPRedirection(response, std::move(next));
}

void UrlSession::hopFinished(const std::shared_ptr<Task>& task, platform::HttpResult result) {
    {
        std::lock_guard<std::mutex> lock(task->mutex);
        task->transportTask.reset();
    }
    if (auto* response = std::get_if<platform::HttpResponse>(&result)) {
        std::shared_ptr<const platform::HttpRequest> current;
        {
            std::lock_guard<std::mutex> lock(task->mutex);
            current = task->current;
        }
        if (response->url.empty()) {
            response->url = current->url;
        }
        if (auto next = redirectRequest(*current, *response)) {
            std::optional<platform::HttpError> stop;
            {
                std::lock_guard<std::mutex> lock(task->mutex);
                if (task->cancelled) {
                    stop = cancelledError();
                } else if (task->hops >= maximumRedirects) {
                    stop = platform::HttpError{tooManyRedirects, "too many HTTP redirects"};
                } else {
                    ++task->hops;
                    task->current = std::make_shared<const platform::HttpRequest>(std::move(*next));
                }
            }
            if (stop) {
                finish(task, *stop);
            } else {
                sendHop(task);
            }
            return;
        }
    }
    finish(task, std::move(result));
}

void UrlSession::finish(const std::shared_ptr<Task>& task, platform::HttpResult result) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.erase(std::remove(tasks_.begin(), tasks_.end(), task), tasks_.end());
    }
    Completion completion;
    std::shared_ptr<const platform::HttpRequest> last;
    {
        std::lock_guard<std::mutex> lock(task->mutex);
        if (task->finished) {
            return;
        }
        task->finished = true;
        completion = std::move(task->completion);
        last = task->current;
    }
    if (completion) {
        completion(*last, std::move(result));
    }
}

void UrlSession::cancelFirstTask(std::function<bool(const TaskInfo&)> match, std::function<void()> completion) {
    auto self = shared_from_this();
    delegateQueue_->async([self, match = std::move(match), completion = std::move(completion)] {
        std::vector<std::shared_ptr<Task>> snapshot;
        {
            std::lock_guard<std::mutex> lock(self->mutex_);
            snapshot = self->tasks_;
        }
        // Only data tasks exist here; upload and download lists are empty.
        for (const auto& task : snapshot) {
            if (!match || !match(task->info)) {
                continue;
            }
            std::optional<platform::HttpTaskId> id;
            {
                std::lock_guard<std::mutex> lock(task->mutex);
                if (task->finished) {
                    continue;
                }
                task->cancelled = true;
                id = task->transportTask;
            }
            if (id) {
                self->transport_->cancel(*id);
            }
            break;
        }
        if (completion) {
            completion();
        }
    });
}

std::size_t UrlSession::runningTaskCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

} // namespace veltro
