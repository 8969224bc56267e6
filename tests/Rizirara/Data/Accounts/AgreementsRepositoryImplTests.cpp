/*
 * Downloads agreement documents through AgreementsInteractorImpl and checks the URL asked for, the
 * file written and what is left on disk after a failure. The file name is the document id followed
 * by "agreements.pdf" in the documents folder, so a second download with the same id works on the
 * same file. start() leaves the call pending so that a test can look at the state in between,
 * while download() also runs the loop and returns the finished result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Accounts/Agreements/AgreementsInteractorImpl.hpp"
#include "tests/Rizirara/Data/SubscriptionContract/ContractsTest.hpp"

namespace rizirara::testing {
namespace agreements_repository_impl_tests {

using veltro::ErrorConstants;

class AgreementsTest : public ContractsTest {
protected:
    struct Result {
        // Counts both callbacks, so 1 means one single answer.
        int calls = 0;
        std::filesystem::path file;
        std::shared_ptr<ErrorEntity> error;
    };
    // The download asked for; its result fills in as it answers.
    std::shared_ptr<Result> start(const std::string& documentId, ContractType type) {
        auto result = std::make_shared<Result>();
        AgreementsInteractorImpl().getAgreements(
            kAccount, "2024-01-02", documentId, type,
            [result](std::filesystem::path file) { ++result->calls; result->file = std::move(file); },
            [result](std::shared_ptr<ErrorEntity> error) { ++result->calls; result->error = std::move(error); });
        return result;
    }
    Result download(const std::string& documentId, ContractType type) {
        auto result = start(documentId, type);
        loop->runUntilIdle();
        // This is a copy, so a callback that ran later would not show in it; a test that holds an
        // answer back has to use start().
        return *result;
    }
    std::string documentURL(const std::string& documentId, const std::string& type) const {
        // The values are joined in unescaped and the whole URL has to match, including the order
        // of the parameters.
        return gateway("/api/digital/accounts/100000001/document?startDate=2024-01-02&documentId=" + documentId +
                       "&type=" + type);
    }
};

TEST_F(AgreementsTest, TheKindIsSentAsTheGatewayNamesIt) {
    struct Case {
        ContractType type;
        const char* sent;
    };
    // Two kinds share a name: zuvaLease and lease are both sent as LEASE.
    const Case cases[] = {{ContractType::zuvaLease, "LEASE"}, {ContractType::lease, "LEASE"},
                          {ContractType::loan, "LOAN"},       {ContractType::subsidy, "SUBSIDY"},
                          {ContractType::fullPrice, "FULLPRICE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        fake->script(documentURL("D1", c.sent), Answer::respond(200, "%PDF"));
        auto result = download("D1", c.type);
        ASSERT_EQ(result.calls, 1);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(fake->lastRequest()->url, documentURL("D1", c.sent));
    }
}

TEST_F(AgreementsTest, TheDocumentIsReplacedAndAFailedDownloadLeavesNone) {
    // The answers are used up in order, one for each request to this URL.
    fake->script(documentURL("D1", "LOAN"),
                 std::vector<Answer>{Answer::respond(200, "first"), Answer::respond(200, "not a pdf"),
                                     Answer::respond(404, R"({"errors":[{"code":"NOT_FOUND","message":"gone"}]})")});
    auto first = download("D1", ContractType::loan);
    EXPECT_EQ(first.file.filename(), "D1agreements.pdf");
    EXPECT_EQ(first.file.parent_path(), documentsFolder());
    auto second = download("D1", ContractType::loan);
    // The body is stored without checking that it is a PDF; the 200 is enough.
    EXPECT_EQ(readFile(second.file), "not a pdf");
    auto failed = download("D1", ContractType::loan);
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, "NOT_FOUND");
    EXPECT_EQ(failed.error->statusCode, 404);
    // The second download wrote to this same path, so the failed third one removed a file that was
    // there.
    EXPECT_FALSE(std::filesystem::exists(first.file));

    // Offline: nothing stored either.
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    auto offline = download("D1", ContractType::loan);
    ASSERT_TRUE(offline.error);
    EXPECT_EQ(offline.error->errorConstant, ErrorConstants::error_NO_CONNECTIVITY);
    EXPECT_FALSE(std::filesystem::exists(first.file));
}

// The earlier copy is gone while the new request is still on its way, not
// only once an answer says the download failed.
TEST_F(AgreementsTest, TheEarlierFileIsGoneBeforeTheRequestLeaves) {
    // The held answer lets the loop go idle while the second request is still open, which is the
    // moment the test looks at.
    fake->script(documentURL("D1", "LOAN"),
                 std::vector<Answer>{Answer::respond(200, "first"), Answer::hold(Answer::respond(200, "second"))});
    const auto first = download("D1", ContractType::loan);
    ASSERT_EQ(readFile(first.file), "first");

    const auto result = start("D1", ContractType::loan);
    loop->runUntilIdle();
    ASSERT_EQ(fake->requestCount(), 2u);
    // No callback has run yet, so the file's absence below cannot be the result of an answer.
    EXPECT_EQ(result->calls, 0);
    EXPECT_FALSE(std::filesystem::exists(first.file)) << "the held request's document is still the old one";

    fake->releaseAll();
    loop->runUntilIdle();
    ASSERT_EQ(result->calls, 1);
    EXPECT_EQ(readFile(result->file), "second");
}

// An empty document id still names the file and the query; an empty body is
// the document as the gateway sent it.
TEST_F(AgreementsTest, AnEmptyDocumentIdAndAnEmptyBodyAreKeptAsTheyCome) {
    fake->script(documentURL("", "SUBSIDY"), Answer::respond(200, ""));
    const auto result = download("", ContractType::subsidy);
    ASSERT_EQ(result.calls, 1);
    ASSERT_FALSE(result.error);
    EXPECT_EQ(fake->lastRequest()->url, documentURL("", "SUBSIDY"));
    // An empty id adds nothing in front, which leaves just the fixed part of the name.
    EXPECT_EQ(result.file, documentsFolder() / "agreements.pdf");
    ASSERT_TRUE(std::filesystem::exists(result.file));
    EXPECT_EQ(readFile(result.file), "");
}

TEST_F(AgreementsTest, ADocumentIdThatCouldLeaveTheFolderIsRefused) {
    const auto folder = documentsFolder();
    std::filesystem::create_directories(folder / "a");
    // These two files lie exactly where "../x" and "a/b" would lead once "agreements.pdf" is
    // appended. An earlier copy is deleted before the request leaves, so an id checked too late
    // would cost one of them.
    writeFile(folder.parent_path() / "xagreements.pdf", "outside");
    writeFile(folder / "a" / "bagreements.pdf", "inside");
    // The refusal goes beyond ids that lead to a real path elsewhere: a bare ".." would only give
    // "..agreements.pdf", and the backslash is refused whether or not the platform treats it as a
    // separator.
    for (const char* documentId : {"../x", "a/b", "..", "a\\b"}) {
        SCOPED_TRACE(documentId);
        auto refused = download(documentId, ContractType::lease);
        EXPECT_EQ(refused.calls, 1);
        ASSERT_TRUE(refused.error);
        EXPECT_EQ(refused.error->errorConstant, ErrorConstants::error_EXTERNAL);
    }
    // The id is refused before anything is sent.
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(readFile(folder.parent_path() / "xagreements.pdf"), "outside");
    EXPECT_EQ(readFile(folder / "a" / "bagreements.pdf"), "inside");
}

} // namespace agreements_repository_impl_tests
} // namespace rizirara::testing
