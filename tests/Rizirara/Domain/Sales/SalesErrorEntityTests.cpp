#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/SalesErrorEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

namespace rizirara {
namespace sales_error_entity_tests {

using veltro::ConnectionRequest;
using veltro::ConnectionResponse;
using veltro::ErrorConstants;

std::shared_ptr<ConnectionResponse> answer(long long status, const std::string& body) {
    auto request = ConnectionRequest::make("https://gateway.example/api/sales/cart", veltro::HttpMethod::POST);
    return std::make_shared<ConnectionResponse>(request, status, body, nlohmann::json::object());
}

TEST(SalesErrorEntityTest, ReadsCodeAndMessageFromEachBodyShape) {
    struct Case {
        std::string body;
        std::optional<std::string> code;
        std::optional<std::string> message;
    };
    const std::vector<Case> cases = {
        // A list under "error" -> "errors": its first entry.
        {R"({"error":{"errors":[{"code":"A1","message":"first"},{"code":"A2"}]}})", "A1", "first"},
        // An empty list reads nothing (and does not fall back to the top level).
        {R"({"code":"TOP","error":{"errors":[]}})", std::nullopt, std::nullopt},
        // A single object under "errors".
        {R"({"error":{"errors":{"errorCode":"B1","description":"single"}}})", "B1", "single"},
        // Anything else: the top level itself.
        {R"({"code":"C1","errorMessage":"top"})", "C1", "top"},
        {R"({"error":{"errors":"text"},"code":"C2"})", "C2", std::nullopt},
        {R"({"error":"text","message":"m"})", std::nullopt, "m"},
        {R"({"error":{"errors":[{"code":"D1"},"x"]},"code":"D2"})", "D2", std::nullopt},
        // Later keys win; non-strings are skipped.
        {R"({"code":"c","errorCode":"ec","message":"m","errorMessage":"em","description":"d","errorDescription":"ed"})",
         "ec", "ed"},
        {R"({"code":"c","errorCode":12,"message":"m","errorDescription":null})", "c", "m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto error = SalesErrorEntity::parse(answer(422, c.body), ErrorConstants::error_EXTERNAL);
        ASSERT_TRUE(std::dynamic_pointer_cast<SalesErrorEntity>(error));
        EXPECT_EQ(error->code, c.code);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->statusCode, 422);
        EXPECT_EQ(error->api, "https://gateway.example/api/sales/cart");
    }
}

TEST(SalesErrorEntityTest, BodiesThatAreNoObjectGiveAPlainError) {
    for (const char* body : {"", "not json", "[]", "\"text\"", "12"}) {
        SCOPED_TRACE(body);
        auto error = SalesErrorEntity::parse(answer(500, body), ErrorConstants::error_SYSTEM);
        EXPECT_FALSE(std::dynamic_pointer_cast<SalesErrorEntity>(error));
        EXPECT_EQ(error->errorConstant, ErrorConstants::error_SYSTEM);
        EXPECT_EQ(error->statusCode, 999);
        EXPECT_FALSE(error->code);
        EXPECT_FALSE(error->api);
    }
    auto parser = SalesErrorEntity::parse(nullptr, ErrorConstants::error_PARSER);
    EXPECT_EQ(parser->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(parser->statusCode, 999);
}

TEST(SalesErrorEntityTest, InternalIsReportedAsExternal) {
    auto error = SalesErrorEntity::parse(answer(400, R"({"code":"X"})"), ErrorConstants::error_INTERNAL);
    EXPECT_EQ(error->errorConstant, ErrorConstants::error_EXTERNAL);
    // Without a body object the category stays as given.
    EXPECT_EQ(SalesErrorEntity::parse(nullptr, ErrorConstants::error_INTERNAL)->errorConstant,
              ErrorConstants::error_INTERNAL);
    // A value that is not an object: the code is the status.
    SalesErrorEntity direct(ErrorConstants::error_SYSTEM, 503, nlohmann::json::array());
    EXPECT_EQ(direct.code, "503");
}

} // namespace sales_error_entity_tests
} // namespace rizirara
