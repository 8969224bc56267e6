/*
 * Reads, adds, changes, removes and validates the stored payment methods of one account. Both list
 * getters go through `readList` and its scrubbing, and the updates and the deletion share
 * `changePaymentMethod`. Card numbers are exchanged for a token before a card is added or
 * validated, while checking accounts are sent as they are. Accepted changes and additions drop the
 * cached list before the caller is told, so that a screen reading again does not get the old one.
 */
#include "Rizirara/Data/Payment/Repository/PaymentMethodRepositoryImpl.hpp"

#include <cctype>
#include <type_traits>
#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Payment/DataStore/PaymentMethodDataStoreNetwork.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentCaches.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace rizirara {

using veltro::CacheNames;
using veltro::ConnectionManager;
using veltro::ConnectionResponse;

namespace {

// Every digit but the last four becomes "*".
std::string maskedToLastFour(const std::string& text) {
    // The digits are counted first because masking runs from the front and has to know how many
    // are left. Separators are neither counted nor changed: "12-345678" has eight digits, the
    // first four are starred, and the result is "**-**5678".
    std::size_t digits = 0;
    for (char c : text) {
        digits += std::isdigit(static_cast<unsigned char>(c)) ? 1 : 0;
    }
    std::string masked = text;
    for (char& c : masked) {
        // Text with four digits or fewer leaves at once and stays as it was.
        if (digits <= 4) {
            break;
        }
        // The cast matters: `isdigit` is undefined for a negative `char`, which a byte outside
        // ASCII can be.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            c = '*';
            --digits;
        }
    }
    return masked;
}

} // namespace

// Several methods call `shared_from_this`, so the object has to be owned by a `shared_ptr`, as it
// is here.
std::shared_ptr<PaymentMethodRepositoryImpl> PaymentMethodRepositoryImpl::make() {
    return std::make_shared<PaymentMethodRepositoryImpl>(std::make_shared<PaymentMethodDataStoreNetwork>());
}

// The account is fixed at construction. After a switch of account this instance keeps working on
// the earlier one, so a new instance is needed for the new account.
PaymentMethodRepositoryImpl::PaymentMethodRepositoryImpl(std::shared_ptr<PaymentMethodDataStore> dataStore)
    : dataStore(std::move(dataStore)), accountId(AccountsInteractor().getCurrentAccountId()) {}

// Runs as the `prepare` step of the list read. A body that is no JSON object, or has no
// "paymentMethods" array, is returned as it came; otherwise the security codes are removed, the
// numbers are masked and the document is written out again.
std::string PaymentMethodRepositoryImpl::scrubbedListAnswer(std::string body) {
    auto document = veltro::JSONParser::parse(body);
    if (!document || !document->is_object()) {
        return body;
    }
    auto methods = document->find("paymentMethods");
    if (methods == document->end() || !methods->is_array()) {
        return body;
    }
    for (auto& method : *methods) {
        if (!method.is_object()) {
            continue;
        }
        // Erasing a key that is absent does nothing, so methods without a code need no check.
        method.erase("securityCode");
        for (const char* key : {"number", "routingNumber"}) {
            auto value = method.find(key);
            // The type is checked first because `get<std::string>` throws on any other JSON type.
            if (value != method.end() && value->is_string()) {
                *value = maskedToLastFour(value->get<std::string>());
            }
        }
    }
    return document->dump();
}

// ---- Changes

template <typename Entity>
void PaymentMethodRepositoryImpl::changePaymentMethod(const std::string& paymentMethodId,
                                                      const std::shared_ptr<Entity>& entity, bool isDeletion,
                                                      VoidBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    // A null entity and one that cannot be encoded end the same way: an internal error, with
    // nothing sent and no cache touched.
    auto data = entity ? veltro::BaseEntity::getJSONData(*entity) : std::nullopt;
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // An automatic payment switched on or off also changes the payments to come.
    constexpr bool changesPayments = std::is_same_v<Entity, UpdatePaymentMethodForAutoPayEntity>;
    // Holds the account by value, so it can run after the repository is gone. It is used twice
    // below, for an accepted change and for one left without an answer.
    auto changed = [account = accountId] {
        PaymentCaches::billingCallToActionIsStale(account);
        PaymentCaches::clearPaymentMethods(account);
        if (changesPayments) PaymentCaches::futurePaymentsAreStale(account);
    };
    // The status block and the reading of gateway errors are left to `GatewayWrite`; this call
    // only says what to send and what to drop afterwards.
    GatewayWrite::run(
        [store = dataStore, paymentMethodId, account = accountId, data = *data, isDeletion](
            ConnectionManager::SuccessBlock sent, ConnectionManager::FailureBlock failed) {
            // A deletion carries a body too, so both branches pass the same encoded data.
            if (isDeletion) {
                store->deletePaymentMethod(paymentMethodId, account, data, std::move(sent), std::move(failed));
            } else {
                store->updatePaymentMethod(paymentMethodId, account, data, std::move(sent), std::move(failed));
            }
        },
        // Accepted, whether or not the answer's body reads.
        [changed, success](std::shared_ptr<ConnectionResponse>) {
            // The caches go first, since `success` may make a screen read the list at once.
            changed();
            if (success) success();
        },
        // A change left without an answer may have been made (an automatic
        // payment set up, a method removed): what it changes is read afresh.
        std::move(failure), showStatusBlock, ErrorReader::gateway, changed);
}

// This overload and the three after it choose the entity type and the deletion flag for
// `changePaymentMethod`. That template is defined in this source file, so new callers of it belong
// here as well.
void PaymentMethodRepositoryImpl::updatePaymentMethod(const std::string& paymentMethodId,
                                                      std::shared_ptr<UpdateCreditPaymentMethodEntity> creditCardEntity,
                                                      VoidBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    changePaymentMethod(paymentMethodId, creditCardEntity, false, std::move(success), std::move(failure),
                        std::move(showStatusBlock));
}

void PaymentMethodRepositoryImpl::updatePaymentMethod(const std::string& paymentMethodId,
                                                      std::shared_ptr<UpdateCheckingPaymentMethodEntity> checkingEntity,
                                                      VoidBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    changePaymentMethod(paymentMethodId, checkingEntity, false, std::move(success), std::move(failure),
                        std::move(showStatusBlock));
}

// The entity type decides more than the body here: it is the one for which `changePaymentMethod`
// also drops the payments to come.
void PaymentMethodRepositoryImpl::updatePaymentMethod(
    const std::string& paymentMethodId, std::shared_ptr<UpdatePaymentMethodForAutoPayEntity> autoPayUpdateEntity,
    VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    changePaymentMethod(paymentMethodId, autoPayUpdateEntity, false, std::move(success), std::move(failure),
                        std::move(showStatusBlock));
}

// Passing true is what selects the store's delete request; the entity supplies only its body.
void PaymentMethodRepositoryImpl::deletePaymentMethod(
    const std::string& paymentMethodId, std::shared_ptr<DeletePaymentMethodRequestEntity> deletePaymentEntity,
    VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    changePaymentMethod(paymentMethodId, deletePaymentEntity, true, std::move(success), std::move(failure),
                        std::move(showStatusBlock));
}

// ---- The list

void PaymentMethodRepositoryImpl::readList(const std::string& function,
                                           std::function<void(std::shared_ptr<PaymentMethodEntityList>)> success,
                                           FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Both public getters use the same cache name and account key, so they share one cached
    // answer. `function` is the only setting that differs between them.
    CachedGatewayRead<std::shared_ptr<PaymentMethodEntityList>> read;
    read.name = CacheNames::paymentMethods;
    read.keySuffix = accountId;
    read.requiresSession = false;
    read.function = function;
    read.decode = decodedEntity<PaymentMethodEntityList>;
    read.prepare = scrubbedListAnswer;
    // The store and the account are copied in, so sending does not depend on this object still
    // being there.
    read.send = [store = dataStore, account = accountId](ConnectionManager::SuccessBlock sent,
                                                         ConnectionManager::FailureBlock failed) {
        store->getPaymentMethods(account, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void PaymentMethodRepositoryImpl::getPaymentMethods(PaymentMethodsBlock success, FailureBlock failure,
                                                    ShowStatusBlock showStatusBlock) {
    readList(
        "getPaymentMethods(success:failure:showStatusBlock:)",
        [success](std::shared_ptr<PaymentMethodEntityList> list) {
            if (success) success(list->paymentMethods);
        },
        std::move(failure), std::move(showStatusBlock));
}

// The codes come in the same answer as the methods, so this reads the list and hands on its other
// part.
void PaymentMethodRepositoryImpl::getMacsInPaymentMethods(MacsBlock success, FailureBlock failure,
                                                          ShowStatusBlock showStatusBlock) {
    readList(
        "getMacsInPaymentMethods(success:failure:showStatusBlock:)",
        [success](std::shared_ptr<PaymentMethodEntityList> list) {
            if (success) success(list->monthlyAdjustmentCodes);
        },
        std::move(failure), std::move(showStatusBlock));
}

void PaymentMethodRepositoryImpl::getPrimaryPaymentMethodsAndAutopay(MethodsAndAutopayBlock success,
                                                                     FailureBlock failure,
                                                                     ShowStatusBlock showStatusBlock) {
    // The callback keeps `self`, so the repository lives until the list has come.
    auto self = shared_from_this();
    self->getPaymentMethods(
        [self, success](std::vector<std::shared_ptr<PaymentMethodEntity>> methods) {
            bool hasAutopay = false;
            for (const auto& method : methods) {
                // One method with autopay is enough. A null method, or one that does not say,
                // counts as off: flags of false, unset and true give true, and an empty list gives
                // false.
                hasAutopay = hasAutopay || (method && method->isAutopay.value_or(false));
            }
            if (success) success(std::move(methods), hasAutopay);
        },
        std::move(failure), std::move(showStatusBlock));
}

// ---- Additions

void PaymentMethodRepositoryImpl::submitPaymentMethod(
    std::shared_ptr<PaymentMethodCreditRequestEntity> paymentMethodCreditEntity, PaymentMethodIdBlock success,
    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Two requests in a row: the card number is exchanged for a token, then the method is
    // submitted with it. When the token fails, `failure` is called and nothing is submitted.
    runThroughStatusBlock(
        showStatusBlock, [self = shared_from_this(), entity = std::move(paymentMethodCreditEntity), success, failure] {
            if (!entity) {
                if (failure) failure(RepositoryErrors::internal());
                return;
            }
            PaymentRepositoryImpl::make()->getEphemeralToken(
                entity->number,
                [self, entity, success, failure](std::string token) {
                    // A copy of the request with the token in the number's place. The remaining
                    // fields are passed by position, so a change to the constructor's order has to
                    // be followed here.
                    const PaymentMethodCreditRequestEntity tokenized(
                        entity->type, std::move(token), entity->expDate, entity->name, entity->nickname,
                        entity->isAutopay, entity->isPrimary, entity->zip, entity->securityCode, entity->isCardAOOwned);
                    self->submitPaymentMethodMain(veltro::BaseEntity::getJSONData(tokenized), success, failure);
                },
                failure);
        });
}

void PaymentMethodRepositoryImpl::submitPaymentMethod(
    std::shared_ptr<PaymentMethodCheckingRequestEntity> paymentMethodCheckingEntity, PaymentMethodIdBlock success,
    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    runThroughStatusBlock(showStatusBlock, [self = shared_from_this(), entity = std::move(paymentMethodCheckingEntity),
                                            success, failure] {
        // No token step for a checking account. A null entity becomes an empty optional, which
        // `submitPaymentMethodMain` answers with an internal error.
        self->submitPaymentMethodMain(entity ? veltro::BaseEntity::getJSONData(*entity) : std::nullopt, success,
                                      failure);
    });
}

void PaymentMethodRepositoryImpl::submitPaymentMethodMain(std::optional<std::string> data, PaymentMethodIdBlock success,
                                                          FailureBlock failure) {
    // Both kinds of addition meet here, so a request that was missing or could not be encoded is
    // refused in one place.
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    dataStore->submitPaymentMethod(
        accountId, *data,
        [account = accountId, success, failure](std::shared_ptr<ConnectionResponse> response) {
            // The gateway stored the method: the cached list misses it
            // whether or not the answer reads. It goes before `success`, as
            // the screens read the list again as soon as they hear of the
            // new method; a list still cached then would show it missing.
            PaymentCaches::clearPaymentMethods(account);
            // A null response is read as an empty body. The parser error below comes after the
            // gateway accepted the method, so a caller cannot take it to mean that nothing was
            // stored.
            auto method = veltro::BaseEntity::parse<PaymentMethodEntity>(response ? response->data : std::string());
            if (!method) {
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            if (success) success(method->id);
        },
        GatewayWrite::failureFromGateway(failure));
}

// ---- Validation

void PaymentMethodRepositoryImpl::validatePaymentMethod(
    std::shared_ptr<PaymentMethodValidationRequestEntity> paymentMethodValidationRequestEntity, ValidationBlock success,
    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // `self` and the request are held by the callbacks until the last answer, as a card needs two
    // requests in a row.
    runThroughStatusBlock(
        showStatusBlock,
        [self = shared_from_this(), request = std::move(paymentMethodValidationRequestEntity), success, failure] {
            if (!request) {
                if (failure) failure(RepositoryErrors::internal());
                return;
            }
            // Only checking skips the token; other types have their number exchanged first.
            if (request->type == PaymentType::Checking) {
                self->validatePaymentMethodMain(*request, success, failure);
                return;
            }
            PaymentRepositoryImpl::make()->getEphemeralToken(
                request->number,
                [self, request, success, failure](std::string token) {
                    // The type and the other fields stay the same, so the gateway validates the
                    // same card under its token.
                    const PaymentMethodValidationRequestEntity tokenized(request->type, std::move(token),
                                                                         request->routingNumber, request->expDate,
                                                                         request->zip, request->securityCode);
                    self->validatePaymentMethodMain(tokenized, success, failure);
                },
                failure);
        });
}

void PaymentMethodRepositoryImpl::validatePaymentMethodMain(const PaymentMethodValidationRequestEntity& request,
                                                            ValidationBlock success, FailureBlock failure) {
    // Encoded before the request goes out. `request` is a reference to an object that may end with
    // the caller's callback, so the callbacks below must not capture it.
    auto data = veltro::BaseEntity::getJSONData(request);
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // Validation stores nothing, so no cache is dropped here.
    dataStore->validatePaymentMethod(
        *data,
        [success, failure](std::shared_ptr<ConnectionResponse> response) {
            auto validation =
                veltro::BaseEntity::parse<PaymentMethodValidationEntity>(response ? response->data : std::string());
            if (!validation) {
                // The log gets a fixed text and nothing from the answer, which concerns payment
                // data.
                veltro::showDebugMessage("Payment validation content not parsed");
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            if (success) success(validation);
        },
        GatewayWrite::failureFromGateway(failure));
}

} // namespace rizirara
