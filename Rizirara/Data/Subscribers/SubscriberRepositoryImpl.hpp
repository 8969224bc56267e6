#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Subscribers/SubscribersDataStore.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersRepository.hpp"

namespace rizirara {

// The lines of an account (disk cache first, per account) and the current
// line, kept in the standard user defaults under "SubscriberID" and
// "SubscriberItemID" so that every instance sees the same one.
class SubscriberRepositoryImpl : public SubscribersRepository {
public:
    // Over a new SubscribersDataStoreNetwork.
    SubscriberRepositoryImpl();
    explicit SubscriberRepositoryImpl(std::shared_ptr<SubscribersDataStore> dataStore);

    // The stored id (also an empty one); without one, the primary line id.
    std::string getCurrentSubscriberId() override;
    void setCurrentSubscriberId(const std::string& id) override;
    void setCurrentSubscriberItemId(const std::string& subscriberItemId) override;
    // The stored item id (also an empty one); without one, the empty text.
    std::string getCurrentSubscriberItemId() override;
    // primarySubscriberId of the session's current account data, else the empty text.
    std::string getPrimarySubscriberId() override;
    // The first line marked primary, else the first line; error_INTERNAL for no line.
    void getPrimarySubscriber(const std::string& accountId, SubscriberSuccess success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) override;
    void getPrimarySubscriberId(const std::string& accountId, IdSuccess success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) override;
    // An unexpired cached list of the account (the account id is the key
    // suffix, so one account's lines never answer for another) answers before
    // the call returns; otherwise the gateway, whose 2xx answer is cached
    // before it is decoded.
    void getSubscribers(const std::string& accountId, SubscribersSuccess success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    // The line of that id in the (cached) list; error_INTERNAL when it is not there.
    void getSubscriber(const std::string& accountId, const std::string& subscriberId, SubscriberSuccess success,
                       FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // On success the cached line lists and profiles are removed before `success`.
    void updateCallerID(std::shared_ptr<SubscriberEntity> subscriber, const std::string& accountId,
                        VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    // The store the requests go to; a holder may replace it.
    std::shared_ptr<SubscribersDataStore> dataStore;
};

} // namespace rizirara
