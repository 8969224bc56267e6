#include "Platform/Net/CurlTransport.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "tests/support/LoopbackServer.hpp"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

using namespace platform;
using testsupport::LoopbackServer;

namespace curl_transport_tests {

struct Outcome {
    std::vector<HttpResult> results;
    std::shared_ptr<DispatchQueue> queue;  // DispatchQueue::current() inside the completion
    std::thread::id thread;

    bool done() const { return !results.empty(); }
    const HttpResponse& response() const { return std::get<HttpResponse>(results.at(0)); }
    const HttpError& error() const { return std::get<HttpError>(results.at(0)); }
    bool isResponse() const { return done() && std::holds_alternative<HttpResponse>(results[0]); }
};

HttpRequest makeRequest(std::string url, std::string method = "GET") {
    HttpRequest request;
    request.url = std::move(url);
    request.method = std::move(method);
    request.timeoutSeconds = 10;
    return request;
}

std::vector<std::string> valuesOf(const HttpHeaders& headers, const std::string& name) {
    std::vector<std::string> values;
    for (const auto& [field, value] : headers) {
        if (headerValue({{field, value}}, name)) values.push_back(value);
    }
    return values;
}

// A certificate for 127.0.0.1 that no authority of the system vouches for:
// one signed with its own key, or one issued by an authority made for the test.
class UntrustedCertificate {
public:
    enum class Kind { selfSigned, unknownAuthority };

    explicit UntrustedCertificate(Kind kind) {
        key_ = EVP_EC_gen("P-256");
        if (kind == Kind::selfSigned) {
            certificate_ = make("127.0.0.1", key_, nullptr, key_);
            return;
        }
        authorityKey_ = EVP_EC_gen("P-256");
        authority_ = make("Test authority", authorityKey_, nullptr, authorityKey_);
        certificate_ = make("127.0.0.1", key_, authority_, authorityKey_);
    }
    ~UntrustedCertificate() {
        X509_free(certificate_);
        X509_free(authority_);
        EVP_PKEY_free(key_);
        EVP_PKEY_free(authorityKey_);
    }
    UntrustedCertificate(const UntrustedCertificate&) = delete;
    UntrustedCertificate& operator=(const UntrustedCertificate&) = delete;

    X509* certificate() const { return certificate_; }
    EVP_PKEY* key() const { return key_; }

private:
    // Valid from an hour ago for a day, named for 127.0.0.1, so that only
    // the trust in its issuer can fail.
    static X509* make(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey) {
        X509* certificate = X509_new();
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer == nullptr ? 1 : 2);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, issuer == nullptr ? name : X509_get_subject_name(issuer));
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, issuer == nullptr ? certificate : issuer, certificate, nullptr, nullptr, 0);
        const bool authority = std::string(commonName) != "127.0.0.1";
        X509_EXTENSION* extension = authority
                                        ? X509V3_EXT_nconf(nullptr, &context, "basicConstraints", "critical,CA:TRUE")
                                        : X509V3_EXT_nconf(nullptr, &context, "subjectAltName", "IP:127.0.0.1");
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
        X509_sign(certificate, issuerKey, EVP_sha256());
        return certificate;
    }

    EVP_PKEY* key_ = nullptr;
    EVP_PKEY* authorityKey_ = nullptr;
    X509* certificate_ = nullptr;
    X509* authority_ = nullptr;
};

// A TLS server on 127.0.0.1 that takes one connection and, once its handshake
// succeeds, answers whatever it reads with "served" and counts the request.
class TLSServer {
public:
    explicit TLSServer(const UntrustedCertificate& certificate) : context_(SSL_CTX_new(TLS_server_method())) {
        SSL_CTX_use_certificate(context_, certificate.certificate());
        SSL_CTX_use_PrivateKey(context_, certificate.key());
        listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(listening_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(listening_, 4) == 0 &&
            ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
        thread_ = std::thread([this] { serveOne(); });
    }
    ~TLSServer() {
        stopping_ = true;
        ::shutdown(listening_, SHUT_RDWR);
        thread_.join();
        ::close(listening_);
        SSL_CTX_free(context_);
    }
    TLSServer(const TLSServer&) = delete;
    TLSServer& operator=(const TLSServer&) = delete;

    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
    int requestCount() const { return requests_; }

private:
    void serveOne() {
        pollfd waiting{listening_, POLLIN, 0};
        while (!stopping_ && ::poll(&waiting, 1, 100) == 0) {
        }
        if (stopping_) return;
        const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return;
        timeval limit{10, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        SSL* tls = SSL_new(context_);
        SSL_set_fd(tls, connection);
        if (SSL_accept(tls) == 1) {
            char request[4096];
            if (SSL_read(tls, request, sizeof(request)) > 0) {
                ++requests_;
                const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nserved";
                SSL_write(tls, answer.data(), static_cast<int>(answer.size()));
            }
            SSL_shutdown(tls);
        }
        SSL_free(tls);
        ERR_clear_error();
        ::close(connection);
    }

    SSL_CTX* context_;
    int listening_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

class CurlTransportTest : public ::testing::Test {
protected:
    void SetUp() override { loop = TestRunLoop::install(); }

    std::shared_ptr<Outcome> start(HttpRequest request, HttpTaskId* id = nullptr,
                                   std::shared_ptr<DispatchQueue> queue = nullptr) {
        auto outcome = std::make_shared<Outcome>();
        HttpTaskId task = transport->send(
            std::move(request),
            [outcome](HttpResult result) {
                outcome->results.push_back(std::move(result));
                outcome->queue = DispatchQueue::current();
                outcome->thread = std::this_thread::get_id();
            },
            std::move(queue));
        if (id != nullptr) *id = task;
        return outcome;
    }

    std::shared_ptr<Outcome> fetch(HttpRequest request) {
        auto outcome = start(std::move(request));
        EXPECT_TRUE(loop->runUntil([&] { return outcome->done(); }, 20)) << "no answer";
        return outcome;
    }

    std::shared_ptr<TestRunLoop> loop;
    LoopbackServer server;
    // Declared after the server: the transport and its connections go first.
    std::unique_ptr<CurlTransport> transport = std::make_unique<CurlTransport>();
};

TEST_F(CurlTransportTest, SendsHeaderFieldsAsWrittenAndNothingOfItsOwn) {
    server.get("/h", [](const auto&, auto& res) { res.set_content("ok", "text/plain"); });

    auto request = makeRequest(server.url("/h"));
    request.headers = {{"X-Mixed-Case", "One"}, {"x-lower", "two"}, {"AUTHORIZATION", "Bearer abc"}};
    auto outcome = fetch(request);
    ASSERT_TRUE(outcome->isResponse());
    EXPECT_EQ(outcome->response().status, 200);
    EXPECT_EQ(outcome->response().body, "ok");

    const auto received = server.lastRequest().value();
    const auto names = received.headerNames();
    for (const auto& [name, value] : request.headers) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " arrived in another case";
        EXPECT_EQ(received.header(name), value) << name;
    }
    for (const char* absent : {"Accept", "Expect", "Accept-Encoding", "Content-Type", "Cookie", "User-Agent"}) {
        EXPECT_FALSE(received.header(absent)) << absent << ": " << received.header(absent).value_or("");
    }
}

TEST_F(CurlTransportTest, RequestsOwnAcceptAndContentTypeAreKept) {
    server.post("/p", [](const auto&, auto& res) { res.status = 204; });
    auto request = makeRequest(server.url("/p"), "POST");
    request.headers = {{"accept", "application/json"}, {"content-type", "text/plain; charset=utf-8"}};
    request.body = "hello";
    ASSERT_TRUE(fetch(request)->isResponse());

    const auto received = server.lastRequest().value();
    EXPECT_EQ(received.header("Accept"), "application/json");
    EXPECT_EQ(received.header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(received.headers.count("Accept"), 1u);
    EXPECT_EQ(received.headers.count("Content-Type"), 1u);
}

TEST_F(CurlTransportTest, MethodsAndBodiesArriveAsSent) {
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.method + ":" + req.body, "text/plain");
    };
    for (const char* method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        server.route(method, "/echo", echo);
    }
    struct Case {
        const char* method;
        std::optional<std::string> body;
    };
    const Case cases[] = {
        {"GET", std::nullopt},
        {"POST", std::string("{\"a\":1}")},
        {"POST", std::nullopt},                     // no body: an empty one, Content-Length 0
        {"POST", std::string("bin\0ary\r\n", 9)},   // bytes, not text
        {"PUT", std::string("put-body")},
        {"PUT", std::nullopt},                      // no body: Content-Length 0, or the server waits or refuses
        {"PATCH", std::string("patch-body")},
        {"PATCH", std::nullopt},
        {"DELETE", std::nullopt},
        {"DELETE", std::string("delete-body")},
        {"HEAD", std::nullopt},
    };
    // Twice, the second time the other way round: a handle used before for
    // another method, a body or HEAD carries none of it into the next request.
    std::vector<Case> twice(std::begin(cases), std::end(cases));
    twice.insert(twice.end(), std::rbegin(cases), std::rend(cases));
    for (const auto& c : twice) {
        SCOPED_TRACE(std::string(c.method) + (c.body ? " with body" : ""));
        auto request = makeRequest(server.url("/echo"), c.method);
        request.body = c.body;
        auto outcome = fetch(request);
        ASSERT_TRUE(outcome->isResponse());
        EXPECT_EQ(outcome->response().status, 200);

        const auto received = server.lastRequest().value();
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(received.body, c.body.value_or(""));
        EXPECT_FALSE(received.header("Content-Type"));
        EXPECT_FALSE(received.header("Expect"));
        const std::string method = c.method;
        if (c.body || method == "POST" || method == "PUT" || method == "PATCH") {
            EXPECT_EQ(received.header("Content-Length"), std::to_string(c.body.value_or("").size()));
        }
        if (std::string(c.method) == "HEAD") {
            EXPECT_TRUE(outcome->response().body.empty());
        } else {
            EXPECT_EQ(outcome->response().body, std::string(c.method) + ":" + c.body.value_or(""));
        }
    }
}

// One transport sends requests one after the other: most go out on a kept
// connection (the server ends one after five answers), some on a new one.
// Each carries its own fields and body and nothing of the request before.
TEST_F(CurlTransportTest, KeptAndNewConnectionsCarryEachRequestsOwnFieldsAndBody) {
    server.route("POST", "/kept", [](const auto& req, auto& res) { res.set_content("post:" + req.body, "text/plain"); });
    server.get("/kept", [](const auto& req, auto& res) { res.set_content("get:" + req.body, "text/plain"); });
    struct Case {
        const char* method;
        HttpHeaders headers;
        std::optional<std::string> body;
    };
    const Case cases[] = {
        {"POST", {{"X-Step", "1"}, {"Content-Type", "application/json"}, {"Authorization", "Bearer one"}}, "{\"n\":1}"},
        {"GET", {{"X-Step", "2"}}, std::nullopt},
        {"POST", {{"X-Step", "3"}, {"X-Only-Here", "3"}}, "three"},
        {"GET", {}, std::nullopt},
        {"GET", {{"X-Step", "5"}, {"Accept", "text/plain"}}, std::nullopt},
        {"POST", {{"X-Step", "6"}}, std::nullopt},
        {"GET", {{"X-Step", "7"}, {"Authorization", "Bearer seven"}}, std::nullopt},
        {"POST", {{"X-Step", "8"}, {"Content-Type", "text/plain"}}, "eight"},
        {"GET", {{"X-Step", "9"}}, std::nullopt},
        {"GET", {{"X-Step", "10"}}, std::nullopt},
        {"POST", {{"X-Step", "11"}}, "eleven"},
        {"GET", {{"X-Step", "12"}}, std::nullopt},
    };
    const char* fields[] = {"X-Step", "X-Only-Here", "Authorization", "Content-Type", "Accept"};
    std::set<int> connections;
    int step = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("request " + std::to_string(++step));
        auto request = makeRequest(server.url("/kept"), c.method);
        request.headers = c.headers;
        request.body = c.body;
        auto outcome = fetch(request);
        ASSERT_TRUE(outcome->isResponse());
        EXPECT_EQ(outcome->response().body, (std::string(c.method) == "POST" ? "post:" : "get:") + c.body.value_or(""));

        const auto received = server.lastRequest().value();
        connections.insert(received.clientPort);
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(received.body, c.body.value_or(""));
        for (const char* field : fields) {
            EXPECT_EQ(received.header(field), headerValue(c.headers, field)) << field;
        }
    }
    EXPECT_GT(connections.size(), 1u) << "some requests went out on a new connection";
    EXPECT_LT(connections.size(), std::size(cases)) << "some requests went out on a kept connection";
}

TEST_F(CurlTransportTest, LargeBodyGoesOutWholeWithoutWaitingForContinue) {
    server.post("/upload", [](const auto& req, auto& res) { res.set_content(std::to_string(req.body.size()), "text/plain"); });
    std::string body(2 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 + 7);

    auto request = makeRequest(server.url("/upload"), "POST");
    request.body = body;
    auto outcome = fetch(request);
    ASSERT_TRUE(outcome->isResponse());
    EXPECT_EQ(outcome->response().body, std::to_string(body.size()));
    const auto received = server.lastRequest().value();
    EXPECT_FALSE(received.header("Expect"));
    EXPECT_TRUE(received.body == body);
}

TEST_F(CurlTransportTest, EveryStatusIsAnAnswerWithItsBody) {
    server.get(R"(/status/(\d+))", [](const auto& req, auto& res) {
        res.status = std::stoi(req.path.substr(std::string("/status/").size()));
        if (res.status != 204 && res.status != 304) res.set_content("s" + std::to_string(res.status), "text/plain");
    });
    for (int status : {200, 201, 204, 207, 304, 400, 401, 403, 404, 409, 422, 500, 503}) {
        SCOPED_TRACE(status);
        const auto url = server.url("/status/" + std::to_string(status));
        auto outcome = fetch(makeRequest(url));
        ASSERT_TRUE(outcome->isResponse());
        EXPECT_EQ(outcome->response().status, status);
        EXPECT_EQ(outcome->response().url, url);
        if (status == 204 || status == 304) {
            EXPECT_EQ(outcome->response().body, "");
        } else {
            EXPECT_EQ(outcome->response().body, "s" + std::to_string(status));
        }
    }
}

TEST_F(CurlTransportTest, ResponseHeaderFieldsAreDelivered) {
    server.get("/fields", [](const auto&, auto& res) {
        res.status = 201;
        res.set_header("X-Zeta", "  padded  ");
        res.set_header("Set-Cookie", "a=1");
        res.set_header("Set-Cookie", "b=2");
        res.set_content("created", "application/json");
    });
    auto outcome = fetch(makeRequest(server.url("/fields")));
    ASSERT_TRUE(outcome->isResponse());
    const auto& headers = outcome->response().headers;
    EXPECT_EQ(headerValue(headers, "x-zeta"), "padded");
    EXPECT_EQ(valuesOf(headers, "Set-Cookie"), (std::vector<std::string>{"a=1", "b=2"}));
    EXPECT_EQ(headerValue(headers, "Content-Type"), "application/json");
    EXPECT_EQ(headerValue(headers, "Content-Length"), "7");
    for (const auto& [name, value] : headers) {
        EXPECT_EQ(name.find_first_of(" \r\n:"), std::string::npos) << name;
        EXPECT_EQ(value.find_first_of("\r\n"), std::string::npos) << name;
    }
}

TEST_F(CurlTransportTest, RedirectIsAnAnswer) {
    server.get("/from", [](const auto&, auto& res) {
        res.set_header("X-Hop", "first");
        res.set_redirect("/to", 307);
    });
    server.post("/from", [](const auto&, auto& res) { res.set_redirect("/to", 307); });
    server.get("/to", [](const auto&, auto& res) { res.set_content("arrived", "text/plain"); });

    for (const char* method : {"GET", "POST"}) {
        SCOPED_TRACE(method);
        auto request = makeRequest(server.url("/from"), method);
        if (std::string(method) == "POST") request.body = "secret-body";
        auto kept = fetch(request);
        ASSERT_TRUE(kept->isResponse());
        EXPECT_EQ(kept->response().status, 307);
        EXPECT_EQ(headerValue(kept->response().headers, "Location"), "/to");
        EXPECT_EQ(kept->response().url, server.url("/from"));
        EXPECT_EQ(server.lastRequest()->path, "/from");
    }
    EXPECT_EQ(server.requestCount(), 2u);
}

// The interval counts from the last byte that moved: a slow answer that keeps
// arriving completes, one that stops arriving fails, also halfway through.
TEST_F(CurlTransportTest, TimeOutIsTheLongestSilence) {
    const double interval = 1.0;
    struct Case {
        const char* path;
        int chunks;
        double pause;       // between chunks
        double pauseAfter;  // after the last chunk, before the answer ends
        bool completes;
    };
    const Case cases[] = {
        {"/steady", 8, interval / 4, 0, true},    // twice the interval in all
        {"/stalls", 2, interval / 4, 15, false},  // then nothing
        {"/silent", 0, 0, 15, false},             // not even the status line
    };
    auto release = server.makeGate();
    for (const auto& c : cases) {
        server.get(c.path, [c, release](const auto&, auto& res) {
            if (c.chunks == 0) {
                release->wait(c.pauseAfter);
                return;
            }
            res.set_chunked_content_provider("text/plain", [c, release, sent = 0](size_t, httplib::DataSink& sink) mutable {
                if (sent == c.chunks) {
                    release->wait(c.pauseAfter);
                    sink.done();
                    return true;
                }
                if (sent > 0) release->wait(c.pause);
                ++sent;
                sink.write("chunk;", 6);
                return true;
            });
        });
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = makeRequest(server.url(c.path));
        request.timeoutSeconds = interval;
        auto outcome = fetch(request);
        ASSERT_TRUE(outcome->done());
        if (c.completes) {
            ASSERT_TRUE(outcome->isResponse()) << outcome->error().message;
            EXPECT_EQ(outcome->response().body.size(), static_cast<std::size_t>(6 * c.chunks));
        } else {
            ASSERT_FALSE(outcome->isResponse());
            EXPECT_EQ(outcome->error().code, HttpError::timedOut);
        }
    }
    release->open();
}

// A request's bound on the answer's body: an answer whose length field is
// beyond it, or that streams past it (here without end), fails with
// dataLengthExceedsMaximum once the bound is passed; one of exactly the bound,
// or any answer of a request without one, is taken whole.
TEST_F(CurlTransportTest, AnAnswerLongerThanTheBoundFailsWhileItArrives) {
    constexpr std::size_t kBound = 1024 * 1024;
    const std::string block(64 * 1024, 'x');
    server.get("/endless", [block](const auto&, auto& res) {
        res.set_chunked_content_provider("application/pdf", [block](size_t, httplib::DataSink& sink) {
            return sink.write(block.data(), block.size());
        });
    });
    server.get("/declared", [](const auto&, auto& res) { res.set_content(std::string(2 * kBound, 'x'), "application/pdf"); });
    server.get("/exact", [](const auto&, auto& res) { res.set_content(std::string(kBound, 'x'), "application/pdf"); });
    struct Case {
        const char* path;
        std::optional<std::size_t> bound;
        std::optional<std::size_t> taken;  // nothing: refused
    };
    const Case cases[] = {
        {"/endless", kBound, std::nullopt},
        {"/declared", kBound, std::nullopt},
        {"/exact", kBound, kBound},
        {"/declared", std::nullopt, 2 * kBound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.bound ? " with a bound" : " without a bound"));
        auto request = makeRequest(server.url(c.path));
        request.maximumBodyBytes = c.bound;
        auto outcome = fetch(request);
        ASSERT_TRUE(outcome->done());
        if (c.taken) {
            ASSERT_TRUE(outcome->isResponse()) << outcome->error().message;
            EXPECT_EQ(outcome->response().body.size(), *c.taken);
        } else {
            ASSERT_FALSE(outcome->isResponse());
            EXPECT_EQ(outcome->error().code, HttpError::dataLengthExceedsMaximum) << outcome->error().message;
        }
    }
}

// A request that sets no bound of its own still has one: an answer that
// announces a gigabyte is refused on its length, before its body is read.
TEST_F(CurlTransportTest, ARequestWithoutItsOwnBoundRefusesAHugeAnnouncedAnswer) {
    constexpr std::size_t kAnnounced = std::size_t{1} << 30;
    auto release = server.makeGate();
    const std::string block(64 * 1024, '{');
    server.get("/huge", [release, block](const auto&, auto& res) {
        res.set_content_provider(kAnnounced, "application/json", [release, block](size_t, size_t, httplib::DataSink& sink) {
            // A little, then nothing until the test ends: only the length can refuse it in time.
            sink.write(block.data(), block.size());
            release->wait(15);
            return false;
        });
    });
    HttpRequest request;
    request.url = server.url("/huge");
    ASSERT_LT(request.maximumBodyBytes.value_or(kAnnounced), kAnnounced);
    const auto began = std::chrono::steady_clock::now();
    auto outcome = fetch(request);
    release->open();
    ASSERT_TRUE(outcome->done());
    ASSERT_FALSE(outcome->isResponse());
    EXPECT_EQ(outcome->error().code, HttpError::dataLengthExceedsMaximum) << outcome->error().message;
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
}

// The whole exchange has a deadline: an answer that trickles in, each byte
// well within the idle time-out, fails with timedOut once it has passed; one
// that ends before it is taken.
TEST_F(CurlTransportTest, ATricklingAnswerEndsAtTheDeadline) {
    auto release = server.makeGate();
    server.get("/trickle", [release](const auto&, auto& res) {
        res.set_chunked_content_provider("application/json", [release](size_t, httplib::DataSink& sink) {
            if (release->wait(0.1)) return false;
            return sink.write("{", 1);
        });
    });
    server.get("/quick", [](const auto&, auto& res) { res.set_content("{}", "application/json"); });
    auto request = makeRequest(server.url("/trickle"));
    request.timeoutSeconds = 5;
    request.deadlineSeconds = 1;
    const auto began = std::chrono::steady_clock::now();
    auto outcome = fetch(request);
    const auto took = std::chrono::steady_clock::now() - began;
    release->open();
    ASSERT_TRUE(outcome->done());
    ASSERT_FALSE(outcome->isResponse());
    EXPECT_EQ(outcome->error().code, HttpError::timedOut);
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(4));

    auto quick = makeRequest(server.url("/quick"));
    quick.deadlineSeconds = 1;
    auto answered = fetch(quick);
    ASSERT_TRUE(answered->isResponse()) << answered->error().message;
    EXPECT_EQ(answered->response().body, "{}");
}

// An exchange ended by its deadline or by its bound closes its connection
// at once: an answer that trickles on (or streams on without end) finds it
// closed, and nothing more of it is read.
TEST_F(CurlTransportTest, AnExchangeEndedByItsDeadlineOrItsBoundClosesItsConnection) {
    struct Case {
        const char* path;
        std::size_t block;  // written each 50 ms until the client is gone
        HttpError::Code error;
    };
    const Case cases[] = {
        {"/trickle", 1, HttpError::timedOut},
        {"/endless", 64 * 1024, HttpError::dataLengthExceedsMaximum},
    };
    auto release = server.makeGate();
    struct Seen {
        std::mutex mutex;
        std::optional<std::chrono::steady_clock::time_point> closed;
    };
    std::map<std::string, std::shared_ptr<Seen>> seen;
    for (const auto& c : cases) {
        auto closed = seen[c.path] = std::make_shared<Seen>();
        server.get(c.path, [c, release, closed](const auto&, auto& res) {
            res.set_chunked_content_provider("application/json", [c, release, closed](size_t, httplib::DataSink& sink) {
                if (release->wait(0.05)) return false;
                if (sink.write(std::string(c.block, '{').data(), c.block)) return true;
                {
                    std::lock_guard lock(closed->mutex);
                    closed->closed = std::chrono::steady_clock::now();
                }
                // Wakes the test's loop to look.
                DispatchQueue::main()->async([] {});
                return false;
            });
        });
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = makeRequest(server.url(c.path));
        request.timeoutSeconds = 5;
        request.deadlineSeconds = 1;
        request.maximumBodyBytes = 1024 * 1024;
        auto outcome = fetch(request);
        const auto ended = std::chrono::steady_clock::now();
        ASSERT_TRUE(outcome->done());
        ASSERT_FALSE(outcome->isResponse());
        EXPECT_EQ(outcome->error().code, c.error) << outcome->error().message;
        // The main loop goes on turning, as the window's does.
        const auto closed = seen[c.path];
        const auto closedAt = [closed] {
            std::lock_guard lock(closed->mutex);
            return closed->closed;
        };
        EXPECT_TRUE(loop->runUntil([&] { return closedAt().has_value(); }, 3))
            << "the server still writes into the connection";
        if (const auto at = closedAt()) {
            EXPECT_LT(*at - ended, std::chrono::seconds(2));
        }

    }
    release->open();
}

TEST_F(CurlTransportTest, RefusedConnectionCannotConnect) {
    const int port = LoopbackServer::closedPort();
    ASSERT_GT(port, 0);
    auto outcome = fetch(makeRequest("http://127.0.0.1:" + std::to_string(port) + "/x"));
    ASSERT_FALSE(outcome->isResponse());
    EXPECT_EQ(outcome->error().code, HttpError::cannotConnectToHost);
    EXPECT_FALSE(outcome->error().message.empty());
}

// Whoever the server is, a certificate no authority of the system vouches
// for ends the exchange before anything of the request is sent.
TEST_F(CurlTransportTest, AServerWhoseCertificateIsNotTrustedGetsNothing) {
    for (auto kind : {UntrustedCertificate::Kind::selfSigned, UntrustedCertificate::Kind::unknownAuthority}) {
        SCOPED_TRACE(kind == UntrustedCertificate::Kind::selfSigned ? "self-signed" : "unknown authority");
        const UntrustedCertificate certificate(kind);
        TLSServer tls(certificate);
        auto request = makeRequest(tls.url("/pay"), "POST");
        request.body = "card=4111111111111111";
        auto outcome = fetch(request);
        ASSERT_TRUE(outcome->done());
        ASSERT_FALSE(outcome->isResponse()) << "answered: " << outcome->response().body;
        EXPECT_EQ(outcome->error().code, HttpError::serverCertificateUntrusted) << outcome->error().message;
        EXPECT_EQ(tls.requestCount(), 0);
    }
}

TEST_F(CurlTransportTest, UnusableUrlsAreRefused) {
    struct Case {
        std::string url;
        int code;
    };
    const Case cases[] = {
        {"", HttpError::badURL},
        {"not a url", HttpError::badURL},
        {server.url("/a b"), HttpError::badURL},
        {"127.0.0.1/x", HttpError::badURL},  // no scheme: nothing is guessed
        {"/relative/path", HttpError::badURL},
        {"http://127.0.0.1:99999/", HttpError::badURL},
        {"ftp://127.0.0.1/x", HttpError::unsupportedURL},
        {"file:///etc/passwd", HttpError::unsupportedURL},
        {"nosuchscheme://host/", HttpError::unsupportedURL},
        // User information would go out as Basic credentials.
        {"http://user:secret@127.0.0.1:" + std::to_string(server.port()) + "/x", HttpError::badURL},
        {"http://user@127.0.0.1:" + std::to_string(server.port()) + "/x", HttpError::badURL},
        {"http://:secret@127.0.0.1:" + std::to_string(server.port()) + "/x", HttpError::badURL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto outcome = fetch(makeRequest(c.url));
        ASSERT_TRUE(outcome->done());
        ASSERT_FALSE(outcome->isResponse());
        EXPECT_EQ(outcome->error().code, c.code) << outcome->error().message;
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(CurlTransportTest, FieldsThatWouldChangeTheMessageAreNotSent) {
    server.get("/x", [](const auto&, auto& res) { res.set_content("ok", "text/plain"); });
    struct Case {
        const char* name;
        std::string method;
        HttpHeaders headers;
    };
    const Case cases[] = {
        {"CRLF in value", "GET", {{"X-A", "v\r\nX-Injected: 1"}}},
        {"LF in value", "GET", {{"X-A", "v\nX-Injected: 1"}}},
        {"NUL in value", "GET", {{"X-A", std::string("v\0w", 3)}}},
        {"blank in name", "GET", {{"Bad Name", "v"}}},
        {"colon in name", "GET", {{"X-A:", "v"}}},
        {"empty name", "GET", {{"", "v"}}},
        {"line in method", "GET /evil HTTP/1.1\r\nX-B:", {}},
        {"empty method", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = makeRequest(server.url("/x"), c.method);
        request.headers = c.headers;
        auto outcome = fetch(request);
        ASSERT_TRUE(outcome->done());
        ASSERT_FALSE(outcome->isResponse());
        EXPECT_EQ(outcome->error().code, HttpError::unknown);
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(CurlTransportTest, ParallelRequestsEachGetTheirOwnAnswerOnce) {
    server.get(R"(/n/\d+)", [](const auto& req, auto& res) { res.set_content(req.path, "text/plain"); });
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < 16; ++i) {
        outcomes.push_back(start(makeRequest(server.url("/n/" + std::to_string(i)))));
    }
    ASSERT_TRUE(loop->runUntil(
        [&] { return std::all_of(outcomes.begin(), outcomes.end(), [](const auto& o) { return o->done(); }); }, 20));
    for (int i = 0; i < 16; ++i) {
        ASSERT_EQ(outcomes[i]->results.size(), 1u);
        ASSERT_TRUE(outcomes[i]->isResponse());
        EXPECT_EQ(outcomes[i]->response().body, "/n/" + std::to_string(i));
    }
}

TEST_F(CurlTransportTest, AnswerIsPostedToTheGivenOrTheSendersQueue) {
    server.get("/q", [](const auto&, auto& res) { res.set_content("q", "text/plain"); });
    const auto testThread = std::this_thread::get_id();
    auto serial = DispatchQueue::makeSerial("net.answers");

    auto toMain = start(makeRequest(server.url("/q")));
    auto toSerial = start(makeRequest(server.url("/q")), nullptr, serial);
    auto sender = DispatchQueue::makeSerial("net.sender");
    std::shared_ptr<Outcome> fromSender;
    sender->async([&] { fromSender = start(makeRequest(server.url("/q"))); });

    ASSERT_TRUE(loop->runUntil([&] { return toMain->done() && toSerial->done() && fromSender && fromSender->done(); }, 20));
    EXPECT_EQ(toMain->queue, DispatchQueue::main());
    EXPECT_EQ(toSerial->queue, serial);
    EXPECT_EQ(fromSender->queue, sender);
    // Delivered by the loop the test drives, not on the network thread.
    for (const auto& outcome : {toMain, toSerial, fromSender}) {
        EXPECT_EQ(outcome->thread, testThread);
    }
}

TEST_F(CurlTransportTest, CancelFromAnyThreadCompletesOnceWithCancelled) {
    auto arrived = server.makeGate();
    auto gate = server.makeGate();
    server.get("/slow", [arrived, gate](const auto&, auto& res) {
        arrived->open();
        gate->wait(15);
        res.set_content("late", "text/plain");
    });
    server.get("/after", [](const auto&, auto& res) { res.set_content("after", "text/plain"); });

    HttpTaskId id = 0;
    auto outcome = start(makeRequest(server.url("/slow")), &id);
    ASSERT_TRUE(arrived->wait(10));
    std::thread([&] { transport->cancel(id); }).join();
    ASSERT_TRUE(loop->runUntil([&] { return outcome->done(); }, 10));
    gate->open();
    ASSERT_FALSE(outcome->isResponse());
    EXPECT_EQ(outcome->error().code, HttpError::cancelled);

    // Cancelling again, or an id never given out, changes nothing; a later
    // exchange shows the network thread has moved on without a second answer.
    transport->cancel(id);
    transport->cancel(id + 1000);
    auto after = fetch(makeRequest(server.url("/after")));
    ASSERT_TRUE(after->isResponse());
    EXPECT_EQ(after->response().body, "after");
    EXPECT_EQ(outcome->results.size(), 1u);
}

TEST_F(CurlTransportTest, CancelRightAfterSendCompletesWithCancelled) {
    auto gate = server.makeGate();
    server.get("/slow", [gate](const auto&, auto& res) { gate->wait(15); });
    HttpTaskId id = 0;
    auto outcome = start(makeRequest(server.url("/slow")), &id);
    transport->cancel(id);
    ASSERT_TRUE(loop->runUntil([&] { return outcome->done(); }, 10));
    gate->open();
    EXPECT_EQ(outcome->error().code, HttpError::cancelled);
    loop->runUntilIdle();
    EXPECT_EQ(outcome->results.size(), 1u);
}

TEST_F(CurlTransportTest, DestroyingTheTransportCancelsWhatIsRunning) {
    auto arrived = server.makeGate();
    auto gate = server.makeGate();
    server.get("/slow", [arrived, gate](const auto&, auto& res) {
        arrived->open();
        gate->wait(15);
    });
    auto running = start(makeRequest(server.url("/slow")));
    ASSERT_TRUE(arrived->wait(10));
    auto queued = start(makeRequest(server.url("/slow")));
    transport.reset();
    gate->open();
    ASSERT_TRUE(loop->runUntil([&] { return running->done() && queued->done(); }, 10));
    for (const auto& outcome : {running, queued}) {
        ASSERT_EQ(outcome->results.size(), 1u);
        EXPECT_EQ(outcome->error().code, HttpError::cancelled);
    }
}

// Answers for the main queue are read by the main loop while it waits; the
// others by the network thread. One kept connection serves both in turn, and
// answers keep coming when the main loop is replaced; a transport destroyed
// while the loop waits on its sockets leaves the loop working.
TEST_F(CurlTransportTest, AnswersKeepComingWhenTheQueueOrTheMainLoopChanges) {
    server.get("/turn", [](const auto& req, auto& res) { res.set_content(req.get_header_value("X-Turn"), "text/plain"); });
    struct Case {
        bool toSerial;  // else to main
        bool newLoop;   // a new main loop is installed before the request
        bool fromSerial;  // sent from a serial queue's item, else from the test's thread
    };
    const Case cases[] = {
        {false, false, false}, {false, false, false}, {true, false, false}, {false, false, false},
        {false, true, false},  {true, false, false},  {false, false, false}, {false, true, true},
        {false, false, false}, {true, true, false},   {false, false, true},  {false, false, false},
    };
    const auto testThread = std::this_thread::get_id();
    std::set<int> connections;
    int turn = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("request " + std::to_string(++turn));
        if (c.newLoop) loop = TestRunLoop::install();
        auto serial = DispatchQueue::makeSerial("net.turns");
        auto request = makeRequest(server.url("/turn"));
        request.headers = {{"X-Turn", std::to_string(turn)}};
        std::shared_ptr<Outcome> outcome;
        if (c.fromSerial) {
            auto sender = DispatchQueue::makeSerial("net.sender");
            sender->async([&, request] { outcome = start(request, nullptr, DispatchQueue::main()); });
        } else {
            outcome = start(request, nullptr, c.toSerial ? serial : nullptr);
        }
        // Well within the request's time-out: an answer left unread would show.
        ASSERT_TRUE(loop->runUntil([&] { return outcome && outcome->done(); }, 5)) << "no answer";
        ASSERT_TRUE(outcome->isResponse());
        EXPECT_EQ(outcome->response().body, std::to_string(turn));
        EXPECT_EQ(outcome->queue, c.toSerial ? serial : DispatchQueue::main());
        EXPECT_EQ(outcome->thread, testThread);
        loop->runUntilIdle();
        EXPECT_EQ(outcome->results.size(), 1u);
        connections.insert(server.lastRequest().value().clientPort);
    }
    EXPECT_LT(connections.size(), std::size(cases)) << "some requests went out on a kept connection";

    transport.reset();
    bool ran = false;
    loop->post([&] { ran = true; });
    EXPECT_TRUE(loop->runUntil([&] { return ran; }, 10));
    EXPECT_FALSE(loop->runUntil([] { return false; }, 0.05));
}

// The main loop is busy (here: the test does not run it) past the request's
// time-out while its answer has come: the answer is taken, not timed out.
TEST_F(CurlTransportTest, AnAnswerTheBusyMainLoopHasNotTakenIsNotTimedOut) {
    server.get("/now", [](const auto&, auto& res) { res.set_content("now", "text/plain"); });
    auto warm = fetch(makeRequest(server.url("/now")));  // the connection is kept and waited on by the loop
    ASSERT_TRUE(warm->isResponse());

    auto request = makeRequest(server.url("/now"));
    request.timeoutSeconds = 0.5;
    auto outcome = start(request);
    // Whatever ends the exchange is posted to the loop: wait for it without running the loop.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (loop->pendingCount() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    ASSERT_TRUE(loop->runUntil([&] { return outcome->done(); }, 10));
    ASSERT_TRUE(outcome->isResponse()) << outcome->error().message;
    EXPECT_EQ(outcome->response().body, "now");
}

} // namespace curl_transport_tests