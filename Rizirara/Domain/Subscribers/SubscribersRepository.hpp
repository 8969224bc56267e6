/*
 * Storage and loading of lines behind the interactor, with the account id given by the caller. The
 * ids of the current line are read and set directly, while the calls that take an account id
 * answer through a success or failure block. The current line is not loaded by a method of its
 * own: the caller reads its id and passes it to getSubscriber.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"

namespace rizirara {

// The lines of an account and the current line.
class SubscribersRepository {
public:
    using SubscribersSuccess = std::function<void(SubscriberEntityList)>;
    using SubscriberSuccess = std::function<void(std::shared_ptr<SubscriberEntity>)>;
    using IdSuccess = std::function<void(std::string)>;

    virtual ~SubscribersRepository() = default;

    virtual std::string getCurrentSubscriberId() = 0;
    virtual void setCurrentSubscriberId(const std::string& id) = 0;
    // Answers directly and needs no account id; the overload below that takes one reports through
    // blocks.
    virtual std::string getPrimarySubscriberId() = 0;
    virtual std::string getCurrentSubscriberItemId() = 0;
    virtual void setCurrentSubscriberItemId(const std::string& subscriberItemId) = 0;
    virtual void getSubscribers(const std::string& accountId, SubscribersSuccess success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void getPrimarySubscriberId(const std::string& accountId, IdSuccess success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) = 0;
    // Both ids are strings, so swapping them still compiles: the account comes first, then the
    // line.
    virtual void getSubscriber(const std::string& accountId, const std::string& subscriberId,
                               SubscriberSuccess success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Here the account id follows the line, unlike the loads, where it comes first.
    virtual void updateCallerID(std::shared_ptr<SubscriberEntity> subscriber, const std::string& accountId,
                                VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getPrimarySubscriber(const std::string& accountId, SubscriberSuccess success, FailureBlock failure,
                                      ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
