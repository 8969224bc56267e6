/*
 * Joins the current account to the line calls and passes them to one repository, which is made on
 * first use. The loads take the account id from a short-lived AccountsInteractor at the moment of
 * the call, so a later change of account does not touch a load already started. The current line
 * is kept as two ids in the repository and an MDN in the shared Subscriber, and
 * setCurrentSubscriberInfo writes all three.
 */
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/Subscriber.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace rizirara {

// Makes the repository at the first call and returns the same one afterwards; callers share its
// ownership.
std::shared_ptr<SubscribersRepository> SubscribersInteractorImpl::repository() {
    if (!repository_) {
        repository_ = std::make_shared<SubscriberRepositoryImpl>();
    }
    return repository_;
}

// Asks a new repository object, not the one in repository_, so an id set through that one is seen
// here only because it is kept outside the object.
std::string SubscribersInteractorImpl::getCurrentSubscriberId() {
    return SubscriberRepositoryImpl().getCurrentSubscriberId();
}

std::string SubscribersInteractorImpl::getCurrentSubscriberItemId() {
    return SubscriberRepositoryImpl().getCurrentSubscriberItemId();
}

// Three separate writes: code that reads between them can meet the new line id with the old MDN or
// item id.
void SubscribersInteractorImpl::setCurrentSubscriberInfo(const std::string& subscriberId, const std::string& mdn,
                                                         const std::string& itemID) {
    auto lines = repository();
    lines->setCurrentSubscriberId(subscriberId);
    Subscriber::sharedInstance()->setMDN(mdn);
    lines->setCurrentSubscriberItemId(itemID);
}

void SubscribersInteractorImpl::resetToPrimarySubscriberId() {
    auto lines = repository();
    // Uses the overload without arguments, which answers directly, so no load is started.
    lines->setCurrentSubscriberId(lines->getPrimarySubscriberId());
}

void SubscribersInteractorImpl::getSubscribers(SubscribersSuccess success, FailureBlock failure,
                                               ShowStatusBlock showStatusBlock) {
    const auto accountId = AccountsInteractor().getCurrentAccountId();
    // Without an account the repository is never asked and the status block is not called; the
    // failure block runs before this method returns.
    if (accountId.empty()) {
        if (failure) {
            failure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL, std::nullopt,
                                                          "AccountId not found"));
        }
        return;
    }
    repository()->getSubscribers(accountId, std::move(success), std::move(failure), std::move(showStatusBlock));
}

void SubscribersInteractorImpl::getPrimarySubscriber(SubscriberSuccess success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    // The account id goes on as it is; the check for an empty one is made in getSubscribers only.
    repository()->getPrimarySubscriber(AccountsInteractor().getCurrentAccountId(), std::move(success),
                                       std::move(failure), std::move(showStatusBlock));
}

void SubscribersInteractorImpl::getCurrentSubscriber(SubscriberSuccess success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    const auto accountId = AccountsInteractor().getCurrentAccountId();
    // Both ids are read before the load starts, so the answer is for the line that was current at
    // the call, even if another is chosen meanwhile.
    const auto subscriberId = SubscriberRepositoryImpl().getCurrentSubscriberId();
    repository()->getSubscriber(accountId, subscriberId, std::move(success), std::move(failure),
                                std::move(showStatusBlock));
}

void SubscribersInteractorImpl::updateCallerID(std::shared_ptr<SubscriberEntity> subscriber, VoidBlock success,
                                               FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto accounts = std::make_shared<AccountsInteractor>();
    auto lines = repository();
    // The account is read for the change.
    GatewayWrite::readFirst(showStatusBlock, [&](const ShowStatusBlock& forTheReads) {
        // The write starts only in the success block of this read, because it needs the account
        // id. The blocks hold shared pointers to the accounts interactor and the repository, not
        // `this`, so both live until the answer even if this object is gone. The read gets its own
        // status block, the write the caller's.
        accounts->getPrimaryAccountId(
            [accounts, lines, subscriber, success, failure, showStatusBlock](std::string accountId) {
                lines->updateCallerID(subscriber, accountId, success, failure, showStatusBlock);
            },
            [accounts, failure](std::shared_ptr<ErrorEntity> error) {
                if (failure) failure(std::move(error));
            },
            forTheReads);
    });
}

void SubscribersInteractorImpl::getPrimaryMDN(MDNSuccess success, FailureBlock failure,
                                              ShowStatusBlock showStatusBlock) {
    // Loads the whole primary line and hands on its MDN alone; a failure reaches the caller's
    // block unchanged.
    getPrimarySubscriber(
        [success](std::shared_ptr<SubscriberEntity> subscriber) {
            if (success) success(subscriber->mdn);
        },
        std::move(failure), std::move(showStatusBlock));
}

} // namespace rizirara
