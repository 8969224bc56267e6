#include <gtest/gtest.h>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/Connection/HttpHeaderString.hpp"
#include "VeltroCommon/Data/Connection/HttpStatusCode.hpp"

namespace veltro {
namespace connection_records_tests {

TEST(ConnectionRecords, RequestFromUrlAndMethodOnlyHasTheDefaults) {
    auto request = ConnectionRequest::make("https://host/a?b=1", HttpMethod::POST);
    EXPECT_EQ(request->requestURL, "https://host/a?b=1");
    EXPECT_EQ(request->httpMethod, HttpMethod::POST);
    EXPECT_EQ(request->requestContentType, ContentType::json);
    EXPECT_EQ(request->configurationType, ConfigurationType::defaultConfiguration);
    EXPECT_FALSE(request->postData.has_value());
    EXPECT_TRUE(request->postDictionary.is_object() && request->postDictionary.empty());
    EXPECT_TRUE(request->requestCustomHeaders.is_object() && request->requestCustomHeaders.empty());
    EXPECT_FALSE(request->id.has_value());
    EXPECT_FALSE(request->enableAuthSecurity);
    EXPECT_FALSE(request->enableBOTSensor);

    request->setConfigurationType(ConfigurationType::ephemeral);
    EXPECT_EQ(request->configurationType, ConfigurationType::ephemeral);
}

TEST(ConnectionRecords, MethodAndContentTypeTexts) {
    struct Case {
        HttpMethod method;
        const char* text;
    };
    for (const auto& c : {Case{HttpMethod::GET, "GET"}, Case{HttpMethod::POST, "POST"}, Case{HttpMethod::PUT, "PUT"},
                          Case{HttpMethod::DELETE, "DELETE"}}) {
        EXPECT_EQ(ConnectionRequest::make("u", c.method)->getHttpMethod(), c.text);
    }
    EXPECT_EQ(contentTypeText(ContentType::json), "application/json");
    EXPECT_EQ(contentTypeText(ContentType::pdf), "application/pdf");
    EXPECT_EQ(contentTypeText(ContentType::form), "application/x-www-form-urlencoded");
    EXPECT_EQ(contentTypeText(ContentType::xml_UTF8), "text/xml; charset=utf-8");
    EXPECT_EQ(contentTypeText(ContentType::jsonV1), "application/v1.0+json");
}

TEST(ConnectionRecords, HeaderValueOnlyForExactNameAndTextValue) {
    auto request = ConnectionRequest::make("u", HttpMethod::GET);
    request->requestCustomHeaders = {{"Content-Type", "application/json"}, {"count", 3}, {"flag", true},
                                     {"nothing", nullptr}};
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    for (const auto& c : {Case{"Content-Type", "application/json"}, Case{"content-type", std::nullopt},
                          Case{"missing", std::nullopt}, Case{"count", std::nullopt}, Case{"flag", std::nullopt},
                          Case{"nothing", std::nullopt}}) {
        EXPECT_EQ(request->getHeaderValue(c.name), c.expected) << c.name;
    }
}

TEST(ConnectionRecords, ResultRecordsKeepTheIdOfTheirMoment) {
    auto request = ConnectionRequest::make("u", HttpMethod::GET, ContentType::json, std::string("first"));
    auto response = std::make_shared<ConnectionResponse>(request, 404, "body", nlohmann::json{{"A", "b"}});
    auto failure = std::make_shared<ConnectionErrorResponse>(request, ErrorConstants::error_SYSTEM, response);
    request->id = "second";
    EXPECT_EQ(response->requestId, "first");
    EXPECT_EQ(failure->requestId, "first");
    EXPECT_EQ(failure->connectionResponse, response);
    EXPECT_EQ(failure->connectionResponse->status, 404);
    EXPECT_EQ(failure->connectionResponse->data, "body");

    auto anonymous = ConnectionRequest::make("u", HttpMethod::GET);
    EXPECT_FALSE(ConnectionResponse(anonymous, 200, "", nlohmann::json::object()).requestId.has_value());
    EXPECT_FALSE(ConnectionErrorResponse(anonymous, ErrorConstants::error_NO_CONNECTIVITY).requestId.has_value());
    EXPECT_EQ(ConnectionErrorResponse(anonymous, ErrorConstants::error_NO_CONNECTIVITY).connectionResponse, nullptr);
}

TEST(ConnectionRecords, FailureBeforeAnyRequestExisted) {
    auto failure = ConnectionErrorResponse::getConnectioErrorResponse("file missing");
    ASSERT_NE(failure, nullptr);
    ASSERT_NE(failure->request, nullptr);
    EXPECT_EQ(failure->errorConstants, ErrorConstants::error_UNKNOWN);
    EXPECT_EQ(failure->request->requestURL, "");
    EXPECT_EQ(failure->request->httpMethod, HttpMethod::GET);
    EXPECT_EQ(failure->connectionResponse, nullptr);
    EXPECT_FALSE(failure->requestId.has_value());
}

TEST(ConnectionRecords, NamedStatusesAndHeaderNames) {
    EXPECT_EQ(rawValue(HttpStatusCode::temporaryRedirect), 302);
    EXPECT_EQ(rawValue(HttpStatusCode::permanentRedirect), 301);
    EXPECT_EQ(rawValue(HttpStatusCode::partialSuccess), 207);
    EXPECT_EQ(rawValue(HttpStatusCode::unprocessableEntity), 422);
    EXPECT_EQ(fromRawValue<HttpStatusCode>(403), HttpStatusCode::forbidden);
    EXPECT_EQ(fromRawValue<HttpStatusCode>(307), std::nullopt);
    EXPECT_EQ(rawValue(HttpHeaderString::CONTENT_LENGTH), "Content-Length");
}

} // namespace connection_records_tests
} // namespace veltro
