/*
 * Checks SubscriptionContractInteractor and the repository behind it: reading a line's contracts,
 * creating, signing and cancelling loan contracts, buyout figures, and downloading the agreement
 * as a file. Contracts are cached per line, loan contracts and buyout figures per line and lease
 * number. Much of what is tested is which of these entries a call may leave in place and which it
 * must end. The helpers start one interactor call, drain the loop and return a shared record of
 * its outcome, so a test scripts the answers, calls a helper and then looks at the cache, the
 * request count or the documents folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/SubscriptionContract/SubscriptionContractRepositoryImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/Data/SubscriptionContract/ContractsTest.hpp"

namespace rizirara::testing {
namespace subscription_contract_repository_impl_tests {

using veltro::CacheNames;
using veltro::ErrorConstants;

// One contract that decodes; its zuvaLeaseInd of true is what makes the entity's type zuvaLease.
constexpr const char* kContracts =
    R"({"contracts":[{"zuvaLeaseInd":true,"contractTermInMonths":18,"durationInMonths":2,"leaseSequenceNumber":1}]})";

// Before an answer arrives, value is default-made: null for entities, false for bool, an empty
// path for documents. Success and failure both raise calls, so 1 means a single answer.
template <typename T>
struct Outcome {
    int calls = 0;
    T value{};
    std::shared_ptr<ErrorEntity> error;
};

class SubscriptionContractRepositoryTest : public ContractsTest {
protected:
    template <typename T>
    std::shared_ptr<Outcome<T>> outcome() {
        return std::make_shared<Outcome<T>>();
    }
    // The callback owns a share of the record, so it can run at any time without depending on the
    // helper's stack frame.
    template <typename T>
    static std::function<void(T)> onSuccess(const std::shared_ptr<Outcome<T>>& o) {
        return [o](T value) { ++o->calls; o->value = std::move(value); };
    }
    template <typename T>
    static FailureBlock onFailure(const std::shared_ptr<Outcome<T>>& o) {
        return [o](std::shared_ptr<ErrorEntity> e) { ++o->calls; o->error = std::move(e); };
    }

    // Without a line argument the interactor uses the current line, 5555550100 in these tests.
    std::shared_ptr<Outcome<std::shared_ptr<SubscriptionContractEntity>>> readContracts(
        std::optional<std::string> line = std::nullopt) {
        auto o = outcome<std::shared_ptr<SubscriptionContractEntity>>();
        SubscriptionContractInteractor().getSubscriptionContract(line, onSuccess(o), onFailure(o),
                                                                 countingStatusBlock());
        loop->runUntilIdle();
        return o;
    }
    // Despite its name this may send nothing: a loan contract already cached for the lease is
    // returned as it is.
    std::shared_ptr<Outcome<std::shared_ptr<LoanContractEntity>>> createLoan(int sequenceNumber) {
        auto o = outcome<std::shared_ptr<LoanContractEntity>>();
        SubscriptionContractInteractor().createLoanContract(sequenceNumber, onSuccess(o), onFailure(o),
                                                            countingStatusBlock());
        loop->runUntilIdle();
        return o;
    }
    std::shared_ptr<Outcome<std::shared_ptr<BuyoutInfoEntity>>> buyout(int sequenceNumber) {
        auto o = outcome<std::shared_ptr<BuyoutInfoEntity>>();
        SubscriptionContractInteractor().getBuyoutInfo(sequenceNumber, onSuccess(o), onFailure(o),
                                                       countingStatusBlock());
        loop->runUntilIdle();
        return o;
    }
    std::shared_ptr<Outcome<std::filesystem::path>> document(const std::string& loanNumber, int sequenceNumber = 1) {
        auto o = outcome<std::filesystem::path>();
        // The loan is made by the entity parser from JSON, so an unusual loan number takes the
        // same way in as one from the gateway.
        auto loan = veltro::BaseEntity::parse<LoanContractEntity>(
            nlohmann::json{{"loanNumber", loanNumber}, {"salesTax", 1.5}}.dump());
        SubscriptionContractInteractor().getLoanContractDocument(sequenceNumber, loan, onSuccess(o), onFailure(o),
                                                                 countingStatusBlock());
        loop->runUntilIdle();
        return o;
    }
    // One helper for two opposite calls: true signs a loan, which is sent as a POST, and false
    // cancels it, which is sent as a PUT to the same path. Both report a bool.
    std::shared_ptr<Outcome<bool>> change(bool sign, int sequenceNumber) {
        auto o = outcome<bool>();
        SubscriptionContractInteractor interactor;
        if (sign) {
            auto loan = veltro::BaseEntity::parse<LoanContractEntity>(R"({"loanNumber":"L1","salesTax":2})");
            interactor.submitLoanContract(loan, sequenceNumber, onSuccess(o), onFailure(o), countingStatusBlock());
        } else {
            interactor.deleteLoanContract(sequenceNumber, onSuccess(o), onFailure(o), countingStatusBlock());
        }
        loop->runUntilIdle();
        return o;
    }
    // The lease number is part of the URL, so separate leases can be scripted separately:
    // loanURL(3) ends in /loan?leaseSequenceNumber=3.
    std::string loanURL(int sequenceNumber) const {
        return contractsPath() + "/loan?leaseSequenceNumber=" + std::to_string(sequenceNumber);
    }
    std::string buyoutURL(int sequenceNumber) const {
        return gateway("/api/digital/sub/accounts/100000001/subscriptions/5555550100/buyout-info?sequenceNumber=" +
                       std::to_string(sequenceNumber));
    }
};

TEST_F(SubscriptionContractRepositoryTest, ContractsAreCachedPerLineAndTheNetworkRefreshLeavesTheCacheAlone) {
    fake->script(contractsPath() + "/zuva-contracts", Answer::respond(200, kContracts));
    auto first = readContracts();
    ASSERT_TRUE(first->value);
    EXPECT_EQ(first->value->contracts.at(0).contractType, ContractType::zuvaLease);
    auto second = readContracts();
    EXPECT_EQ(second->calls, 1);
    ASSERT_TRUE(second->value);
    // Two reads, one request and one status block call: the second read came from the cache.
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    // Another line: its own path and entry.
    fake->script(contractsPath("5555550101") + "/zuva-contracts", Answer::respond(200, R"({"contracts":[]})"));
    auto other = readContracts("5555550101");
    ASSERT_TRUE(other->value);
    EXPECT_TRUE(other->value->contracts.empty());
    EXPECT_EQ(fake->requestCount(), 2u);

    // The refresh asks every time, even with the line's contracts cached, and
    // its answer does not become the cached read of the line.
    auto refresh = [&] {
        auto o = outcome<std::shared_ptr<SubscriptionContractEntity>>();
        SubscriptionContractInteractor().getSubscriptionContractFromNetwork(onSuccess(o), onFailure(o),
                                                                            countingStatusBlock());
        loop->runUntilIdle();
        return o;
    };
    // Given out in order: an empty but valid list for the first refresh, then a contract that
    // lacks the fields needed to decode.
    fake->script(contractsPath() + "/zuva-contracts",
                 std::vector<Answer>{Answer::respond(200, R"({"contracts":[]})"),
                                     Answer::respond(200, R"({"contracts":[{"contractType":"LEASE"}]})")});
    auto refreshed = refresh();
    ASSERT_TRUE(refreshed->value);
    // The third request was sent although the line's contracts were cached, and the status block
    // ran for it as well.
    EXPECT_EQ(fake->requestCount(), 3u);
    EXPECT_EQ(statusBlockCalls, 3);
    EXPECT_TRUE(refreshed->value->contracts.empty());
    auto afterRefresh = readContracts();
    ASSERT_TRUE(afterRefresh->value);
    // The refresh delivered no contracts, yet the cached read still gives the one contract of the
    // first answer. This is what shows that the refresh did not overwrite the entry.
    EXPECT_EQ(afterRefresh->value->contracts.size(), 1u);
    EXPECT_EQ(fake->requestCount(), 3u);

    // A refresh that does not decode fails and keeps what was stored.
    captureDebugLog();
    auto undecodable = refresh();
    ASSERT_TRUE(undecodable->error);
    EXPECT_EQ(undecodable->error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(fake->requestCount(), 4u);
    // The failed refresh added the fourth request; this read adds none, so the old entry is still
    // there and still decodes.
    ASSERT_TRUE(readContracts()->value);
    EXPECT_EQ(fake->requestCount(), 4u);
    // The other line's entry is its own.
    EXPECT_TRUE(readContracts("5555550101")->value);
    EXPECT_EQ(fake->requestCount(), 4u);
}

TEST_F(SubscriptionContractRepositoryTest, UndecodableAndFailedAnswersAreErrors) {
    captureDebugLog();
    fake->script(contractsPath() + "/zuva-contracts",
                 std::vector<Answer>{Answer::respond(200, R"({"contracts":[{"contractType":"LEASE"}]})"),
                                     Answer::respond(403, R"({"errors":[{"code":"403_FORBIDDEN","message":"no"}]})")});
    auto undecodable = readContracts();
    ASSERT_TRUE(undecodable->error);
    EXPECT_EQ(undecodable->error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    // The first answer could not be used, so this read asks again and meets the 403.
    auto forbidden = readContracts();
    ASSERT_TRUE(forbidden->error);
    EXPECT_EQ(forbidden->error->code, "403_FORBIDDEN");
    // Neither the undecodable body nor the error body is left behind as the line's contracts.
    EXPECT_FALSE(GatewayCache::load(CacheNames::subscriptionContract, kLine));
}

TEST_F(SubscriptionContractRepositoryTest, EachLeaseHasItsOwnLoanContractAndBuyoutFigures) {
    fake->script(loanURL(1), Answer::respond(200, R"({"loanNumber":"L1","salesTax":1})"));
    fake->script(loanURL(2), Answer::respond(200, R"({"loanNumber":"L2","salesTax":2})"));
    fake->script(buyoutURL(1),
                 Answer::respond(200, R"({"amtFromCustToPurchase":1,"unbilledTaxAmount":0,"totalPayoffAmount":1})"));
    fake->script(buyoutURL(2),
                 Answer::respond(200, R"({"amtFromCustToPurchase":2,"unbilledTaxAmount":0,"totalPayoffAmount":2})"));

    EXPECT_EQ(createLoan(1)->value->loanNumber, "L1");
    EXPECT_EQ(createLoan(2)->value->loanNumber, "L2");
    EXPECT_EQ(createLoan(1)->value->loanNumber, "L1");
    EXPECT_EQ(buyout(1)->value->totalPayoffAmount, 1.0);
    EXPECT_EQ(buyout(2)->value->totalPayoffAmount, 2.0);
    EXPECT_EQ(buyout(2)->value->totalPayoffAmount, 2.0);
    // Six reads cover only four different entries, two loan contracts and two sets of figures, so
    // two of the reads came from the cache.
    EXPECT_EQ(fake->requestCount(), 4u);
    EXPECT_EQ(statusBlockCalls, 4);
    EXPECT_EQ(SubscriptionContractRepositoryImpl::leaseKey("5555550100", 12), "5555550100|12");
}

TEST_F(SubscriptionContractRepositoryTest, CreatingALoanEndsTheCachedContractsAfterItsSuccess) {
    fake->script(contractsPath() + "/zuva-contracts", Answer::respond(200, kContracts));
    fake->script(loanURL(1), Answer::respond(200, R"({"loanNumber":"L1","salesTax":1})"));
    readContracts();
    // The success block can write to this local by reference because the loop is run to the end
    // inside the test.
    bool cachedDuringSuccess = false;
    SubscriptionContractInteractor().createLoanContract(
        1,
        [&](std::shared_ptr<LoanContractEntity>) {
            cachedDuringSuccess = GatewayCache::load(CacheNames::subscriptionContract, kLine).has_value();
        },
        [](std::shared_ptr<ErrorEntity>) {}, countingStatusBlock());
    loop->runUntilIdle();
    // The order is part of the contract: the success block runs first and still finds the old
    // contracts, and only then is the entry removed.
    EXPECT_TRUE(cachedDuringSuccess);
    EXPECT_FALSE(GatewayCache::load(CacheNames::subscriptionContract, kLine));

    // A cached loan contract clears nothing.
    readContracts();
    // Lease 1 already has a cached loan contract, so nothing is created at the gateway and the
    // freshly read contracts stay valid.
    createLoan(1);
    EXPECT_TRUE(GatewayCache::load(CacheNames::subscriptionContract, kLine));
}

TEST_F(SubscriptionContractRepositoryTest, SignAndCancelSendTextSequenceNumbersAndEndTheLeasesCachedState) {
    const std::string otherLine = "5555550101";
    fake->script(contractsPath() + "/zuva-contracts", Answer::respond(200, kContracts));
    fake->script(contractsPath(otherLine) + "/zuva-contracts", Answer::respond(200, kContracts));
    fake->script(loanURL(3), Answer::respond(200, R"({"loanNumber":"L1","salesTax":1})"));
    fake->script(loanURL(4), Answer::respond(200, R"({"loanNumber":"L2","salesTax":1})"));
    fake->script(buyoutURL(3),
                 Answer::respond(200, R"({"amtFromCustToPurchase":1,"unbilledTaxAmount":0,"totalPayoffAmount":1})"));
    // Signing and cancelling share one URL and are told apart by method, so both can be scripted
    // side by side. The 204 has no body and must still count as success.
    fake->script(contractsPath() + "/loan", Answer::respond(200), "POST");
    fake->script(contractsPath() + "/loan", Answer::respond(204), "PUT");
    const auto lease3 = SubscriptionContractRepositoryImpl::leaseKey(kLine, 3);
    const auto lease4 = SubscriptionContractRepositoryImpl::leaseKey(kLine, 4);
    // The loans come first because creating one removes the line's cached contracts; reading the
    // contracts before that would leave the cache without them.
    auto cacheEverything = [&] {
        createLoan(3);
        createLoan(4);
        readContracts();
        readContracts(otherLine);
        buyout(3);
    };
    cacheEverything();

    // Signing: the line's contracts and the signed lease's loan contract and
    // figures are read afresh; another line and another lease keep theirs.
    auto signed_ = change(true, 3);
    EXPECT_TRUE(signed_->value);
    auto sent = fake->lastRequest();
    ASSERT_TRUE(sent && sent->body);
    EXPECT_EQ(sent->method, "POST");
    // The lease number goes out as the text "3", although the interactor takes an int.
    EXPECT_EQ(nlohmann::json::parse(*sent->body), (nlohmann::json{{"loanNumber", "L1"}, {"leaseSequenceNumber", "3"}}));
    EXPECT_FALSE(GatewayCache::load(CacheNames::subscriptionContract, kLine));
    EXPECT_FALSE(GatewayCache::load(CacheNames::loanContract, lease3));
    EXPECT_FALSE(GatewayCache::load(CacheNames::buyoutInfo, lease3));
    EXPECT_TRUE(GatewayCache::load(CacheNames::subscriptionContract, otherLine));
    // Signing lease 3 ends only what depends on it, so lease 4 on the same line keeps its loan
    // contract.
    EXPECT_TRUE(GatewayCache::load(CacheNames::loanContract, lease4));

    // Signing emptied part of the cache, so it is filled again; otherwise the checks after
    // cancelling would pass on entries that were already gone.
    cacheEverything();
    auto cancelled = change(false, 3);
    EXPECT_TRUE(cancelled->value);
    sent = fake->lastRequest();
    ASSERT_TRUE(sent && sent->body);
    EXPECT_EQ(sent->method, "PUT");
    EXPECT_EQ(nlohmann::json::parse(*sent->body), (nlohmann::json{{"leaseSequenceNumber", "3"}}));
    // Cancelling ends every cached contracts answer and loan contract, and the lease's figures.
    for (const auto& [name, key] : std::vector<std::pair<CacheNames, std::string>>{
             {CacheNames::loanContract, lease3},
             {CacheNames::loanContract, lease4},
             {CacheNames::subscriptionContract, kLine},
             {CacheNames::subscriptionContract, otherLine},
             {CacheNames::buyoutInfo, lease3}}) {
        EXPECT_FALSE(GatewayCache::load(name, key)) << veltro::rawValue(name) << " " << key;
    }

    fake->script(contractsPath() + "/loan", Answer::respond(409, R"({"code":"NOT_PENDING","message":"x"})"), "PUT");
    auto refused = change(false, 3);
    ASSERT_TRUE(refused->error);
    // This error body has its code at the top level and not inside an errors array, and the code
    // must still reach the caller.
    EXPECT_EQ(refused->error->code, "NOT_PENDING");
    EXPECT_EQ(refused->calls, 1);
}

TEST_F(SubscriptionContractRepositoryTest, TheDocumentIsStoredUnderTheLoanNumberAndAFailedDownloadLeavesNone) {
    const std::string pdf = "%PDF-1.4 test";
    const std::string newer = "%PDF-1.4 newer";
    // Scripted by prefix because the download URL carries a query. The three downloads get the
    // first text, the newer text and then a 500.
    fake->scriptPrefix(contractsPath() + "/loan/document",
                       std::vector<Answer>{Answer::respond(200, pdf), Answer::respond(200, newer), Answer::respond(500)});
    auto stored = document("L1", 3);
    ASSERT_EQ(stored->calls, 1);
    // The file name is the loan number followed by a fixed ending, so L1 becomes
    // L1loancontractagreements.pdf.
    EXPECT_EQ(stored->value.filename(), "L1loancontractagreements.pdf");
    EXPECT_EQ(readFile(stored->value), pdf);
    // The download does not run the status block, unlike the reads and changes above.
    EXPECT_EQ(statusBlockCalls, 0);
    const std::string url = fake->lastRequest()->url;
    // The two parameters are looked for separately, so their order in the query is left open.
    EXPECT_NE(url.find("leaseSequenceNumber=3"), std::string::npos);
    EXPECT_NE(url.find("loanNumber=L1"), std::string::npos);

    // A second download of the same loan rewrites its one file.
    auto again = document("L1", 3);
    ASSERT_EQ(again->calls, 1);
    EXPECT_EQ(again->value, stored->value);
    EXPECT_EQ(readFile(again->value), newer);
    int documents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(again->value.parent_path())) {
        if (entry.path().filename().string().ends_with("loancontractagreements.pdf")) ++documents;
    }
    // The folder is counted as well, because equal paths alone would not show a leftover copy
    // under another name with the same ending.
    EXPECT_EQ(documents, 1);

    auto failed = document("L1", 3);
    ASSERT_TRUE(failed->error);
    // The file from the earlier successful downloads is gone too: after a failure there is no
    // document, rather than an outdated one.
    EXPECT_FALSE(std::filesystem::exists(stored->value));
}

TEST_F(SubscriptionContractRepositoryTest, ALoanNumberThatCouldLeaveTheFolderIsRefused) {
    const auto folder = documentsFolder();
    std::filesystem::create_directories(folder / "a");
    // The two files lie where a plain join of folder and loan number would write: ../x leads to
    // the parent folder and a/b to the subfolder. If a number were accepted, the text of its file
    // could change.
    writeFile(folder.parent_path() / "xloancontractagreements.pdf", "outside");
    writeFile(folder / "a" / "bloancontractagreements.pdf", "inside");
    for (const char* loanNumber : {"../x", "a/b", ".."}) {
        SCOPED_TRACE(loanNumber);
        auto refused = document(loanNumber);
        ASSERT_TRUE(refused->error);
        // A refused number gives error_EXTERNAL, once, through the failure block.
        EXPECT_EQ(refused->error->errorConstant, ErrorConstants::error_EXTERNAL);
        EXPECT_EQ(refused->calls, 1);
    }
    // The number is checked before the download starts, so nothing is requested, and both files
    // keep their text.
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(readFile(folder.parent_path() / "xloancontractagreements.pdf"), "outside");
    EXPECT_EQ(readFile(folder / "a" / "bloancontractagreements.pdf"), "inside");
}

TEST_F(SubscriptionContractRepositoryTest, AnInteractorKeepsTheLineThatWasCurrentAtItsCreation) {
    // The prefix covers both lines, so a request for the wrong line would also get an answer; it
    // is the URL comparison at the end that tells them apart.
    fake->scriptPrefix(gateway("/api/digital/sub/accounts/100000001/subscriptions/"),
                       Answer::respond(200, R"({"amtFromCustToPurchase":1,"unbilledTaxAmount":0,"totalPayoffAmount":1})"));
    // Created while 5555550100 is current; the change below must not affect it.
    SubscriptionContractInteractor early;
    SubscriberRepositoryImpl().setCurrentSubscriberId("5555550101");
    // Both callbacks are null here, and the request must still be sent and its answer handled.
    early.getBuyoutInfo(12, nullptr, nullptr, countingStatusBlock());
    loop->runUntilIdle();
    ASSERT_EQ(fake->requestCount(), 1u);
    // buyoutURL is built for 5555550100, so a match shows that the line was fixed at creation and
    // not looked up again for the call.
    EXPECT_EQ(fake->lastRequest()->url, buyoutURL(12));
}

} // namespace subscription_contract_repository_impl_tests
} // namespace rizirara::testing
