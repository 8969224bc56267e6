/*
 * Asynchronous interface to the account's lines, plus direct access to the ids of the current one.
 * The loads and the caller id change report through a success or a failure block and take a status
 * block. No method takes an account id, so an implementation has to find the account itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"

namespace rizirara {

// The lines of the current account as the screens reach them.
class SubscribersInteractor {
public:
    using SubscribersSuccess = std::function<void(SubscriberEntityList)>;
    using SubscriberSuccess = std::function<void(std::shared_ptr<SubscriberEntity>)>;
    using MDNSuccess = std::function<void(std::string)>;

    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~SubscribersInteractor() = default;

    virtual void getSubscribers(SubscribersSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getPrimarySubscriber(SubscriberSuccess success, FailureBlock failure,
                                      ShowStatusBlock showStatusBlock) = 0;
    virtual void getCurrentSubscriber(SubscriberSuccess success, FailureBlock failure,
                                      ShowStatusBlock showStatusBlock) = 0;
    virtual void updateCallerID(std::shared_ptr<SubscriberEntity> subscriber, VoidBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void getPrimaryMDN(MDNSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The two getters return their ids directly, with no failure block, so a caller gets no reason
    // when there is no current line.
    virtual std::string getCurrentSubscriberId() = 0;
    virtual std::string getCurrentSubscriberItemId() = 0;
    virtual void setCurrentSubscriberInfo(const std::string& subscriberId, const std::string& mdn,
                                          const std::string& itemID) = 0;
};

} // namespace rizirara
