#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/System/DeviceInfo.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentInteractor.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace lumora_content_repository_impl_tests {

using nlohmann::json;
using veltro::ErrorConstants;
using Properties = LumoraContentEntity::Component::ComponentProperties;

constexpr const char* kPath = "/content/app/veltro/en_us/account/getready/_jcr_content.components.json";

std::string document(const std::string& yes) {
    json props = json::object();
    for (const auto& [field, key] : Properties::textKeys()) {
        props[key] = "";
    }
    props["qvYesButton"] = yes;
    props["qvSplashDescBullets"] = json::array();
    props["qvConfirmationDescBullets"] = json::array();
    return json{{"id", "getready"}, {"title", "t"}, {"components", json::array({{{"ComponentProperties", props}}})}}
        .dump();
}

class LumoraContentTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    }

    struct Result {
        int calls = 0;
        std::shared_ptr<LumoraContentEntity> content;
        std::shared_ptr<ErrorEntity> error;
        std::string yes() const { return content ? content->components.componentProperties.yesButton : ""; }
    };
    // `run` false: the status block keeps the work and never runs it.
    Result load(bool run = true, bool* returnedBeforeSuccess = nullptr) {
        auto result = std::make_shared<Result>();
        bool returned = false;
        LumoraContentInteractor().getAEMContent(
            [result, &returned, returnedBeforeSuccess](auto content) {
                ++result->calls;
                result->content = content;
                if (returnedBeforeSuccess) *returnedBeforeSuccess = !returned;
            },
            [result](auto error) { ++result->calls; result->error = error; },
            [this, run](std::function<void()> work) {
                ++statusBlockCalls;
                if (run) work();
            });
        returned = true;
        loop->runUntilIdle();
        return *result;
    }
    static std::string content() { return std::string(kContent) + kPath; }
    static void useLanguage(const std::string& language) {
        auto info = platform::DeviceInfo::current();
        info.preferredLanguages = {language};
        platform::DeviceInfo::setCurrent(info);
    }
};

TEST_F(LumoraContentTest, AFreshEntryAnswersAtOnceAndAnExpiredOneIsReplaced) {
    // The document goes through the gateway manager: it carries the session's token.
    fake->script(content(), Answer::respond(200, document("Yes")));
    auto first = load();
    EXPECT_EQ(first.yes(), "Yes");
    ASSERT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(SentRequests::header(*fake->lastRequest(), "access_token"), "mag-token");

    bool synchronous = false;
    EXPECT_EQ(load(true, &synchronous).yes(), "Yes");
    EXPECT_TRUE(synchronous);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 1u);

    // The sales content lifetime (450 s here), not the content one (900 s).
    fake->script(content(), Answer::respond(200, document("Yes again")));
    loop->advance(451);
    EXPECT_EQ(load().yes(), "Yes again");
    EXPECT_EQ(statusBlockCalls, 2);
    EXPECT_EQ(load().yes(), "Yes again");
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(LumoraContentTest, AnUndecodableDocumentFailsAndIsNotKept) {
    captureDebugLog();
    fake->script(content(), {Answer::respond(200, R"({"id":"x","title":"t","components":[]})"),
                                  Answer::respond(200, document("Yes"))});
    auto bad = load();
    EXPECT_EQ(bad.calls, 1);
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(bad.error->statusCode, 999);
    EXPECT_FALSE(bad.error->code || bad.error->message);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    EXPECT_EQ(load().yes(), "Yes");
    EXPECT_EQ(fake->requestCount(), 2u);

    // Transport failures carry the gateway's error.
    fake->script(content(), Answer::respond(503, R"({"errors":[{"code":"503_DOWN","message":"Later"}]})"));
    loop->advance(451);
    auto down = load();
    ASSERT_TRUE(down.error);
    EXPECT_EQ(down.error->code, "503_DOWN");
}

TEST_F(LumoraContentTest, OneEntryPerLanguageAndAlwaysTheEnglishPath) {
    fake->script(content(), {Answer::respond(200, document("Yes")), Answer::respond(200, document("Sí"))});
    EXPECT_EQ(load().yes(), "Yes");
    useLanguage("es-US");
    EXPECT_EQ(load().yes(), "Sí");
    EXPECT_EQ(fake->lastRequest()->url, content());
    useLanguage("en-US");
    EXPECT_EQ(load().yes(), "Yes");
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(LumoraContentTest, WorkThatIsNeverRunGivesNoCallback) {
    auto result = load(false);
    EXPECT_EQ(result.calls, 0);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace lumora_content_repository_impl_tests
} // namespace rizirara::testing
