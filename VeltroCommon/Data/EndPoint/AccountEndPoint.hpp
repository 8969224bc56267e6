#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// The gateway calls about the account, its plans and its lines. Every URL is
// built on the gateway base link of the current environment, afresh on every read.
// The values are percent-encoded for their place (fillPathTemplate), not set in
// as they are: an id holding "/", "?" or "&" stays one segment or one query
// value and cannot reach another path or add a parameter.
class AccountEndPoint final : public EndPointProtocol {
public:
    enum class Case {
        getAllPlans,
        getPlan,
        deviceUsage,
        profile,
        subscriptions,
        putSubscription,
        submitIssue,
        subscriptionContract,
        account,
        document,
        security,
        securityQuestions,
        upgradeEligibility,
        currentServices,
        getCTAs,
        zuvaPreference,
        textCapablePTNs,
        notification,
        submitLoanContract,
        createLoanContract,
        deleteLoanContract,
        loanContractDocument,
        buyoutInfo,
        digitalRights,
    };

    static AccountEndPoint getAllPlans(std::string accountId);
    static AccountEndPoint getPlan(std::string accountId, std::string planId);
    static AccountEndPoint deviceUsage(std::string accountId, std::string subscriberId);
    static AccountEndPoint profile(std::string accountId, std::string subscriberId);
    static AccountEndPoint subscriptions(std::string accountId);
    static AccountEndPoint putSubscription(std::string accountId, std::string subscriberId);
    static AccountEndPoint submitIssue(std::string accountId, std::string subscriberId);
    static AccountEndPoint subscriptionContract(std::string accountId, std::string subscriberId);
    static AccountEndPoint account(std::string accountId);
    static AccountEndPoint document(std::string accountId, std::string startDate, std::string documentId,
                                    std::string documentType);
    static AccountEndPoint security(std::string accountId);
    static AccountEndPoint securityQuestions(std::string accountId);
    static AccountEndPoint upgradeEligibility(std::string accountId, std::string subscriberId);
    static AccountEndPoint currentServices(std::string accountId, std::string subscriberId);
    static AccountEndPoint getCTAs(std::string accountId, std::string subscriberId, std::string tab,
                                   std::string realTimeInd);
    static AccountEndPoint zuvaPreference(std::string accountId, std::string subscriberId);
    static AccountEndPoint textCapablePTNs(std::string accountId);
    static AccountEndPoint notification(std::string accountId);
    static AccountEndPoint submitLoanContract(std::string accountId, std::string subscriberId);
    static AccountEndPoint createLoanContract(std::string accountId, std::string subscriberId);
    static AccountEndPoint deleteLoanContract(std::string accountId, std::string subscriberId);
    static AccountEndPoint loanContractDocument(std::string accountId, std::string subscriberId);
    static AccountEndPoint buyoutInfo(std::string accountId, std::string subscriberId, std::string sequenceNumber);
    static AccountEndPoint digitalRights(std::string accountId);

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    AccountEndPoint(Case c, std::vector<std::string> values);
    Case case_;
    std::vector<std::string> values_;
};

} // namespace veltro
