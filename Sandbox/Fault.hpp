#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

// A fault injected on one route: a failure status, a body that is not JSON
// (in place of the route's answer, or after the route made its change), a
// delay before the normal answer, an answer that trickles, a connection
// closed instead of the answer, or the request held before the route sees
// it. `path` is a request path ("/a/b") or a route template ("/a/{id}");
// `method` is matched without regard to case.
struct Fault {
    std::string method;
    std::string path;
    std::optional<int> status{};       // answer this status instead
    std::optional<std::string> body{}; // body of the failure or malformed answer
    bool malformed = false;          // a 200 whose body is not JSON
    int delayMs = 0;                 // wait this long, then answer
    std::optional<int> times{};      // applies this many times (at least 1); always when absent
    // The connection is closed instead of sending the answer: the route's
    // (its change is made, the client never hears of it) or, with `status`,
    // the fault's (nothing is done).
    bool dropConnection = false;
    // With `malformed`: the route answers and makes its change, and its answer
    // keeps its status with `body` (or one that is not JSON) in place of its own.
    bool afterChange = false;
    // The request is held this long before the route sees it, as a slow
    // gateway or a proxy holds it: its change is made only then (a payment is
    // booked), and its answer follows. With `dropConnection` the connection
    // closes at once instead, and the route still runs when the hold ends.
    // A hold ends early when released (POST /__sandbox/release) and acts
    // over the socket only: a request handed to `handle` in the process is
    // answered at once. A hold applies nothing else of its fault.
    int holdMs = 0;
    // The answer's body goes out kTricklePieceBytes at a time, a piece this
    // many milliseconds after the one before (the first one too), over the
    // socket; the request's entry in `requests` tells how it went.
    int trickleMs = 0;
    static constexpr std::size_t kTricklePieceBytes = 16;

    // "METHOD:PATH=VALUE" of the command line; VALUE must be a non-negative
    // integer. Nothing for a malformed flag value.
    static std::optional<Fault> failureFromFlag(const std::string& flag);   // VALUE = status
    static std::optional<Fault> slowFromFlag(const std::string& flag);      // VALUE = milliseconds
    // "METHOD:PATH".
    static std::optional<Fault> malformedFromFlag(const std::string& flag);
    // {method, path, status, body, malformed, afterChange, delayMs, times, dropConnection, holdMs, trickleMs};
    // nothing when
    // method or path is missing or a field has the wrong type.
    static std::optional<Fault> fromJson(const nlohmann::json& json);

    nlohmann::json toJson() const;
};

} // namespace sandbox
