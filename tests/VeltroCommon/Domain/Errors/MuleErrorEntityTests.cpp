/*
 * Checks how an HTTP answer is turned into an error object. MuleErrorEntity::parse gives a
 * MuleErrorEntity with status, URL, code and message when the body is a JSON object, and otherwise
 * a plain error that carries just the category and the defaults. The helper answer builds the
 * responses for the table of body shapes; the remaining tests cover a missing response, a response
 * without a request, and the constructor called directly.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Errors/MuleErrorEntity.hpp"

namespace veltro {
namespace mule_error_entity_tests {

// The query part is deliberate: api is expected to hold the request's URL in full, not cut off at
// the question mark.
constexpr const char* kURL = "https://gateway.example.test/api/digital/account/12?x=1";

// Attaches a GET request for kURL, since that is where the parsed error takes its api from. The
// response headers play no part here and are an empty object.
std::shared_ptr<ConnectionResponse> answer(long long status, std::string body) {
    auto request = ConnectionRequest::make(kURL, HttpMethod::GET);
    return std::make_shared<ConnectionResponse>(request, status, std::move(body), nlohmann::json::object());
}

// code and message are the expected results. The status is expected back only when readBody is
// true; otherwise the error keeps 999.
struct EnvelopeRow {
    const char* name;
    long long status;
    std::string body;
    bool readBody;  // a MuleErrorEntity with the answer's status and the URL
    std::optional<std::string> code;
    std::optional<std::string> message;
};

// The rows fix an order of precedence. A list of objects under errors supplies its first entry,
// and an empty list supplies nothing, even when the top level has a code; if errors is no list, or
// holds something other than objects, the top level is read instead. Within the chosen object
// errorCode beats code and errorMessage beats message, but only as texts:
// {"code":"S","errorCode":7} gives "S".
TEST(MuleErrorEntity, ReadsEachEnvelopeShape) {
    const std::vector<EnvelopeRow> rows = {
        {"empty body", 500, "", false, std::nullopt, std::nullopt},
        {"markup page", 500, "<html><body>Bad gateway</body></html>", false, std::nullopt, std::nullopt},
        {"bare JSON string", 500, "\"down\"", false, std::nullopt, std::nullopt},
        {"bare number", 500, "42", false, std::nullopt, std::nullopt},
        {"array of error objects", 400, R"([{"code":"A","message":"a"}])", false, std::nullopt, std::nullopt},
        {"errors list", 401, R"({"errors":[{"code":"MULE-108","message":"Wrong password"}]})", true, "MULE-108",
         "Wrong password"},
        {"errorCode wins, listed first", 400, R"({"errors":[{"errorCode":"E2","code":"E1"}]})", true, "E2",
         std::nullopt},
        {"errorCode wins, listed last", 400, R"({"errors":[{"code":"E1","errorCode":"E2"}]})", true, "E2",
         std::nullopt},
        {"errorMessage wins", 400, R"({"errors":[{"message":"m1","errorMessage":"m2"}]})", true, std::nullopt, "m2"},
        {"flat object", 422, R"({"code":"C","errorCode":"EC","message":"M"})", true, "EC", "M"},
        {"only the first entry", 400, R"({"errors":[{"code":"FIRST"},{"code":"SECOND","message":"x"}]})", true,
         "FIRST", std::nullopt},
        {"empty errors list hides the top level", 400, R"({"errors":[],"code":"TOP"})", true, std::nullopt,
         std::nullopt},
        {"mixed errors list falls back to the top level", 400, R"({"errors":[{"code":"IN"},"text"],"code":"TOP"})",
         true, "TOP", std::nullopt},
        {"errors as a string", 400, R"({"errors":"broken","code":"TOP"})", true, "TOP", std::nullopt},
        {"errors as an object", 400, R"({"errors":{"code":"IN"},"code":"TOP"})", true, "TOP", std::nullopt},
        {"errors null", 400, R"({"errors":null,"message":"TOP"})", true, std::nullopt, "TOP"},
        {"numeric code is dropped", 403, R"({"code":403,"message":"Forbidden"})", true, std::nullopt, "Forbidden"},
        {"null and object members are dropped", 403, R"({"code":null,"errorCode":{"a":1},"message":"m"})", true,
         std::nullopt, "m"},
        {"numeric errorCode keeps the string code", 400, R"({"code":"S","errorCode":7})", true, "S", std::nullopt},
        {"other members ignored", 500, R"({"status":"fail"})", true, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto error = MuleErrorEntity::parse(answer(row.status, row.body), ErrorConstants::error_EXTERNAL);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->errorConstant, ErrorConstants::error_EXTERNAL);
        // parse returns the base type, so the cast is what tells an error read from the body from
        // the plain one.
        EXPECT_EQ(dynamic_cast<MuleErrorEntity*>(error.get()) != nullptr, row.readBody);
        // A 500 with an empty body therefore reports 999, while a 401 with an errors list reports
        // 401.
        EXPECT_EQ(error->statusCode, row.readBody ? row.status : 999);
        EXPECT_EQ(error->api, row.readBody ? std::optional<std::string>(kURL) : std::nullopt);
        EXPECT_EQ(error->code, row.code);
        EXPECT_EQ(error->message, row.message);
    }
}

// A null response is accepted and still gives an error object, so a caller has something to report
// when no answer arrived.
TEST(MuleErrorEntity, WithoutAnAnswerGivesThePlainErrorOfTheCategory) {
    auto error = MuleErrorEntity::parse(nullptr, ErrorConstants::error_PARSER);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(dynamic_cast<MuleErrorEntity*>(error.get()), nullptr);
    EXPECT_EQ(error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(error->code, std::nullopt);
    EXPECT_EQ(error->message, std::nullopt);
    EXPECT_EQ(error->api, std::nullopt);
    EXPECT_EQ(error->statusCode, 999);
}

// Without a request there is no URL to take, yet the code and status must still be read from the
// response itself.
TEST(MuleErrorEntity, AnswerWithoutRequestKeepsTheBodyAndLeavesApiAbsent) {
    auto response = std::make_shared<ConnectionResponse>(nullptr, 401, R"({"code":"X"})", nlohmann::json::object());
    auto error = MuleErrorEntity::parse(response, ErrorConstants::error_AUTH_FAIL);
    EXPECT_EQ(error->code, "X");
    EXPECT_EQ(error->statusCode, 401);
    EXPECT_EQ(error->api, std::nullopt);
}

// Calls the constructor directly, past the check in parse that gives a plain error for such
// bodies. Here the status serves as the code, so 503 becomes "503"; an object that merely lacks a
// code leaves it absent.
TEST(MuleErrorEntity, BodyThatIsNoObjectGivesTheStatusAsCode) {
    for (const auto& data : {nlohmann::json::array({1}), nlohmann::json("text"), nlohmann::json(nullptr)}) {
        MuleErrorEntity error(ErrorConstants::error_SYSTEM, 503, data);
        EXPECT_EQ(error.code, "503") << data.dump();
        EXPECT_EQ(error.message, std::nullopt);
        EXPECT_EQ(error.statusCode, 503);
        EXPECT_EQ(error.errorConstant, ErrorConstants::error_SYSTEM);
    }
}

} // namespace mule_error_entity_tests
} // namespace veltro
