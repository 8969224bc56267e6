#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/Subscribers/SubscribersInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersRepository.hpp"

namespace rizirara {

// The lines facade: adds the current account id to the repository's calls and
// records the MDN of the line made current.
class SubscribersInteractorImpl : public SubscribersInteractor {
public:
    SubscribersInteractorImpl() = default;

    std::string getCurrentSubscriberId() override;
    std::string getCurrentSubscriberItemId() override;
    // Stores the line id, the MDN (in Subscriber::sharedInstance) and the item id; nothing is checked.
    void setCurrentSubscriberInfo(const std::string& subscriberId, const std::string& mdn,
                                  const std::string& itemID) override;
    // The primary line id of the session becomes the current line id (the empty
    // text when the session has none); item id and MDN stay.
    virtual void resetToPrimarySubscriberId();
    // Fails with error_INTERNAL "AccountId not found" at once without a current account.
    void getSubscribers(SubscribersSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getPrimarySubscriber(SubscriberSuccess success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) override;
    void getCurrentSubscriber(SubscriberSuccess success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) override;
    // Asks for the primary account id first (the status block may run twice).
    // No screen changes a line's caller id or nickname yet.
    void updateCallerID(std::shared_ptr<SubscriberEntity> subscriber, VoidBlock success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    void getPrimaryMDN(MDNSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

private:
    std::shared_ptr<SubscribersRepository> repository();

    std::shared_ptr<SubscribersRepository> repository_;
};

} // namespace rizirara
