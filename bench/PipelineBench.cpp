// Each benchmark times two ways of doing the same thing in one run and
// reports both and their ratio (ours / baseline) as counters.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include "Platform/Net/HttpLibrary.hpp"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <thread>

#include "Platform/Dispatch/RunLoop.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "bench/BenchSupport.hpp"
#include "Platform/Net/CurlTransport.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/Connectivity/NetworkActivityIndicator.hpp"
#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"
#include "VeltroCommon/Domain/Cache/CacheNames.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"

namespace {

using benchsupport::Clock;
using benchsupport::nanosSince;
using benchsupport::PairTimer;
using benchsupport::scratchFolder;

// The plain way to read a whole file: open, fstat, one read.
std::string readWholeFile(const std::filesystem::path& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        const ssize_t n = ::read(fd, bytes.data(), bytes.size());
        bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    ::close(fd);
    return bytes;
}

// A disk-cache hit against a plain read of the very file the hit reads. An
// iteration is a round of pairs, each pair a hit and a read, the one first in
// one pair going second in the next, so that neither always finds the caches
// as the other left them; besides the sums, the median of the rounds' ratios
// (`median_ratio`), which a round slowed by the machine's other programs moves
// little. Pinned to a core of its own, its figures repeat from run to run.
void BM_DiskCacheHitVersusPlainRead(benchmark::State& state) {
    state.SetLabel("baseline: a plain read of the same file");
    constexpr int kPairsARound = 64;
    auto folder = scratchFolder("cache");
    platform::TestRunLoop::install();
    veltro::DiskCache cache(folder);
    std::string body(static_cast<std::size_t>(state.range(0)), 'x');
    cache.saveEntity(veltro::CacheNames::financialStatus, "1234567890",
                     std::make_shared<veltro::CacheEntity>(body, nlohmann::json::object(), veltro::ApiType::Mule));
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        file = entry.path();
    }
    if (file.empty() || !cache.loadEntity(veltro::CacheNames::financialStatus, "1234567890")) {
        state.SkipWithError("the cache entry was not written");
        return;
    }

    bool missed = false;
    auto timedHit = [&] {
        const auto start = Clock::now();
        auto hit = cache.loadEntity(veltro::CacheNames::financialStatus, "1234567890");
        benchmark::DoNotOptimize(hit);
        const double spent = nanosSince(start);
        missed = missed || !hit || hit->data.size() != body.size();
        return spent;
    };
    auto timedRead = [&] {
        const auto start = Clock::now();
        auto plain = readWholeFile(file);
        benchmark::DoNotOptimize(plain);
        const double spent = nanosSince(start);
        missed = missed || plain.size() != body.size();
        return spent;
    };
    PairTimer timer;
    benchsupport::RoundRatios rounds;
    benchsupport::runAlternatingRounds(state, kPairsARound, timedHit, timedRead, timer, rounds);
    if (missed) {
        state.SkipWithError("a hit or a read did not give the entry's bytes");
        return;
    }
    timer.report(state, kPairsARound);
    rounds.report(state);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DiskCacheHitVersusPlainRead)->Arg(2 * 1024)->Arg(64 * 1024);

// Why an exchange brought no successful answer; nothing when it did.
std::optional<std::string> failureOf(const platform::HttpResult& result) {
    if (const auto* error = std::get_if<platform::HttpError>(&result)) {
        return "failed (" + std::to_string(error->code) + ": " + error->message + ")";
    }
    const auto& response = std::get<platform::HttpResponse>(result);
    if (response.status != 200) return "was answered " + std::to_string(response.status);
    return std::nullopt;
}

// A request through the connection manager against the same exchange sent
// straight to the fake transport; both answered from the same script. After
// each exchange virtual time moves on, so the work each request leaves on the
// main queue for later (the activity indicator's checks) runs and is counted.
// A request that fails (the manager refuses to send while the machine has no
// network interface) fails the benchmark: it would be timed as a short one.
void BM_ConnectionManagerVersusFakeTransport(benchmark::State& state) {
    state.SetLabel("baseline: the same request straight to the fake transport");
    auto loop = platform::TestRunLoop::install();
    auto fake = std::make_shared<platform::FakeTransport>();
    const std::string url = "https://gateway.test/api/digital/account/1234567890/financialstatus";
    fake->script(url, platform::FakeTransport::Answer::respond(200, R"({"balance":"12.34"})"));
    platform::HttpTransport::setShared(fake);

    PairTimer timer;
    std::optional<std::string> failure;
    for (auto _ : state) {
        bool done = false;
        auto start = Clock::now();
        auto manager = std::make_shared<veltro::ConnectionManager>();
        manager->sendRequest(
            veltro::ConnectionRequest::make(url, veltro::HttpMethod::GET), [&](auto) { done = true; },
            [&](const std::shared_ptr<veltro::ConnectionErrorResponse>& error) {
                done = true;
                failure = "the request through the connection manager failed (error " +
                          std::to_string(static_cast<int>(error->errorConstants)) +
                          "); without a network interface, set VELTRO_ASSUME_ONLINE=1";
            });
        while (!done) loop->runUntilIdle();
        loop->advance(veltro::NetworkActivityIndicator::checkDelaySeconds);
        timer.ours += nanosSince(start);

        done = false;
        start = Clock::now();
        platform::HttpRequest request;
        request.url = url;
        request.timeoutSeconds = 45;
        fake->send(std::move(request), [&](platform::HttpResult result) {
            done = true;
            if (auto why = failureOf(result)) failure = "the request to the fake transport " + *why;
        });
        while (!done) loop->runUntilIdle();
        loop->advance(veltro::NetworkActivityIndicator::checkDelaySeconds);
        timer.baseline += nanosSince(start);
        fake->clearRequests();
        if (failure) break;
    }
    platform::HttpTransport::setShared(nullptr);
    if (failure) {
        state.SkipWithError(failure->c_str());
        return;
    }
    timer.report(state);
    state.counters["left_pending"] = static_cast<double>(loop->pendingCount());
}
BENCHMARK(BM_ConnectionManagerVersusFakeTransport);

size_t keepBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// A GET through the libcurl transport against a bare libcurl GET of the same
// loopback URL (one reused easy handle, so both keep their connection). Either
// exchange failing (or answering anything but the served answer) fails the benchmark.
void BM_CurlTransportVersusBareCurl(benchmark::State& state) {
    state.SetLabel("baseline: the same request through bare libcurl");
    httplib::Server server;
    // Without it the server's two writes (head, body) meet Nagle and delayed ACKs.
    server.set_tcp_nodelay(true);
    const std::string answer = R"({"ok":true})";
    server.Get("/ping", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(answer, "application/json");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/ping";

    auto loop = platform::TestRunLoop::install();
    auto transport = std::make_shared<platform::CurlTransport>();
    CURL* easy = curl_easy_init();
    std::string bareBody;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bareBody);

    PairTimer timer;
    std::optional<std::string> failure;
    for (auto _ : state) {
        bool done = false;
        auto start = Clock::now();
        platform::HttpRequest request;
        request.url = url;
        request.timeoutSeconds = 10;
        transport->send(std::move(request), [&](platform::HttpResult result) {
            done = true;
            if (auto why = failureOf(result)) {
                failure = "the request through the transport " + *why;
            } else if (std::get<platform::HttpResponse>(result).body != answer) {
                failure = "the transport's answer was not the one served";
            }
        });
        if (!loop->runUntil([&] { return done; }, 10.0)) failure = "the transport gave no answer within 10 s";
        timer.ours += nanosSince(start);

        bareBody.clear();
        start = Clock::now();
        CURLcode rc = curl_easy_perform(easy);
        timer.baseline += nanosSince(start);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (rc != CURLE_OK) {
            failure = std::string("the bare exchange failed (") + curl_easy_strerror(rc) + ")";
        } else if (status != 200 || bareBody != answer) {
            failure = "the bare exchange was answered " + std::to_string(status);
        }
        if (failure) break;
    }

    curl_easy_cleanup(easy);
    transport.reset();
    server.stop();
    serving.join();
    if (failure) {
        state.SkipWithError(failure->c_str());
        return;
    }
    timer.report(state);
}
BENCHMARK(BM_CurlTransportVersusBareCurl)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
