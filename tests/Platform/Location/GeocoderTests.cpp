#include <gtest/gtest.h>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Location/FakeGeocoder.hpp"
#include "Platform/Location/SystemGeocoder.hpp"
#include "Platform/Net/FakeTransport.hpp"

#include <string>

namespace platform {
namespace geocoder_tests {

constexpr const char* kBase = "http://127.0.0.1:8480";

class GeocoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        transport = std::make_shared<FakeTransport>();
        HttpTransport::setShared(transport);
    }
    void TearDown() override { HttpTransport::setShared(nullptr); }

    // Runs one request to its answer; the answer must come exactly once and
    // never inside the call.
    GeocodeResult ask(Geocoder& geocoder, const std::string& text, std::optional<CoordinateRegion> near = std::nullopt) {
        int answers = 0;
        GeocodeResult result;
        geocoder.geocode(text, near, [&](GeocodeResult r) {
            ++answers;
            result = std::move(r);
        });
        EXPECT_EQ(answers, 0) << "answered inside the call";
        loop->runUntilIdle();
        EXPECT_EQ(answers, 1);
        return result;
    }
    static std::vector<Place> placesOf(const GeocodeResult& result) {
        const auto* places = std::get_if<std::vector<Place>>(&result);
        EXPECT_TRUE(places) << "failed: " << (places ? "" : std::get<GeocodeError>(result).message);
        return places ? *places : std::vector<Place>{};
    }
    static std::optional<GeocodeError> errorOf(const GeocodeResult& result) {
        if (const auto* error = std::get_if<GeocodeError>(&result)) return *error;
        return std::nullopt;
    }

    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<FakeTransport> transport;
};

TEST_F(GeocoderTest, TheDesktopGeocoderAsksThePlacesServiceAndReadsItsPlaces) {
    transport->scriptPrefix(std::string(kBase) + "/geocoding/v1/places",
                            FakeTransport::Answer::respond(200, R"({"places": [
        {"name": "60657", "latitude": 41.9398, "longitude": -87.6533, "locality": "Chicago",
         "administrativeArea": "IL", "postalCode": "60657", "countryCode": "US", "unknown": [1, 2]},
        {"name": "Somewhere without a position"}]})"));
    SystemGeocoder geocoder(std::string(kBase) + "/");
    const auto places = placesOf(ask(geocoder, "  60657 & more ",
                                     CoordinateRegion{{41.9, -87.6}, {0.5, 0.25}}));
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].name, "60657");
    EXPECT_EQ(places[0].coordinate, (Coordinate{41.9398, -87.6533}));
    EXPECT_EQ(places[0].locality, "Chicago");
    EXPECT_EQ(places[0].administrativeArea, "IL");
    EXPECT_EQ(places[0].postalCode, "60657");
    EXPECT_EQ(places[1].coordinate, std::nullopt);
    EXPECT_EQ(places[1].thoroughfare, std::nullopt);
    ASSERT_EQ(transport->requestCount(), 1u);
    const auto request = *transport->lastRequest();
    EXPECT_EQ(request.method, "GET");
    // Trimmed, escaped, one slash between base and path, the region beside.
    EXPECT_EQ(request.url, std::string(kBase) +
                               "/geocoding/v1/places?text=60657%20%26%20more&latitude=41.900000&longitude=-87.600000"
                               "&latitudeDelta=0.500000&longitudeDelta=0.250000");
    EXPECT_EQ(request.maximumBodyBytes, SystemGeocoder::kMaximumAnswerBytes);
    // A person typing waits for places no longer than this, however the answer comes.
    EXPECT_EQ(request.deadlineSeconds, SystemGeocoder::kMostSeconds);
    EXPECT_LT(request.deadlineSeconds, 20);
}

TEST_F(GeocoderTest, TheBaseIsTakenAtEachRequest) {
    std::string base;
    SystemGeocoder geocoder([&base] { return base; });
    EXPECT_EQ(errorOf(ask(geocoder, "Chicago"))->kind, GeocodeError::Kind::noService);
    EXPECT_EQ(transport->requestCount(), 0u);
    base = kBase;
    transport->scriptPrefix(kBase, FakeTransport::Answer::respond(200, R"({"places": []})"));
    EXPECT_TRUE(placesOf(ask(geocoder, "Chicago")).empty());
    EXPECT_EQ(transport->requestCount(), 1u);
}

// Every way a request can go wrong is an error value, never an exception and
// never an empty list read as "no such place".
TEST_F(GeocoderTest, FailuresAreErrorValues) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const struct {
        const char* what;
        FakeTransport::Answer answer;
        GeocodeError::Kind kind;
        int code;
    } cases[] = {
        {"unreachable", FakeTransport::Answer::failure(HttpError::cannotConnectToHost), GeocodeError::Kind::network,
         HttpError::cannotConnectToHost},
        {"timed out", FakeTransport::Answer::timeout(), GeocodeError::Kind::network, HttpError::timedOut},
        {"server error", FakeTransport::Answer::respond(500, R"({"places": []})"), GeocodeError::Kind::badAnswer, 500},
        {"not JSON", FakeTransport::Answer::respond(200, "<html>"), GeocodeError::Kind::badAnswer, 0},
        {"no list", FakeTransport::Answer::respond(200, R"({"place": []})"), GeocodeError::Kind::badAnswer, 0},
        {"list of texts", FakeTransport::Answer::respond(200, R"({"places": ["Chicago"]})"),
         GeocodeError::Kind::badAnswer, 0},
        {"half a position", FakeTransport::Answer::respond(200, R"({"places": [{"name": "x", "latitude": 1}]})"),
         GeocodeError::Kind::badAnswer, 0},
        {"off the earth",
         FakeTransport::Answer::respond(200, R"({"places": [{"name": "x", "latitude": 91, "longitude": 0}]})"),
         GeocodeError::Kind::badAnswer, 0},
        {"nested without end", FakeTransport::Answer::respond(200, R"({"places": [{"name": )" + deep + "}]}"),
         GeocodeError::Kind::badAnswer, 0},
        {"a position given twice",
         FakeTransport::Answer::respond(
             200, R"({"places": [{"name": "x", "latitude": 41.9, "longitude": -87.6, "latitude": 40.7}]})"),
         GeocodeError::Kind::badAnswer, 0},
        {"too long", FakeTransport::Answer::respond(200, std::string(SystemGeocoder::kMaximumAnswerBytes + 1, ' ')),
         GeocodeError::Kind::network, HttpError::dataLengthExceedsMaximum},
    };
    SystemGeocoder geocoder(kBase);
    for (const auto& c : cases) {
        transport->clearScript();
        transport->scriptPrefix(kBase, c.answer);
        const auto error = errorOf(ask(geocoder, "60657"));
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->kind, c.kind) << c.what;
        EXPECT_EQ(error->code, c.code) << c.what;
        EXPECT_FALSE(error->message.empty()) << c.what;
    }
}

TEST_F(GeocoderTest, AnEmptyTextFindsNothingWithoutAsking) {
    SystemGeocoder geocoder(kBase);
    for (const char* text : {"", "   ", "\t\n"}) {
        EXPECT_TRUE(placesOf(ask(geocoder, text)).empty()) << '"' << text << '"';
    }
    EXPECT_EQ(transport->requestCount(), 0u);
}

TEST_F(GeocoderTest, TheProcessGeocoderIsReplaceable) {
    auto fake = std::make_shared<FakeGeocoder>();
    Geocoder::setShared(fake);
    EXPECT_EQ(Geocoder::shared(), fake);
    Geocoder::setShared(nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SystemGeocoder>(Geocoder::shared()), nullptr);
    EXPECT_EQ(errorOf(ask(*Geocoder::shared(), "60657"))->kind, GeocodeError::Kind::noService);
}

TEST_F(GeocoderTest, TheFakeAnswersItsScriptOnALaterTurn) {
    FakeGeocoder geocoder;
    EXPECT_EQ(placesOf(ask(geocoder, " CHICAGO ")).at(0).locality, "Chicago");
    geocoder.setPlaces("Home", {Place{.name = "Home", .coordinate = Coordinate{1, 2}}});
    EXPECT_EQ(placesOf(ask(geocoder, "home")).at(0).coordinate, (Coordinate{1, 2}));
    EXPECT_TRUE(placesOf(ask(geocoder, "Atlantis")).empty());
    geocoder.setFailure(GeocodeError{GeocodeError::Kind::network, -1009, "offline"});
    EXPECT_EQ(errorOf(ask(geocoder, "home"))->code, -1009);
    geocoder.setFailure(std::nullopt);
    EXPECT_EQ(geocoder.requests(), (std::vector<std::string>{" CHICAGO ", "home", "Atlantis", "home"}));
}

// Held answers let a test answer an older request after a newer one.
TEST_F(GeocoderTest, TheFakeHoldsAnswersUntilReleasedInAnyOrder) {
    FakeGeocoder geocoder;
    geocoder.setHoldsAnswers(true);
    std::vector<std::string> answered;
    for (const char* text : {"60657", "10110"}) {
        geocoder.geocode(text, [&answered, text](GeocodeResult) { answered.push_back(text); });
    }
    loop->runUntilIdle();
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(geocoder.heldCount(), 2u);
    EXPECT_TRUE(geocoder.answerHeld(1));
    EXPECT_FALSE(geocoder.answerHeld(5));
    EXPECT_EQ(geocoder.answerHeld(), 1u);
    EXPECT_EQ(answered, (std::vector<std::string>{"10110", "60657"}));
}

} // namespace geocoder_tests
} // namespace platform
