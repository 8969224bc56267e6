/*
 * Answers requests from a script instead of a network. send() records the request and picks its
 * answer in one locked step, then deliver() posts the result to the task's queue or parks the task
 * in held_. Parked tasks leave through takeHeld() or a swap of the whole list, and go back to
 * deliver() unless they are cancelled or dropped. One mutex guards script, records and held tasks:
 * answerFor() and takeHeld() expect it locked, while deliver() may lock it itself and must be
 * called without it.
 */
#include "Platform/Net/FakeTransport.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"

#include <algorithm>
#include <tuple>

namespace platform {

namespace {

// The lambda is mutable so that the result can be moved into the completion instead of copied. An
// empty completion is allowed: the block still runs on the queue but calls nothing.
void postAnswer(const std::shared_ptr<DispatchQueue>& queue, HttpCompletion completion, HttpResult result) {
    auto target = queue ? queue : DispatchQueue::main();
    target->async([completion = std::move(completion), result = std::move(result)]() mutable {
        if (completion) completion(std::move(result));
    });
}

} // namespace

// ---- Answer

FakeTransport::Answer FakeTransport::Answer::respond(int status, std::string body, HttpHeaders headers) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    response.headers = std::move(headers);
    return respond(std::move(response));
}

FakeTransport::Answer FakeTransport::Answer::respond(HttpResponse response) {
    Answer answer;
    answer.kind = Kind::response;
    answer.response = std::move(response);
    return answer;
}

FakeTransport::Answer FakeTransport::Answer::timeout() {
    return failure(HttpError::timedOut, "The request timed out.");
}

FakeTransport::Answer FakeTransport::Answer::failure(int code, std::string message) {
    Answer answer;
    answer.kind = Kind::error;
    answer.error = HttpError{code, std::move(message)};
    return answer;
}

FakeTransport::Answer FakeTransport::Answer::hold() {
    return hold(respond(200));
}

// The release answer sits behind a pointer because an Answer cannot contain itself by value. It
// may be a hold too: hold(hold(respond(200))) needs two release() calls, the first of which only
// parks the task again.
FakeTransport::Answer FakeTransport::Answer::hold(Answer onRelease) {
    Answer answer;
    answer.kind = Kind::hold;
    answer.onRelease = std::make_shared<Answer>(std::move(onRelease));
    return answer;
}

// ---- Sending

HttpTaskId FakeTransport::send(HttpRequest request, HttpCompletion completion,
                               std::shared_ptr<DispatchQueue> queue) {
    Held task;
    // The queue is settled here, on the sender's thread, because a held task may be released from
    // another thread with a different current queue.
    task.queue = queue ? std::move(queue) : DispatchQueue::currentOrMain();
    task.completion = std::move(completion);
    task.request = request;
    Answer answer;
    {
        // Id, record and answer share one lock, so with concurrent senders the ids, the order of
        // sent_ and the order in which scripted answers are used up all agree.
        std::lock_guard lock(mutex_);
        task.task = nextId_++;
        sent_.push_back(SentRequest{task.task, std::move(request)});
        answer = answerFor(task.request);
    }
    const HttpTaskId id = task.task;
    deliver(std::move(task), std::move(answer));
    return id;
}

void FakeTransport::cancel(HttpTaskId task) {
    std::optional<Held> held;
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(task);
        // Finding and removing the task is one step under the lock, so when cancel() and release()
        // race, just one of them gets the completion.
        held = takeHeld(task);
    }
    if (held) {
        postAnswer(held->queue, std::move(held->completion), HttpError{HttpError::cancelled, "cancelled"});
    }
}

void FakeTransport::deliver(Held held, Answer answer) {
    switch (answer.kind) {
    case Answer::Kind::hold: {
        // A hold answer filled in by hand may have no release answer; it then counts as an empty
        // 200.
        held.onRelease = answer.onRelease ? *answer.onRelease : Answer::respond(200);
        std::lock_guard lock(mutex_);
        // A task held again goes to the back, so held_ is ordered by when tasks were parked, which
        // can differ from the order of sending.
        held_.push_back(std::move(held));
        return;
    }
    case Answer::Kind::error:
        postAnswer(held.queue, std::move(held.completion), answer.error);
        return;
    case Answer::Kind::response: {
        const auto& bound = held.request.maximumBodyBytes;
        // A body exactly as long as the bound passes: with a bound of 10, 10 bytes are delivered
        // and 11 fail. Held tasks are checked here too, once they are released or completed.
        if (bound && answer.response.body.size() > *bound) {
            postAnswer(held.queue, std::move(held.completion),
                 HttpError{HttpError::dataLengthExceedsMaximum,
                           "the answer is longer than " + std::to_string(*bound) + " bytes"});
            return;
        }
        HttpResponse response = answer.response;
        if (response.url.empty()) response.url = held.request.url;
        postAnswer(held.queue, std::move(held.completion), std::move(response));
        return;
    }
    }
}

// ---- Script

FakeTransport::Answer FakeTransport::answerFor(const HttpRequest& request) {
    Route* best = nullptr;
    // Tuples compare from left to right, so length outweighs method. For a GET of "/a/b", the
    // prefix "/a/b" for any method ranks (false, 4, false) and beats the prefix "/a/" for GET,
    // (false, 3, true).
    const auto rank = [&](const Route& route) {
        // exact > prefix; longer prefix > shorter; method-specific > any method.
        return std::make_tuple(!route.prefix, route.url.size(), !route.method.empty());
    };
    for (auto& route : routes_) {
        if (!route.method.empty() && route.method != request.method) continue;
        const bool matches = route.prefix ? request.url.rfind(route.url, 0) == 0 : request.url == route.url;
        if (!matches) continue;
        // With >= a later route of equal rank replaces an earlier one, so a test can override a
        // route by scripting it again.
        if (best == nullptr || rank(route) >= rank(*best)) best = &route;
    }
    // If the best route was given an empty answer list, the request goes on to the defaults, not
    // to the next best route.
    if (best != nullptr && !best->answers.empty()) {
        Answer answer = best->answers.front();
        // The last answer is never popped: a route with 500 then 200 answers 500, 200, 200 and so
        // on.
        if (best->answers.size() > 1) best->answers.pop_front();
        return answer;
    }
    if (!defaults_.empty()) {
        Answer answer = std::move(defaults_.front());
        defaults_.pop_front();
        return answer;
    }
    return Answer::respond(404);
}

void FakeTransport::addRoute(std::string url, bool prefix, std::vector<Answer> answers, std::string method) {
    std::lock_guard lock(mutex_);
    routes_.push_back(Route{std::move(url), prefix, std::move(method),
                            std::deque<Answer>(answers.begin(), answers.end())});
}

void FakeTransport::script(std::string url, Answer answer, std::string method) {
    addRoute(std::move(url), false, {std::move(answer)}, std::move(method));
}

void FakeTransport::script(std::string url, std::vector<Answer> answers, std::string method) {
    addRoute(std::move(url), false, std::move(answers), std::move(method));
}

void FakeTransport::scriptPrefix(std::string urlPrefix, Answer answer, std::string method) {
    addRoute(std::move(urlPrefix), true, {std::move(answer)}, std::move(method));
}

void FakeTransport::scriptPrefix(std::string urlPrefix, std::vector<Answer> answers, std::string method) {
    addRoute(std::move(urlPrefix), true, std::move(answers), std::move(method));
}

void FakeTransport::enqueue(Answer answer) {
    std::lock_guard lock(mutex_);
    defaults_.push_back(std::move(answer));
}

// Tasks already held are unaffected, since each carries its own release answer.
void FakeTransport::clearScript() {
    std::lock_guard lock(mutex_);
    routes_.clear();
    defaults_.clear();
}

// ---- Records

std::vector<FakeTransport::SentRequest> FakeTransport::sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

std::vector<HttpRequest> FakeTransport::requests() const {
    std::lock_guard lock(mutex_);
    std::vector<HttpRequest> out;
    out.reserve(sent_.size());
    for (const auto& entry : sent_) out.push_back(entry.request);
    return out;
}

std::size_t FakeTransport::requestCount() const {
    std::lock_guard lock(mutex_);
    return sent_.size();
}

std::optional<HttpRequest> FakeTransport::lastRequest() const {
    std::lock_guard lock(mutex_);
    if (sent_.empty()) return std::nullopt;
    return sent_.back().request;
}

// Ids keep counting and held tasks stay held, but the indexes for releaseRequestAt() start again
// at 0, so earlier tasks can then be released only by id or by releaseAll().
void FakeTransport::clearRequests() {
    std::lock_guard lock(mutex_);
    sent_.clear();
}

std::vector<HttpTaskId> FakeTransport::cancelledTasks() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

// ---- Held tasks

std::vector<HttpTaskId> FakeTransport::heldTasks() const {
    std::lock_guard lock(mutex_);
    std::vector<HttpTaskId> out;
    for (const auto& held : held_) out.push_back(held.task);
    return out;
}

bool FakeTransport::isHeld(HttpTaskId task) const {
    std::lock_guard lock(mutex_);
    return std::any_of(held_.begin(), held_.end(), [&](const Held& held) { return held.task == task; });
}

std::optional<FakeTransport::Held> FakeTransport::takeHeld(HttpTaskId task) {
    auto found = std::find_if(held_.begin(), held_.end(), [&](const Held& held) { return held.task == task; });
    if (found == held_.end()) return std::nullopt;
    Held held = std::move(*found);
    held_.erase(found);
    return held;
}

bool FakeTransport::release(HttpTaskId task) {
    std::optional<Held> held;
    {
        std::lock_guard lock(mutex_);
        held = takeHeld(task);
    }
    if (!held) return false;
    // Copied out first, because the next line moves the whole held task, release answer included.
    Answer answer = held->onRelease;
    deliver(std::move(*held), std::move(answer));
    return true;
}

// The index counts all recorded requests, not just held ones: if only the third is still held,
// index 2 releases it and index 0 returns false.
bool FakeTransport::releaseRequestAt(std::size_t requestIndex) {
    HttpTaskId task = 0;
    {
        std::lock_guard lock(mutex_);
        if (requestIndex >= sent_.size()) return false;
        task = sent_[requestIndex].task;
    }
    return release(task);
}

bool FakeTransport::complete(HttpTaskId task, Answer answer) {
    std::optional<Held> held;
    {
        std::lock_guard lock(mutex_);
        held = takeHeld(task);
    }
    if (!held) return false;
    deliver(std::move(*held), std::move(answer));
    return true;
}

bool FakeTransport::fail(HttpTaskId task, HttpError error) {
    return complete(task, Answer::failure(error.code, std::move(error.message)));
}

std::size_t FakeTransport::releaseAll() {
    std::vector<Held> all;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets deliver() take the lock for each task. A task whose release
        // answer is another hold lands in the new held_, so it is counted but not released twice
        // in this call.
        all.swap(held_);
    }
    const std::size_t count = all.size();
    for (auto& held : all) {
        Answer answer = held.onRelease;
        deliver(std::move(held), std::move(answer));
    }
    return count;
}

std::size_t FakeTransport::dropAll() {
    std::vector<Held> all;
    {
        std::lock_guard lock(mutex_);
        // The completions are destroyed with the local list, after the lock is gone, so a
        // destructor that calls back into this transport does not deadlock.
        all.swap(held_);
    }
    return all.size();
}

} // namespace platform
