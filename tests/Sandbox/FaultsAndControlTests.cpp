/*
 * Drives the sandbox server over HTTP and in process to check its control side: injected faults,
 * maintenance, held and trickled answers, counters, replaced configuration values, and starting
 * and stopping. Most tests follow one pattern: set a state through a /__sandbox route or the
 * matching server() method, send an ordinary request, then look at both the answer and what the
 * server recorded. Faults, counters and issued tokens are shared by the requests of a test, so the
 * order of calls matters, and reset() is used wherever a count must start again from zero.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "tests/Sandbox/SandboxServerFixture.hpp"
#include "tests/support/NestedJSON.hpp"

namespace faults_and_control_tests {

using sandboxtest::errorCode;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class SandboxFaults : public sandboxtest::SandboxServerFixture {};

// The configuration document that carries version_num. It doubles as a plain route that needs no
// token, which is why many tests below request it.
const std::string kConfig = "/content/app/i18n/veltro/ios/config/en_us.json";

TEST_F(SandboxFaults, MaintenanceAnswersEveryCarrierRouteWith999) {
    options.maintenance = true;
    // One target of each kind: the root that issues tokens, a content document and an API route.
    // All must give the same refusal, with or without a valid token.
    for (const std::string& target : {std::string("/"), kConfig, std::string("/api/digital/usr/users")}) {
        auto res = get(target, {{"client_id", "mag-client"}, {"mdn", "5550000001"}});
        EXPECT_EQ(res->status, 503) << target;
        EXPECT_EQ(errorCode(res->body), "999") << target;
    }
    // The control routes have to keep answering during maintenance, or it could not be switched
    // off over HTTP.
    EXPECT_EQ(post("/__sandbox/maintenance", R"({"on":false})")->status, 200);
    EXPECT_EQ(get(kConfig)->status, 200);
    server().setMaintenance(true);
    EXPECT_EQ(get(kConfig)->status, 503);
}

TEST_F(SandboxFaults, InjectedFailureMalformedBodyAndTimes) {
    const std::string token = magToken();
    // The path is a template: {accountId} matches the "A1" of the request below. "times":1 lets
    // the fault answer once and then go away.
    auto res = post("/__sandbox/faults",
                    R"({"method":"GET","path":"/api/digital/accounts/{accountId}","status":500,"times":1})");
    ASSERT_EQ(res->status, 200);
    res = signedGet("/api/digital/accounts/A1", token);
    EXPECT_EQ(res->status, 500);
    // The fault was given no body, so the error code in the answer is its status written as text.
    EXPECT_EQ(errorCode(res->body), "500");
    // Used up: the normal answer again.
    EXPECT_EQ(signedGet("/api/digital/accounts/A1", token)->status, 200);

    // The method is given in lower case and still matches a GET. With no "times" the fault stays,
    // so both rounds below get the broken body, still under status 200.
    post("/__sandbox/faults", nlohmann::json{{"method", "get"}, {"path", kConfig}, {"malformed", true}}.dump());
    for (int i = 0; i < 2; ++i) {
        res = get(kConfig);
        EXPECT_EQ(res->status, 200);
        EXPECT_TRUE(nlohmann::json::parse(res->body, nullptr, false).is_discarded()) << res->body;
    }
    // A fault with its own body sends that body back in place of the generated error.
    post("/__sandbox/faults", R"({"method":"POST","path":"/api/digital/auth/authentication","status":503,)"
                              R"("body":{"errors":[{"code":"MULE-500","message":"down"}]}})");
    res = post("/api/digital/auth/authentication", "{}");
    EXPECT_EQ(res->status, 503);
    EXPECT_EQ(errorCode(res->body), "MULE-500");

    // Two are left: the malformed one and the authentication one, neither with a "times". The
    // first fault was removed when it was used up.
    EXPECT_EQ(server().faults().size(), 2u);
    EXPECT_EQ(client().Delete("/__sandbox/faults")->status, 200);
    EXPECT_TRUE(server().faults().empty());
}

TEST_F(SandboxFaults, BadControlBodiesAreRefused) {
    // Each row is a route and a body with one thing wrong, such as no method, a path without its
    // leading slash, a status given as text or below 100, a negative wait, or zero times.
    const char* bodies[][2] = {
        {"/__sandbox/faults", R"({"path":"/x","status":500})"},
        {"/__sandbox/faults", R"({"method":"GET","path":"x","status":500})"},
        {"/__sandbox/faults", R"({"method":"GET","path":"/x","status":"500"})"},
        {"/__sandbox/faults", R"({"method":"GET","path":"/x","status":99})"},
        {"/__sandbox/faults", R"({"method":"GET","path":"/x","delayMs":-1})"},
        {"/__sandbox/faults", R"({"method":"GET","path":"/x","holdMs":-1})"},
        {"/__sandbox/faults", R"({"method":"GET","path":"/x","status":500,"times":0})"},
        {"/__sandbox/maintenance", R"({"on":"yes"})"},
        {"/__sandbox/version", R"({"version_num":3})"},
        {"/__sandbox/config", R"({"key":"veltroLocationSDKstatus","value":true})"},
        {"/__sandbox/config", R"({"value":"true"})"},
        {"/__sandbox/expire", R"({})"},
        {"/__sandbox/faults", "not json"},
    };
    for (const auto& [target, body] : bodies) {
        EXPECT_EQ(post(target, body)->status, 400) << target << " " << body;
    }
    // A fault whose answer nests too deeply to be kept or sent back.
    const std::string deep = R"({"method":"GET","path":"/x","status":500,"body":)" +
                             testsupport::nestedArrays(testsupport::kStackBreakingDepth) + "}";
    EXPECT_EQ(post("/__sandbox/faults", deep)->status, 400);
    // Checked after all the refusals: a refused body must leave no half-made fault behind.
    EXPECT_EQ(get("/__sandbox/faults")->body, "[]");
    EXPECT_TRUE(server().faults().empty());
    EXPECT_EQ(post("/__sandbox/nothing", "{}")->status, 404);
}

TEST_F(SandboxFaults, AFixtureDocumentNestedTooDeeplyIsNoDocument) {
    // Replaces the account's document in the fixture folder before anything asks for it.
    sandboxtest::writeFile(options.fixturesDir / "gateway/accounts/A1/account.json",
                           R"({"document":"account","extra":)" +
                               testsupport::nestedArrays(testsupport::kStackBreakingDepth) + "}");
    const std::string token = magToken();
    auto res = signedGet("/api/digital/accounts/A1", token);
    // Asserted, not merely expected: if the server had gone down there would be no response, and
    // the next line would dereference nothing.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    // The account's other documents are served as before.
    res = signedGet("/api/digital/usr/users", token);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

TEST_F(SandboxFaults, SlowAnswerIsDelayedAndStopCutsTheWaitShort) {
    // No status or body is given, so the route still answers as usual and only the wait of 30000
    // ms is added.
    server().addFault(sandbox::Fault{"GET", kConfig, std::nullopt, std::nullopt, false, 30000, std::nullopt});
    sandbox::SandboxRequest request{"GET", kConfig, {}, ""};
    // Handled in process, with no connection: the wait comes back as a number beside the ordinary
    // 200.
    const auto inProcess = server().handle(request);
    EXPECT_EQ(inProcess.status, 200);
    EXPECT_EQ(inProcess.delayMs, 30000);

    auto c = client();
    // The arguments are seconds and microseconds: 0 s and 200,000 µs make 200 ms, far below the 30
    // s wait, so the client gives up first.
    c.set_read_timeout(0, 200 * 1000);
    auto res = c.Get(kConfig.c_str());
    EXPECT_FALSE(res);
    EXPECT_EQ(res.error(), httplib::Error::Read);

    // The 30 s wait is still running here. A stop that sat it out would take much longer than the
    // 10 s allowed.
    const auto before = std::chrono::steady_clock::now();
    server().stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
}

// A trickled answer comes whole, a piece at a time, and the requests it
// answered say it was sent; one whose client closes the connection before its
// end says so, with the bytes that went before, as soon as the next piece finds
// nobody there.
TEST_F(SandboxFaults, ATrickledAnswerTellsWhetherItWentWholeOrItsClientLeftFirst) {
    // Fetched before any fault is set, as the full body and length that the trickled answers are
    // measured against.
    const auto whole = get(kConfig);
    ASSERT_TRUE(whole);
    // Reads the latest received request afresh on each call, because its delivery note changes
    // while the answer is being sent. An empty record stands in when there is none.
    const auto deliveryOf = [this] {
        const auto received = server().received();
        return received.empty() ? sandbox::ReceivedRequest{} : received.back();
    };
    ASSERT_EQ(post("/__sandbox/faults", nlohmann::json{{"method", "GET"}, {"path", kConfig}, {"trickleMs", 1}, {"times", 1}}
                                            .dump())
                  ->status,
              200);
    // The server notes the delivery once its last piece is written, which may
    // be after the client has read it: wait for the note, whichever it is.
    const auto settled = [&](const char* state) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Either ending stops the wait, so a wrong one fails at once instead of after the 10 s
        // limit.
        const auto ended = [&] { return deliveryOf().delivery == "sent" || deliveryOf().delivery == "closed"; };
        while (!ended() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return deliveryOf().delivery == state;
    };
    auto res = get(kConfig);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, whole->body);
    EXPECT_TRUE(settled("sent")) << deliveryOf().delivery;
    EXPECT_EQ(deliveryOf().deliveredBytes, whole->body.size());
    const auto listed = nlohmann::json::parse(get("/__sandbox/requests")->body);
    EXPECT_EQ(listed.back()["delivery"], "sent") << listed.back().dump();

    // Pieces come 400 ms apart and the client below waits only 150 ms for data, so it leaves
    // during a gap and the server finds out at the next piece.
    server().addFault(*sandbox::Fault::fromJson({{"method", "GET"}, {"path", kConfig}, {"trickleMs", 400}, {"times", 1}}));
    auto c = client();
    c.set_read_timeout(0, 150 * 1000);
    EXPECT_FALSE(c.Get(kConfig.c_str()));
    EXPECT_TRUE(settled("closed")) << deliveryOf().delivery;
    EXPECT_LT(deliveryOf().deliveredBytes, whole->body.size());
}

// A dropped connection loses the answer on its way back, an unreadable one
// reaches the client with a body that is not JSON: after the route, its change
// is made (a token issued); with a status, or malformed alone, the fault
// answers in the route's place, so nothing is done.
TEST_F(SandboxFaults, ALostOrUnreadableAnswerComesAfterTheRouteOrInItsPlace) {
    // With these headers a GET of "/" issues a token, so the number of issued tokens shows whether
    // the route ran.
    const httplib::Headers device{{"client_id", keys().magClientKey}, {"mdn", "5550000001"}};
    struct Case {
        const char* fault;
        std::size_t issued;
        bool heard;  // an answer reaches the client, 200 with a body that is not JSON
    };
    // Read in pairs. A drop alone lets the route run (1 token), and with a status it does not (0).
    // Malformed alone replaces the route (0), and with afterChange it follows it (1).
    const Case cases[] = {
        {R"({"method":"GET","path":"/","dropConnection":true,"times":1})", 1, false},
        {R"({"method":"GET","path":"/","status":503,"dropConnection":true,"times":1})", 0, false},
        {R"({"method":"GET","path":"/","malformed":true,"times":1})", 0, true},
        {R"({"method":"GET","path":"/","malformed":true,"afterChange":true,"times":1})", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Clears the tokens of the case before, so that "issued" counts this case alone.
        server().reset();
        ASSERT_EQ(post("/__sandbox/faults", c.fault)->status, 200);
        const auto kept = nlohmann::json::parse(get("/__sandbox/faults")->body).at(0);
        const auto posted = nlohmann::json::parse(c.fault);
        // Only the posted fields are compared, so the listing may hold further ones with their
        // defaults.
        for (const auto& [key, value] : posted.items()) EXPECT_EQ(kept.at(key), value) << key;
        auto res = get("/", device);
        if (c.heard) {
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 200);
            EXPECT_TRUE(nlohmann::json::parse(res->body, nullptr, false).is_discarded()) << res->body;
        } else {
            // A dropped connection may show as a failed request or as an answer without content,
            // and both pass. Only a 200 with a body would mean the client heard something.
            EXPECT_FALSE(res && res->status == 200 && !res->body.empty()) << "no answer reaches the client";
        }
        // Must come before the next request, which finds the fault used up, reaches the route and
        // issues a token of its own.
        EXPECT_EQ(server().tokens().issued().size(), c.issued);
        EXPECT_TRUE(nlohmann::json::parse(get("/", device)->body, nullptr, false).is_object()) << "used up";
    }
    EXPECT_EQ(post("/__sandbox/faults", R"({"method":"GET","path":"/","dropConnection":"yes"})")->status, 400);
    EXPECT_EQ(post("/__sandbox/faults", R"({"method":"GET","path":"/","malformed":true,"afterChange":1})")->status,
              400);
}

// A held request is received at once and seen by its route only when the
// hold ends (or is released): its change is made then (a token issued). With
// the connection dropped the client hears nothing at once; without, it hears
// the route's answer after the hold.
TEST_F(SandboxFaults, AHeldRequestReachesItsRouteOnlyWhenTheHoldEnds) {
    const httplib::Headers device{{"client_id", keys().magClientKey}, {"mdn", "5550000001"}};
    // Polls every 10 ms for up to 10 s, then asks once more, so a condition met right at the limit
    // still counts.
    const auto waitFor = [](const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    };
    // The hold of 600,000 ms is ten minutes, far longer than any wait in this test, so only the
    // release can let the request through.
    ASSERT_EQ(post("/__sandbox/faults", R"({"method":"GET","path":"/","holdMs":600000,"dropConnection":true,"times":1})")
                  ->status,
              200);
    EXPECT_EQ(nlohmann::json::parse(get("/__sandbox/faults")->body).at(0).at("holdMs"), 600000);
    const auto before = std::chrono::steady_clock::now();
    auto res = get("/", device);
    EXPECT_FALSE(res && res->status == 200 && !res->body.empty()) << "the connection closed at once";
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // The request is counted on arrival while no token exists yet, which tells receiving it from
    // running its route.
    EXPECT_EQ(server().requestCount("GET", "/"), 1) << "received";
    EXPECT_TRUE(server().tokens().issued().empty()) << "not yet seen by its route";
    ASSERT_EQ(post("/__sandbox/release", "{}")->status, 200);
    // Polled rather than read once, since the route may run a little after the release is
    // answered. The log lines are put together only if this fails.
    EXPECT_TRUE(waitFor([&] { return server().tokens().issued().size() == 1; })) << "seen once released" << [&] {
        std::string all;
        for (const auto& line : logged()) all += "\n" + line;
        return all;
    }();
    // Reaching the route after the hold must not count the request a second time.
    EXPECT_EQ(server().requestCount("GET", "/"), 1) << "counted once";

    // Held without the drop: the answer follows the hold.
    server().reset();
    // Without a drop the client stays connected. After the reset above, the one token counted
    // below can only come from this request.
    ASSERT_EQ(post("/__sandbox/faults", R"({"method":"GET","path":"/","holdMs":300,"times":1})")->status, 200);
    res = get("/", device);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_TRUE(nlohmann::json::parse(res->body, nullptr, false).contains("access_token"));
    EXPECT_EQ(server().tokens().issued().size(), 1u);

    // A server that stops lets a held request go without its route.
    server().reset();
    // The connection is dropped again so that the client returns at once and leaves a held request
    // behind for stop() to deal with.
    post("/__sandbox/faults", R"({"method":"GET","path":"/","holdMs":600000,"dropConnection":true})");
    get("/", device);
    const auto stopping = std::chrono::steady_clock::now();
    server().stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(10));
    // Stopping ends the hold without running the route, so no token may appear.
    EXPECT_TRUE(server().tokens().issued().empty());
}

TEST_F(SandboxFaults, CountersCountCarrierRequestsOnly) {
    get(kConfig);
    get(kConfig + "?cache=1");
    get("/es" + kConfig);
    get("/__sandbox/counters");
    // The query is cut off before counting, so the first two requests share an entry. The "/es"
    // path is counted as a route of its own.
    EXPECT_EQ(server().requestCount("GET", kConfig), 2);
    auto counted = nlohmann::json::parse(get("/__sandbox/counters")->body);
    EXPECT_EQ(counted, (nlohmann::json{{"GET " + kConfig, 2}, {"GET /es" + kConfig, 1}}));

    // Puts something into each kind of state, so the reset below has tokens, maintenance, a fault
    // and counters to clear.
    magToken();
    server().setMaintenance(true);
    server().addFault(*sandbox::Fault::failureFromFlag("GET:/x=500"));
    post("/__sandbox/reset", "{}");
    // Empty even though the reset itself came in as a request, because control routes are not
    // counted.
    EXPECT_TRUE(server().counters().empty());
    EXPECT_FALSE(server().maintenance());
    EXPECT_TRUE(server().faults().empty());
    EXPECT_TRUE(server().tokens().issued().empty());
}

TEST_F(SandboxFaults, ContentIsServedPerLanguageFromTheFixtureFolder) {
    struct Case {
        std::string target;
        int status;
        std::string hello;
    };
    // Besides plain hits and misses, this covers a Spanish document that is absent, which gives
    // 404 and not the English one, and encoded "..", "%2e%2e", and encoded slashes, which must not
    // lead out of the served folder.
    const Case cases[] = {
        {"/content/app/i18n/veltro/ios/en_us.json", 200, "Hello"},
        {"/es/content/app/i18n/veltro/ios/en_us.json", 200, "Hola"},
        {"/content/app/i18n/veltro/ios/missing.json", 404, ""},
        {"/es/content/app/i18n/veltro/ios/config/en_us.json", 404, ""},
        {"/content/%2e%2e/accounts.json", 404, ""},
        {"/es/%2e%2e/en/content/app/i18n/veltro/ios/en_us.json", 404, ""},
        {"/content/app/i18n/veltro/ios/%2Fetc%2Fpasswd", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        auto res = get(c.target);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // An empty greeting marks a row that expects 404, where there is no document to read.
        if (!c.hello.empty()) {
            EXPECT_EQ(nlohmann::json::parse(res->body)["hello"], c.hello);
        }
    }
}

TEST_F(SandboxFaults, ForcedUpdateReplacesTheConfigurationsVersion) {
    EXPECT_EQ(nlohmann::json::parse(get(kConfig)->body)["version_num"], "1.0.0");
    post("/__sandbox/version", R"({"version_num":"99.0.0"})");
    // One version applies to the configuration of both languages, though the files have different
    // names.
    for (const std::string& target : {kConfig, std::string("/es/content/app/i18n/veltro/ios/config/es_us.json")}) {
        auto document = nlohmann::json::parse(get(target)->body);
        EXPECT_EQ(document["version_num"], "99.0.0") << target;
        // Only the version is replaced; the document's other fields must still be there.
        EXPECT_TRUE(document.contains("language"));
    }
    // Other documents are served as they are.
    EXPECT_FALSE(nlohmann::json::parse(get("/content/app/i18n/veltro/ios/en_us.json")->body).contains("version_num"));
    // A null gives the fixture's own version back.
    post("/__sandbox/version", R"({"version_num":null})");
    EXPECT_EQ(nlohmann::json::parse(get(kConfig)->body)["version_num"], "1.0.0");
}

TEST_F(SandboxFaults, AConfigurationValueIsReplacedUntilGivenBackOrReset) {
    // Gives "absent" when the document lacks the key, so the same helper can show that other
    // documents were not touched.
    const auto value = [&](const std::string& target) {
        return nlohmann::json::parse(get(target)->body).value("veltroLocationSDKstatus", std::string("absent"));
    };
    // Remembered instead of written out, so the test holds whatever value the fixture has, or if
    // it has none.
    const std::string own = value(kConfig);
    EXPECT_EQ(post("/__sandbox/config", R"({"key":"veltroLocationSDKstatus","value":"true"})")->status, 200);
    post("/__sandbox/version", R"({"version_num":"99.0.0"})");
    auto document = nlohmann::json::parse(get(kConfig)->body);
    EXPECT_EQ(document["veltroLocationSDKstatus"], "true");
    EXPECT_EQ(document["version_num"], "99.0.0") << "both replacements hold";
    EXPECT_EQ(value("/content/app/i18n/veltro/ios/en_us.json"), "absent") << "only the configuration changes";
    post("/__sandbox/config", R"({"key":"veltroLocationSDKstatus","value":null})");
    EXPECT_EQ(value(kConfig), own);
    server().setConfigValue("veltroLocationSDKstatus", "true");
    // Unlike the null above, which gives back a single key, a reset drops the replacement without
    // naming it.
    server().reset();
    EXPECT_EQ(value(kConfig), own);
}

TEST_F(SandboxFaults, StartsAndStopsRepeatedly) {
    // A server of its own, apart from the fixture's, because this test starts and stops it several
    // times.
    sandbox::SandboxServer server(options);
    for (int round = 0; round < 3; ++round) {
        // Port 0 leaves the choice to the system, and start() returns the port it got. The port
        // may differ each round, so the client is made anew.
        const int port = server.start(0);
        ASSERT_GT(port, 0);
        EXPECT_TRUE(server.isRunning());
        httplib::Client c("127.0.0.1", port);
        EXPECT_EQ(c.Get(kConfig.c_str())->status, 200);
        server.stop();
        EXPECT_FALSE(server.isRunning());
        EXPECT_FALSE(httplib::Client("127.0.0.1", port).Get(kConfig.c_str()));
    }
    // One request in each of three rounds: counters outlive stop() and start(), and the attempts
    // made after stopping never arrived.
    EXPECT_EQ(server.requestCount("GET", kConfig), 3);

    // A port in use cannot be taken.
    const int taken = server.start(0);
    sandbox::SandboxServer second(options);
    EXPECT_EQ(second.start(taken), -1);
    EXPECT_FALSE(second.isRunning());
}

} // namespace faults_and_control_tests
