/*
 * Maps each account call to a path template, an HTTP method and a server, and builds its URL on
 * request. A static factory stores the case and its values in the order the template's %@ marks
 * expect them. endpointString and method then look up the row for that case, so path and verb come
 * from one table entry. An endpoint holds no URL of its own, and nothing here sends a request. A
 * new call needs an enumerator, a template, a table row and a factory that agree with each other.
 */
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace veltro {

namespace account_routes {

// The path templates; the three loan-agreement cases share one.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace AccountEndPointStrings {
// Each %@ stands for one value, filled from left to right. The number and order of the marks must
// match what the factory of the case stores; the compiler checks neither.
constexpr std::string_view AllPlans = "/api/digital/v1/accountplans/accounts/%@/plans";
constexpr std::string_view Plan = "/api/digital/v1/accountplans/accounts/%@/plans/%@";
// The subscriber id is the second value in every template here that has a subscriptions/%@
// segment, so the factories with a subscriberId pass it right after the account id.
constexpr std::string_view DeviceUsage = "/api/digital/v1/subscriptions/accounts/%@/subscriptions/%@/usage";
constexpr std::string_view Profile = "/api/digital/sub/accounts/%@/subscriptions/%@/profile";
constexpr std::string_view Subscriptions = "/api/digital/sub/accounts/%@/subscriptions";
constexpr std::string_view PutSubscription = "/api/digital/sub/accounts/%@/subscriptions/%@";
constexpr std::string_view SubmitIssue = "/api/digital/sub/accounts/%@/subscriptions/%@/issues";
constexpr std::string_view SubscriptionContract =
    "/api/digital/mobile/v1/contract/accounts/%@/subscriptions/%@/zuva-contracts";
constexpr std::string_view Account = "/api/digital/accounts/%@";
// The first mark is a path segment and the other three are query values, so the four values are
// encoded for two different places.
constexpr std::string_view Document = "/api/digital/accounts/%@/document?startDate=%@&documentId=%@&type=%@";
constexpr std::string_view Security = "/api/digital/accounts/%@/security";
constexpr std::string_view SecurityQuestions = "/api/digital/accounts/%@/security/questions";
// The query is fixed text in the template; the factory supplies the two ids alone.
constexpr std::string_view UpgradeEligibility =
    "/api/digital/sub/accounts/%@/subscriptions/%@/upgrade-eligibility?checkEarlyUpgrade=true";
constexpr std::string_view CurrentServices = "/api/digital/v1/sub/accounts/%@/subscriptions/%@/current-services";
// Two ids in the path, then two query values: tab comes before realTimeInd.
constexpr std::string_view getCTA = "/api/digital/v1/cta/accounts/%@/subscriptions/%@/cta?tab=%@&realTimeInd=%@";
constexpr std::string_view zuvaPreference = "/api/digital/sub/accounts/%@/subscriptions/%@/zuva-preference";
constexpr std::string_view textCapablePTNs = "/api/digital/accounts/%@/text-capable-ptns";
constexpr std::string_view notification = "/api/digital/accounts/%@/notification";
// Shared by submitLoanContract, createLoanContract and deleteLoanContract, which the server can
// tell apart by the HTTP method alone. A change to this text moves all three.
constexpr std::string_view LoanContract = "/api/digital/mobile/v1/contract/accounts/%@/subscriptions/%@/loan";
constexpr std::string_view loanContractDocument =
    "/api/digital/mobile/v1/contract/accounts/%@/subscriptions/%@/loan/document";
constexpr std::string_view buyoutInfo = "/api/digital/sub/accounts/%@/subscriptions/%@/buyout-info?sequenceNumber=%@";
constexpr std::string_view digitalRights = "/api/digital/v1/accountplans/accounts/%@/digital-rights";
} // namespace AccountEndPointStrings

// One table row: the case it answers for, then what is needed to build and send the call. The
// enclosing namespace has a name of its own, which keeps this type distinct from the Route of the
// billing endpoints; two different types under one qualified name would break the one-definition
// rule.
struct Route {
    AccountEndPoint::Case endpointCase;
    std::string_view pathTemplate;
    HttpMethod method;
    ApiType server;
};

using C = AccountEndPoint::Case;
namespace S = AccountEndPointStrings;

// The array size is written by hand and must equal the number of cases, 24. One row too many fails
// to compile, but one too few compiles: the last element is then zero-filled, with the first
// enumerator (getAllPlans) as its case and an empty template. The rows stand in the order of the
// enumeration, and each also names its case, so keep both in step when adding one.
constexpr std::array<Route, 24> routes{{
    {C::getAllPlans, S::AllPlans, HttpMethod::GET, ApiType::Mule},
    {C::getPlan, S::Plan, HttpMethod::GET, ApiType::Mule},
    {C::deviceUsage, S::DeviceUsage, HttpMethod::GET, ApiType::Mule},
    {C::profile, S::Profile, HttpMethod::GET, ApiType::Mule},
    {C::subscriptions, S::Subscriptions, HttpMethod::GET, ApiType::Mule},
    {C::putSubscription, S::PutSubscription, HttpMethod::PUT, ApiType::Mule},
    {C::submitIssue, S::SubmitIssue, HttpMethod::POST, ApiType::Mule},
    {C::subscriptionContract, S::SubscriptionContract, HttpMethod::GET, ApiType::Mule},
    {C::account, S::Account, HttpMethod::GET, ApiType::Mule},
    {C::document, S::Document, HttpMethod::GET, ApiType::Mule},
    {C::security, S::Security, HttpMethod::PUT, ApiType::Mule},
    {C::securityQuestions, S::SecurityQuestions, HttpMethod::GET, ApiType::Mule},
    {C::upgradeEligibility, S::UpgradeEligibility, HttpMethod::GET, ApiType::Mule},
    {C::currentServices, S::CurrentServices, HttpMethod::GET, ApiType::Mule},
    {C::getCTAs, S::getCTA, HttpMethod::GET, ApiType::Mule},
    {C::zuvaPreference, S::zuvaPreference, HttpMethod::PUT, ApiType::Mule},
    {C::textCapablePTNs, S::textCapablePTNs, HttpMethod::GET, ApiType::Mule},
    {C::notification, S::notification, HttpMethod::POST, ApiType::Mule},
    {C::submitLoanContract, S::LoanContract, HttpMethod::POST, ApiType::Mule},
    {C::createLoanContract, S::LoanContract, HttpMethod::GET, ApiType::Mule},
    {C::deleteLoanContract, S::LoanContract, HttpMethod::PUT, ApiType::Mule},
    {C::loanContractDocument, S::loanContractDocument, HttpMethod::GET, ApiType::Mule},
    {C::buyoutInfo, S::buyoutInfo, HttpMethod::GET, ApiType::Mule},
    {C::digitalRights, S::digitalRights, HttpMethod::GET, ApiType::Mule},
}};

// The single lookup behind both endpointString and method, which keeps the URL and the verb of an
// endpoint from coming out of different rows.
const Route& routeOf(C c) { return routeForCase(routes, c); }

} // namespace account_routes

using account_routes::routeOf;

// Private, so an endpoint can be made from outside through the factories alone, which pair each
// case with the right number of values. It must stay non-explicit, because the factories return
// braced lists that convert through it.
AccountEndPoint::AccountEndPoint(Case c, std::vector<std::string> values) : case_(c), values_(std::move(values)) {}

AccountEndPoint AccountEndPoint::getAllPlans(std::string accountId) {
    return {Case::getAllPlans, {std::move(accountId)}};
}
// The plan id fills the second mark: "A1" and "P2" give the path
// /api/digital/v1/accountplans/accounts/A1/plans/P2.
AccountEndPoint AccountEndPoint::getPlan(std::string accountId, std::string planId) {
    return {Case::getPlan, {std::move(accountId), std::move(planId)}};
}
AccountEndPoint AccountEndPoint::deviceUsage(std::string accountId, std::string subscriberId) {
    return {Case::deviceUsage, {std::move(accountId), std::move(subscriberId)}};
}
AccountEndPoint AccountEndPoint::profile(std::string accountId, std::string subscriberId) {
    return {Case::profile, {std::move(accountId), std::move(subscriberId)}};
}
AccountEndPoint AccountEndPoint::subscriptions(std::string accountId) {
    return {Case::subscriptions, {std::move(accountId)}};
}
// Same two values as profile, but a different template and a PUT in the table.
AccountEndPoint AccountEndPoint::putSubscription(std::string accountId, std::string subscriberId) {
    return {Case::putSubscription, {std::move(accountId), std::move(subscriberId)}};
}
AccountEndPoint AccountEndPoint::submitIssue(std::string accountId, std::string subscriberId) {
    return {Case::submitIssue, {std::move(accountId), std::move(subscriberId)}};
}
AccountEndPoint AccountEndPoint::subscriptionContract(std::string accountId, std::string subscriberId) {
    return {Case::subscriptionContract, {std::move(accountId), std::move(subscriberId)}};
}
AccountEndPoint AccountEndPoint::account(std::string accountId) {
    return {Case::account, {std::move(accountId)}};
}
// All four parameters are strings, so a swapped pair compiles and gives a wrong URL. "A1", "S",
// "D7" and "T" end in /accounts/A1/document?startDate=S&documentId=D7&type=T.
AccountEndPoint AccountEndPoint::document(std::string accountId, std::string startDate, std::string documentId,
                                          std::string documentType) {
    return {Case::document, {std::move(accountId), std::move(startDate), std::move(documentId), std::move(documentType)}};
}
// Sent as PUT, whereas securityQuestions below, one segment deeper on the path, is a GET.
AccountEndPoint AccountEndPoint::security(std::string accountId) {
    return {Case::security, {std::move(accountId)}};
}
AccountEndPoint AccountEndPoint::securityQuestions(std::string accountId) {
    return {Case::securityQuestions, {std::move(accountId)}};
}
AccountEndPoint AccountEndPoint::upgradeEligibility(std::string accountId, std::string subscriberId) {
    return {Case::upgradeEligibility, {std::move(accountId), std::move(subscriberId)}};
}
AccountEndPoint AccountEndPoint::currentServices(std::string accountId, std::string subscriberId) {
    return {Case::currentServices, {std::move(accountId), std::move(subscriberId)}};
}
// tab and realTimeInd go into the query as the caller wrote them, apart from the encoding; neither
// text is checked here.
AccountEndPoint AccountEndPoint::getCTAs(std::string accountId, std::string subscriberId, std::string tab,
                                         std::string realTimeInd) {
    return {Case::getCTAs, {std::move(accountId), std::move(subscriberId), std::move(tab), std::move(realTimeInd)}};
}
AccountEndPoint AccountEndPoint::zuvaPreference(std::string accountId, std::string subscriberId) {
    return {Case::zuvaPreference, {std::move(accountId), std::move(subscriberId)}};
}
AccountEndPoint AccountEndPoint::textCapablePTNs(std::string accountId) {
    return {Case::textCapablePTNs, {std::move(accountId)}};
}
AccountEndPoint AccountEndPoint::notification(std::string accountId) {
    return {Case::notification, {std::move(accountId)}};
}
// Goes out as POST on the shared loan path.
AccountEndPoint AccountEndPoint::submitLoanContract(std::string accountId, std::string subscriberId) {
    return {Case::submitLoanContract, {std::move(accountId), std::move(subscriberId)}};
}
// Despite the verb in its name this is a GET on the shared loan path, as the table row says.
AccountEndPoint AccountEndPoint::createLoanContract(std::string accountId, std::string subscriberId) {
    return {Case::createLoanContract, {std::move(accountId), std::move(subscriberId)}};
}
// Goes out as PUT, not DELETE. Code that compares endpointString alone cannot tell the three loan
// calls apart; compare endpointCase or method as well.
AccountEndPoint AccountEndPoint::deleteLoanContract(std::string accountId, std::string subscriberId) {
    return {Case::deleteLoanContract, {std::move(accountId), std::move(subscriberId)}};
}
AccountEndPoint AccountEndPoint::loanContractDocument(std::string accountId, std::string subscriberId) {
    return {Case::loanContractDocument, {std::move(accountId), std::move(subscriberId)}};
}
// The sequence number is the third value and lands in the query, after the two ids of the path.
AccountEndPoint AccountEndPoint::buyoutInfo(std::string accountId, std::string subscriberId,
                                            std::string sequenceNumber) {
    return {Case::buyoutInfo, {std::move(accountId), std::move(subscriberId), std::move(sequenceNumber)}};
}
AccountEndPoint AccountEndPoint::digitalRights(std::string accountId) {
    return {Case::digitalRights, {std::move(accountId)}};
}

// Drops the case from the row and passes on the other three fields in the order EndPointRoute
// takes them: template, method, server. The result is a new string on each call.
std::string AccountEndPoint::endpointString() const {
    const auto& route = routeOf(case_);
    return endpointURL({route.pathTemplate, route.method, route.server}, values_);
}

HttpMethod AccountEndPoint::method() const { return routeOf(case_).method; }

} // namespace veltro
