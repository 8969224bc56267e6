/*
 * Sends the support requests: the account's users, the call-back reasons, the current line's phone
 * number and the call-back itself. The users and the reasons are passed on as raw answers for the
 * repository to decode. The phone number and the customer's name are both looked up in the
 * account's subscriber list, one by line id and the other by phone number. A call-back takes two
 * steps, first the name and then the request that carries it. No state is kept between calls; each
 * one makes the repository or connection manager it needs.
 */
#include "Rizirara/Data/Support/ContactUs/ContactUsDataStoreNetwork.hpp"

#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/CallbackEndPoint.hpp"
#include "VeltroCommon/Data/EndPoint/UsersEndPoint.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

#include <memory>
#include <utility>

namespace rizirara {

namespace {

// The end point type is deduced, so callers name only the manager. Nothing here checks that the
// two belong together: the users end point is paired with the Mule manager and the reasons end
// point with the AEM one.
template <typename Manager, typename EndPoint>
void send(const EndPoint& endpoint, ContactUsDataStore::Raw success, ContactUsDataStore::RawFailure failure) {
    auto manager = std::make_shared<Manager>();
    manager->sendRequest(veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()),
                         std::move(success), std::move(failure));
}

} // namespace

void ContactUsDataStoreNetwork::isEarlyLifeUser(Raw success, RawFailure failure) {
    send<veltro::MuleConnectionManager>(veltro::UsersEndPoint::allUsers(), std::move(success), std::move(failure));
}

void ContactUsDataStoreNetwork::getReasons(const std::string& language, Raw success, RawFailure failure) {
    send<veltro::AemConnectionManager>(veltro::AemEndPoint::callback(language), std::move(success),
                                       std::move(failure));
}

void ContactUsDataStoreNetwork::getPTN(std::function<void(std::string)> success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) {
    // The account and the current line are read before the list is requested, so a change of line
    // while the answer is under way does not change which line is looked for.
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    // Held by both callbacks below, so the repository lives at least as long as they do, even
    // though this method returns before a late answer.
    auto lines = std::make_shared<SubscriberRepositoryImpl>();
    const std::string current = lines->getCurrentSubscriberId();
    lines->getSubscribers(
        accountId,
        [lines, current, success, failure](SubscriberEntityList list) {
            for (const auto& line : list) {
                // Null entries are skipped. With lines A and B in the list and B current, A fails
                // the comparison and success gets the mdn of B.
                if (line && line->id == current) {
                    // One answer only, from the first line that matches: the caller
                    // ends its loading and places one call-back on it, so a list that
                    // names the line twice must not answer twice.
                    if (success) success(line->mdn);
                    return;
                }
            }
            // No line of the account is the current one: answered, not left waiting.
            if (failure) failure(RepositoryErrors::internal());
        },
        [lines, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

// Always ends in done, with an empty optional when no line has this number or the list cannot be
// read, so a failed look-up cannot hold up the call-back. It calls done without checking it, so
// done must not be empty.
void ContactUsDataStoreNetwork::getCustomerName(const std::string& ptn,
                                                std::function<void(std::optional<std::string>)> done,
                                                ShowStatusBlock showStatusBlock) {
    auto lines = std::make_shared<SubscriberRepositoryImpl>();
    lines->getSubscribers(
        AccountsInteractor().getCurrentAccountId(),
        [lines, ptn, done](SubscriberEntityList list) {
            for (const auto& line : list) {
                if (line && line->mdn == ptn) {
                    done(line->name);
                    // Without this return a number listed twice would run done twice, and since
                    // done sends the request, two call-backs would be ordered. It also keeps the
                    // empty answer after the loop from following a found name.
                    return;
                }
            }
            done(std::nullopt);
        },
        [lines, done](std::shared_ptr<ErrorEntity>) { done(std::nullopt); }, std::move(showStatusBlock));
}

void ContactUsDataStoreNetwork::createRequestAndSubmit(const std::string& ptn, const std::string& customerName,
                                                       const std::string& intent,
                                                       const std::optional<std::string>& callbackNumber,
                                                       std::function<void(bool)> success, RawFailure failure) {
    auto endpoint = veltro::CallbackEndPoint::callback(ptn);
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    request->requestCustomHeaders["Location"] = "uniqueLocationInfo";
    // Without a separate callbackNumber the line's own number serves for both fields: for ptn
    // "5550100" callbackNumber and banPtn are both "5550100". If the customer gives "5550199",
    // only callbackNumber changes and banPtn still names the line.
    request->postDictionary = {{"clickToCallBack",
                                {{"callbackNumber", callbackNumber.value_or(ptn)},
                                 {"intent", intent},
                                 {"sessionId", veltro::BuildSettings::current().callbackSessionId()},
                                 {"callbackType", "I"},
                                 {"banPtn", ptn},
                                 {"customerName", customerName},
                                 {"isAuthenticated", true},
                                 {"brand", "Veltro"},
                                 {"location", "uniqueLocationInfo"}}}};
    auto manager = std::make_shared<veltro::MuleConnectionManager>();
    // The content of the answer is ignored: a successful send counts as true, and false is never
    // passed. The error goes on in its raw form, which ContactUsRepositoryImpl turns into a domain
    // error.
    manager->sendRequest(
        request, [success = std::move(success)](auto) { if (success) success(true); },
        [failure = std::move(failure)](auto error) { if (failure) failure(std::move(error)); });
}

void ContactUsDataStoreNetwork::submitCallback(const std::string& ptn, const std::string& intent,
                                               std::optional<std::string> callbackNumber,
                                               std::function<void(bool)> success, RawFailure failure,
                                               ShowStatusBlock showStatusBlock) {
    // The line's name is read for the call-back, on to its answer however the
    // screen that asked stops waiting: leaving it does not send the call-back
    // without the customer's name.
    GatewayWrite::readFirst(showStatusBlock, [&](const ShowStatusBlock& forTheReads) {
        // The outer lambda borrows the parameters by reference, so it is valid only while
        // submitCallback runs. The name callback may run later and therefore copies what it needs.
        // The status block goes to this look-up alone; the request after it gets none.
        getCustomerName(
            ptn,
            [ptn, intent, callbackNumber, success, failure](std::optional<std::string> name) {
                // A missing name is logged but does not stop the call-back, which then goes out
                // with an empty customerName.
                if (!name) {
                    veltro::showDebugMessage("Name Not Found Will be Defaulted to Empty String");
                }
                createRequestAndSubmit(ptn, name.value_or(""), intent, callbackNumber, success, failure);
            },
            forTheReads);
    });
}

} // namespace rizirara
