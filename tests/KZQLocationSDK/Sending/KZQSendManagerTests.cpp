#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Configuration/KZQDataTypeConfiguration.hpp"
#include "KZQLocationSDK/Sending/KZQSendManager.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"

namespace kzqtest {
namespace kzq_send_manager_tests {

using namespace kzq;
using nlohmann::json;

constexpr const char* kEndpoint = "https://collect.veltro.example/location";

std::shared_ptr<KZQRecord> locationRecord(const std::string& subscriber, double latitude) {
    auto record = KZQRecord::make();
    auto core = std::make_shared<KZQCoreData>();
    core->dataType = "locationData";
    core->appSubscriberId = subscriber;
    core->timestamp = platform::TimePoint(std::chrono::seconds(1'549'000'000));
    record->setCore(core);
    auto data = std::make_shared<KZQLocationData>();
    data->geoSource = "GPS";
    data->latitude = std::to_string(latitude);
    data->wifiSsid = "HomeNetwork";
    record->setData(data);
    return record;
}

class KZQSendManagerTest : public KZQTest {
protected:
    KZQDataTypeConfiguration configuration(std::optional<std::string> endpoint = kEndpoint) {
        KZQDataTypeConfiguration config(KZQDataType::locationData, nullptr);
        config.setCollectionEndpoint(std::move(endpoint));
        return config;
    }

    struct Result {
        int calls = 0;
        bool success = false;
        std::optional<KZQError> error;
    };
    void send(const std::vector<std::shared_ptr<KZQRecord>>& records, const KZQDataTypeConfiguration& config,
              Result& result) {
        sender->sendRecords(records, config, [&result](bool success, std::optional<KZQError> error) {
            ++result.calls;
            result.success = success;
            result.error = std::move(error);
        });
        loop->runUntilIdle();
    }

    std::shared_ptr<KZQSendManager> sender = KZQSendManager::make(nullptr, KZQEndpointPolicy({"collect.veltro.example"}));
};

TEST_F(KZQSendManagerTest, OneEnvelopeWithAnEventPerRecordUnderEachRecordsSubscriber) {
    transport->script(kEndpoint, Answer::respond(204));
    Result result;
    send({locationRecord("sub-A", 1), locationRecord("sub-A", 2), locationRecord("sub-A", 3)}, configuration(),
         result);
    ASSERT_EQ(result.calls, 1);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(sender->lastSendStatus(), "sent 3 records");

    auto request = transport->lastRequest();
    ASSERT_TRUE(request && request->body);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(platform::headerValue(request->headers, "content-type"), "application/json");
    auto envelope = json::parse(*request->body);
    EXPECT_EQ(envelope["producerName"], "LocationSDK");
    EXPECT_EQ(envelope["producerVersion"], "1.0 (1)");
    EXPECT_EQ(envelope["platform"], "iOS");
    EXPECT_EQ(envelope["postSentTimeStamp"], "1550000000") << "the time of sending, not of collection";
    EXPECT_EQ(envelope["producerIds"], json({{"producerConfigVersion", "2.0.0"}, {"producerPackageName", "MyVeltro"}}));
    ASSERT_EQ(envelope["producerEvents"].size(), 3u);
    for (const auto& event : envelope["producerEvents"]) {
        EXPECT_EQ(event["coreData"]["appSubscriberId"], "sub-A");
        EXPECT_EQ(event["coreData"]["timestamp"], "1549000000");
        EXPECT_EQ(event["locationData"]["geoSource"], "GPS");
    }
}

TEST_F(KZQSendManagerTest, OnlyA2xxAnswerIsASuccess) {
    struct Case {
        Answer answer;
        bool success;
        long code;
        const char* status;
    };
    const Case cases[] = {
        {Answer::respond(200), true, 0, "sent 1 records"},
        {Answer::respond(299), true, 0, "sent 1 records"},
        {Answer::respond(300), false, 300, "error"},
        {Answer::respond(199), false, 199, "error"},
        {Answer::respond(503, "<html>down</html>"), false, 503, "error"},
        {Answer::failure(platform::HttpError::timedOut, "timed out"), false, platform::HttpError::timedOut, "error"},
    };
    for (const auto& c : cases) {
        transport->script(kEndpoint, c.answer);
        Result result;
        send({locationRecord("sub-A", 1)}, configuration(), result);
        ASSERT_EQ(result.calls, 1);
        EXPECT_EQ(result.success, c.success) << c.code;
        EXPECT_EQ(sender->lastSendStatus(), c.status) << c.code;
        if (!c.success) {
            ASSERT_TRUE(result.error);
            EXPECT_EQ(result.error->code, c.code);
        }
    }
}

TEST_F(KZQSendManagerTest, EndpointsThatAreMissingOrNotAllowedSendNothing) {
    struct Case {
        std::optional<std::string> endpoint;
        long code;
    };
    const Case cases[] = {
        {std::nullopt, KZQSendManagerErrorCodeNoEndpoint},
        {"http://collect.veltro.example/location", KZQSendManagerErrorCodeEndpointNotAllowed},
        {"https://collect.evil.example/location", KZQSendManagerErrorCodeEndpointNotAllowed},
    };
    for (const auto& c : cases) {
        LogWatch watch;
        Result result;
        send({locationRecord("sub-A", 1)}, configuration(c.endpoint), result);
        ASSERT_EQ(result.calls, 1);
        EXPECT_FALSE(result.success);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->domain, KZQSendManagerErrorDomain);
        EXPECT_EQ(result.error->code, c.code);
        EXPECT_EQ(watch.count("Send ", KZQLLogLevelWarn), 1);
    }
    EXPECT_EQ(transport->requestCount(), 0u);
    EXPECT_EQ(sender->lastSendStatus(), std::nullopt);
}

TEST_F(KZQSendManagerTest, TheBodyNeverReachesTheLog) {
    transport->script(kEndpoint, Answer::respond(200));
    LogWatch watch;
    Result result;
    send({locationRecord("sub-A", 41.881832)}, configuration(), result);
    ASSERT_TRUE(result.success);
    const auto text = watch.text();
    EXPECT_NE(text.find("For sending: 1 locationData records."), std::string::npos) << text;
    EXPECT_EQ(text.find("41.88"), std::string::npos) << text;
    EXPECT_EQ(text.find("HomeNetwork"), std::string::npos) << text;
    EXPECT_EQ(text.find("sub-A"), std::string::npos) << text;
}

} // namespace kzq_send_manager_tests
} // namespace kzqtest
