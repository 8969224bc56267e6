/*
 * Runs the trade-in form: it loads the device list, the item with its pricings and the page texts,
 * takes carrier, make, model and serial number, and checks the device against the item's trade-in
 * offers. callAPI starts the loads in one dispatch group, and the form is built only when all have
 * answered without a failure. The pick methods keep the selected values and the fields in step and
 * let userInputValidated set Continue. A tap on Continue gathers one answer per promo code; decide
 * then picks an offer, writes it with the device to the shared ShoppingEntity and moves the flow
 * on.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewManager.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/AALTradeInContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/TradeInEligibilityInfoEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using rizirara::ShoppingEntity;
using TradeInPricing = ShoppingEntity::ContractPricing;

constexpr const char* kTradeInFormContinue = "AALTradeIn.continue";

std::shared_ptr<ErrorEntity> tradeInInternalError() { return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL); }

// Continue collects its promo codes from this list and decide searches the same list for the
// accepted code, so both go by one order.
const std::vector<TradeInPricing>& tradeInPricingsOf(const rizirara::SalesItemEntity& item) {
    return item.deviceDetails.product.item.contractPricings;
}

// Not blank and no emoji.
bool isUsableProductID(const std::optional<std::string>& text) { return text && isValidString(*text); }

} // namespace

AALTradeInPresenter::AALTradeInPresenter() = default;
AALTradeInPresenter::~AALTradeInPresenter() = default;

std::shared_ptr<AALTradeInViewController> AALTradeInPresenter::viewController() const {
    return std::dynamic_pointer_cast<AALTradeInViewController>(viewControllerObject());
}

bool AALTradeInPresenter::isKindOf(std::string_view className) const {
    return className == "AALTradeInPresenter" || SalesBasePresenter::isKindOf(className);
}

// Callbacks take this as a weak pointer, so a request still under way does not keep a closed
// screen's presenter alive.
std::shared_ptr<AALTradeInPresenter> AALTradeInPresenter::self() {
    return std::static_pointer_cast<AALTradeInPresenter>(appBaseWeak().lock());
}

rizirara::ShowStatusBlock AALTradeInPresenter::statusBlock() { return SideScreenButtons::loadingBlock(appBaseWeak()); }

std::shared_ptr<AALTradeInViewManager> AALTradeInPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<AALTradeInViewManager>(self());
    return viewManager_;
}

// --- Start and loads ---

void AALTradeInPresenter::presentScene() {
    // The form is loaded and built once; a later appearance keeps what was typed and picked.
    if (built_) return;
    if (auto screen = viewController()) {
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
    }
    // Reached again on a later appearance if the earlier pass failed, because built_ is set only
    // once a pass has ended without an error.
    callAPI();
}

void AALTradeInPresenter::callAPI() {
    // The item id is what the lookup asks for; without one no load is started and the internal
    // error is shown.
    const auto itemID = ShoppingEntity::shared()->itemId;
    if (!itemID) {
        handleError(tradeInInternalError(), viewController(), true);
        return;
    }
    // The pass marks each load started below. An answer that belongs to an older pass can then be
    // told apart and does not overwrite newer data.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Clears the last pass's error, and has to do so before the first load starts, since a load
    // may fail at once.
    reset();
    getAALTradeInContent(group, pass);
    getLookupItems(*itemID, group, pass);
    getAemContent(group, pass);
    std::weak_ptr<AALTradeInPresenter> weak = self();
    // Registered after the three loads have entered the group. On a group still empty the block
    // could run before anything was loaded.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            auto owner = weak.lock();
            // Checked again here because a newer pass may have begun while the loading indicator
            // was being taken down; only the current pass may build the form.
            if (!owner || !owner->isCurrentLoadPass(pass)) return;
            if (owner->errorEntity_) {
                owner->failLoad(pass, owner->errorEntity_, true);
                return;
            }
            // Set only on this path, after the error check; from here on presentScene leaves the
            // form and its input alone.
            owner->built_ = true;
            owner->viewManager()->buildUI();
            owner->loadSucceeded(pass);
            owner->reportAnalytics();
        });
    });
}

// The first failure of the loads is the one shown. No load clears it when it
// starts: a failure that came back before a later load began (one given at
// once, with the device offline, say) would be forgotten, and the form built
// without what that load should have brought.
void AALTradeInPresenter::loadFailed(const std::shared_ptr<ErrorEntity>& error, bool reported) {
    // callAPI looks only at errorEntity_ to decide between the error and the form. A failure that
    // arrives without an error object is therefore stored as the internal error, or the form would
    // be built on missing data.
    if (!errorEntity_) errorEntity_ = error ? error : tradeInInternalError();
    if (reported) reportErrorAnalytics(error);
}

void AALTradeInPresenter::getAALTradeInContent(platform::DispatchGroup group, LoadPass pass) {
    // The old content is dropped first, so a failed load cannot leave the pickers with the lists
    // of an earlier pass.
    aalTradeInContentEntity_.reset();
    // Entered before the request goes out, since an answer may come at once. Success and failure
    // both end in leave, which brings the count back down once per request.
    group.enter();
    std::weak_ptr<AALTradeInPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getAALTradeInContent(
        answerFor<std::shared_ptr<rizirara::AALTradeInContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::AALTradeInContentEntity> content) {
                if (auto presenter = weak.lock()) presenter->aalTradeInContentEntity_ = std::move(content);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) presenter->loadFailed(error);
            },
            leave),
        statusBlock());
}

// Two requests in a row, the account and then the item, count as one entry in the group. If the
// account arrives, the item's answer leaves; if the account fails, its failure leaves. Leaving
// after the account as well would take the count down twice and let the form be built without the
// item.
void AALTradeInPresenter::getLookupItems(const std::string& itemID, platform::DispatchGroup group, LoadPass pass) {
    salesItemEntity_.reset();
    group.enter();
    std::weak_ptr<AALTradeInPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    auto status = statusBlock();
    rizirara::AccountsInteractor().getCurrentAccount(
        answerFor<std::shared_ptr<rizirara::AccountEntity>>(
            pass,
            [weak, pass, itemID, leave, status](std::shared_ptr<rizirara::AccountEntity> account) {
                auto presenter = weak.lock();
                // An account without a corpId, or no account at all, does not stop the lookup; it
                // is made with an empty id.
                const std::string corpId = account && account->corpId ? *account->corpId : "";
                rizirara::NewDeviceInteractorImpl().getLookupItem(
                    itemID, corpId, ShoppingEntity::shared()->portInIntent,
                    presenter->answerFor<std::shared_ptr<rizirara::SalesItemEntity>>(
                        pass,
                        [weak](std::shared_ptr<rizirara::SalesItemEntity> item) {
                            if (auto owner = weak.lock()) owner->salesItemEntity_ = std::move(item);
                        },
                        leave),
                    presenter->answerFor<std::shared_ptr<ErrorEntity>>(
                        pass,
                        [weak](std::shared_ptr<ErrorEntity> error) {
                            if (auto owner = weak.lock()) owner->loadFailed(error);
                        },
                        leave),
                    status);
            },
            // An answer of a superseded pass leaves here; the current pass leaves with the item.
            [weak, pass, group]() mutable {
                auto presenter = weak.lock();
                if (!presenter || !presenter->isCurrentLoadPass(pass)) group.leave();
            }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                // The false keeps this failure out of the error analytics sent from here; it still
                // counts as the pass's error and is shown like the others.
                if (auto presenter = weak.lock()) presenter->loadFailed(error, false);
            },
            leave),
        status);
}

void AALTradeInPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass) {
    group.enter();
    std::weak_ptr<AALTradeInPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getSalesContent(
        answerFor<std::shared_ptr<rizirara::SalesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::SalesContentEntity> content) {
                // These texts serve the form's later alerts: the refusal in decide and the info
                // button's message.
                if (auto presenter = weak.lock()) presenter->aemContentEntity_ = std::move(content);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) presenter->loadFailed(error);
            },
            leave),
        statusBlock());
}

void AALTradeInPresenter::reset() {
    errorEntity_.reset();
}

// --- The cascading choice ---

bool AALTradeInPresenter::textFieldShouldBeginEditing(platform::TextField& textField) {
    auto screen = viewController();
    if (!screen || !aalTradeInContentEntity_) return true;
    std::weak_ptr<AALTradeInPresenter> weak = self();
    // Fields are told apart by address. The three choice fields open a picker and answer false, so
    // no typing starts in them; the serial number field falls through to true and is edited as
    // text.
    if (&textField == carrier_.get()) {
        showCustomPicker(
            screen, aalTradeInContentEntity_->getAllCarrier(), selectedCarrier_,
            [weak](const std::string& picked) {
                if (auto presenter = weak.lock()) presenter->pickCarrier(picked);
            },
            textField.placeholder());
        return false;
    }
    if (&textField == make_.get()) {
        // Without a carrier there is no list of makes to offer, so the tap opens nothing, and
        // editing is still refused. The model below needs both levels above it in the same way.
        if (selectedCarrier_) {
            showCustomPicker(
                screen, aalTradeInContentEntity_->getAllMake(*selectedCarrier_), selectedMake_,
                [weak](const std::string& picked) {
                    if (auto presenter = weak.lock()) presenter->pickMake(picked);
                },
                textField.placeholder());
        }
        return false;
    }
    if (&textField == model_.get()) {
        if (selectedCarrier_ && selectedMake_) {
            // The list belongs to the carrier and make of this moment. Both are captured by value
            // and handed back with the pick, so pickModel can tell whether they still hold.
            showCustomPicker(screen, aalTradeInContentEntity_->getAllModel(*selectedCarrier_, *selectedMake_),
                             selectedModel_,
                             [weak, carrier = *selectedCarrier_, make = *selectedMake_](const std::string& picked) {
                                 if (auto presenter = weak.lock()) presenter->pickModel(carrier, make, picked);
                             },
                             textField.placeholder());
        }
        return false;
    }
    return true;
}

// Each pick decides Continue again: a pick empties the levels below it, and
// a button left enabled from an earlier full choice would offer Continue on
// a form that no longer names a device.
void AALTradeInPresenter::pickCarrier(const std::string& picked) {
    // Only a real change empties the lower levels: picking the same carrier again keeps make,
    // model and product id. With nothing picked yet the optional is empty and differs from any
    // text, so the first pick always counts. The model is disabled until a make is chosen for the
    // new carrier.
    if (picked != selectedCarrier_) {
        selectedCarrier_ = picked;
        selectedMake_.reset();
        selectedModel_.reset();
        selectedProductID_.reset();
        if (carrier_) carrier_->setText(picked);
        if (make_) make_->setText("");
        if (model_) {
            model_->setText("");
            model_->setEnabled(false);
        }
    }
    userInputValidated();
}

void AALTradeInPresenter::pickMake(const std::string& picked) {
    // Works like pickCarrier one level down: the carrier stays, the model and its product id go,
    // and the model field opens because both levels above it are now known.
    if (picked != selectedMake_) {
        selectedMake_ = picked;
        selectedModel_.reset();
        selectedProductID_.reset();
        if (make_) make_->setText(picked);
        if (model_) {
            model_->setText("");
            model_->setEnabled(true);
        }
    }
    userInputValidated();
}

void AALTradeInPresenter::pickModel(const std::string& carrier, const std::string& make, const std::string& picked) {
    // A carrier or make picked while this picker waited has emptied the model.
    if (carrier != selectedCarrier_ || make != selectedMake_) return;
    selectedModel_ = picked;
    // The product id follows from all three names, so it is looked up here and cleared whenever a
    // higher level changes. It is what the eligibility request sends; the names alone are not
    // enough for it.
    selectedProductID_ = aalTradeInContentEntity_ ? aalTradeInContentEntity_->getProductID(carrier, make, picked) : "";
    if (model_) model_->setText(picked);
    userInputValidated();
}

// --- The serial number and Continue ---

void AALTradeInPresenter::carrierTextFieldChanged(platform::TextField& textField) {
    // Only the serial number is copied from its field; the other three values are set by the pick
    // methods. Empty text is stored as no value, so later checks need to test only whether
    // ESNValue_ is set.
    if (&textField == ESN_.get()) {
        const auto text = ESN_->text();
        ESNValue_ = text.empty() ? std::nullopt : std::optional<std::string>(text);
    }
    userInputValidated();
}

// Takes the text once more when editing ends, so ESNValue_ and the button match what the field
// finally holds.
void AALTradeInPresenter::carrierTextFieldDidEndEditing(platform::TextField& textField) {
    carrierTextFieldChanged(textField);
}

void AALTradeInPresenter::userInputValidated() {
    if (!continueButton_) return;
    // All four fields must exist and be valid. A field that has not been set yet counts as
    // invalid, which keeps Continue off until the form is complete.
    continueButton_->setEnabled(carrier_ && carrier_->isValid() && make_ && make_->isValid() && model_ &&
                                model_->isValid() && ESN_ && ESN_->isValid());
}

// One guarded tap covers the requests, the decision and the move to the next step. Each path out
// of it has to call done, also when the presenter is already gone, because that is what ends the
// guard.
void AALTradeInPresenter::continueButtonClicked() {
    std::weak_ptr<AALTradeInPresenter> weak = self();
    runGuardedTap(
        kTradeInFormContinue,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            platform::DispatchGroup group;
            auto answers = std::make_shared<std::vector<EligibilityAnswer>>();
            std::vector<std::string> promoCodes;
            if (presenter->salesItemEntity_) {
                // Only pricings that require a trade-in and carry a promo code are asked about. Of
                // three pricings where the second requires none, the first and third give codes 0
                // and 1.
                for (const auto& pricing : tradeInPricingsOf(*presenter->salesItemEntity_)) {
                    if (pricing.contractInfo.tradeInRequired && pricing.contractInfo.promoCode) {
                        promoCodes.push_back(*pricing.contractInfo.promoCode);
                    }
                }
            }
            // Without a serial number or product id no request is made. The answers stay empty,
            // and decide treats that as no offer accepted.
            if (presenter->ESNValue_ && presenter->selectedProductID_) {
                // Sized before the first request, so each answer has its own slot and the vector
                // never moves while answers are coming in. If the second code's answer arrives
                // first it still goes to slot 1, and the pricing order is kept.
                answers->resize(promoCodes.size());
                for (std::size_t i = 0; i < promoCodes.size(); ++i) {
                    presenter->getTradeInEligibility(group, answers, i, promoCodes[i], *presenter->ESNValue_,
                                                     *presenter->selectedProductID_);
                }
            }
            group.notify(platform::DispatchQueue::main(), [weak, answers, done] {
                auto owner = weak.lock();
                if (!owner) return done();
                // The presenter is looked up again inside this block, since the screen may be
                // closed while the indicator goes away; done is called in either case.
                owner->indicateNotLoading([weak, answers, done] {
                    if (auto decider = weak.lock()) {
                        decider->decide(*answers);
                        decider->userInputValidated();
                    }
                    done();
                    // The guard's end enables the button: the fields decide again.
                    if (auto decider = weak.lock()) decider->userInputValidated();
                });
            });
        },
        continueButton_);
}

void AALTradeInPresenter::getTradeInEligibility(platform::DispatchGroup group, const Answers& answers,
                                                std::size_t index, const std::string& promoCode,
                                                const std::string& ESN, const std::string& tradeInProductID) {
    (*answers)[index].promoCode = promoCode;
    // One entry per promo code, left once by either answer, so the notify block in
    // continueButtonClicked runs only after the last code has been answered.
    group.enter();
    std::weak_ptr<AALTradeInPresenter> weak = self();
    rizirara::SalesInfoInteractorImpl().getTradeInEligibilityInfo(
        promoCode, ESN, tradeInProductID,
        [answers, index, group](std::shared_ptr<rizirara::TradeInEligibilityInfoEntity> info) mutable {
            (*answers)[index].info = std::move(info);
            group.leave();
        },
        [weak, answers, index, group](std::shared_ptr<ErrorEntity> error) mutable {
            (*answers)[index].error = error ? error : tradeInInternalError();
            // Each failed code is reported as it arrives, even if another code turns out eligible;
            // whether the user sees an error is decided later.
            if (auto presenter = weak.lock()) presenter->reportErrorAnalytics(error);
            group.leave();
        },
        statusBlock());
}

// Of the eligible offers the first in the item's pricing order is taken;
// without one, the first failure in that order is shown, else the content's
// refusal text. The order the answers arrive in is the network's; going by
// the pricing order, the same answers always give the same offer. So there is
// no accepted-promo-code field set from each eligible answer as it
// arrives (the last one winning): the taken offer's promo code is
// `accepted->promoCode`, read once all the answers of this Continue are in.
void AALTradeInPresenter::decide(const std::vector<EligibilityAnswer>& answers) {
    const EligibilityAnswer* accepted = nullptr;
    std::shared_ptr<ErrorEntity> failure;
    // Traced on three answers, a failure, a refusal and an eligible one: the failure is
    // remembered, the refusal passed over, the third accepted and the failure never shown. Without
    // the third, the failure would be shown instead of the refusal text.
    for (const auto& answer : answers) {
        if (answer.info && answer.info->eligibility) {
            accepted = &answer;
            break;
        }
        if (answer.error && !failure) failure = answer.error;
    }
    auto screen = viewController();
    if (!accepted) {
        if (failure) {
            handleError(failure, screen, false);
            return;
        }
        // No offer and no failure means that each code asked about was turned down, or that there
        // was none to ask about. Without loaded content the alert has an empty text.
        const auto& content = aemContentEntity_ ? aemContentEntity_->newDeviceEntity : nullptr;
        showMessageAlert(content ? content->components().componentProperties.tradeInNotacceptedLabel : "", false);
        return;
    }
    // An accepted answer may name another product id for the device; it replaces the one found
    // from the picks, but only if it is usable. Otherwise the picked id goes into the session.
    if (isUsableProductID(accepted->info->alternateProductID)) selectedProductID_ = accepted->info->alternateProductID;
    const TradeInPricing* pricing = nullptr;
    if (salesItemEntity_) {
        // Leads from the accepted promo code back to its full pricing, which the session needs;
        // the first pricing with that code is taken.
        for (const auto& candidate : tradeInPricingsOf(*salesItemEntity_)) {
            if (candidate.contractInfo.promoCode == accepted->promoCode) {
                pricing = &candidate;
                break;
            }
        }
    }
    // The pricing and the device go into the session together, or neither does:
    // a trade-in price without the device to trade in would order the line at
    // the lower price with nothing traded in.
    if (!pricing || !selectedCarrier_ || !selectedMake_ || !selectedProductID_ || !ESNValue_) {
        handleError(tradeInInternalError(), screen, false);
        return;
    }
    // Both values are written before next is called, so the following step already finds them in
    // the shared session.
    auto session = ShoppingEntity::shared();
    session->contractPricing = *pricing;
    session->aalTradeInInfo =
        ShoppingEntity::AALTradeInInfo(*selectedCarrier_, *selectedMake_, *selectedProductID_, *ESNValue_);
    next(SalesFlowNavigation::aalTradeIn);
    tradeInAcceptedTrackAction();
}

void AALTradeInPresenter::infoButtonTapped() {
    // The message comes from the loaded texts, so without them the tap shows nothing.
    const auto& content = aemContentEntity_ ? aemContentEntity_->newDeviceEntity : nullptr;
    if (!content) return;
    showMessageAlert(StyledText::getHTMLAttributedString(content->components().componentProperties.tradeInInfoButtonMessage,
                                                         ornamentable::FontStyle::Body1, platform::FontWeight::light));
}

// --- Analytics ---

std::string AALTradeInPresenter::pageName() const {
    // The shop flow fills the placeholder in the page name; when none is known, an empty string
    // takes its place.
    return StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_AAL_TRADEIN),
                                    {getShopFlow().value_or("")});
}

void AALTradeInPresenter::reportAnalytics() { upperFunnelPageDisplayedAnalytics(std::nullopt, pageName()); }

void AALTradeInPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

void AALTradeInPresenter::tradeInAcceptedTrackAction() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    // A missing choice is reported under a fixed "unavailable" value, so each key below is sent
    // with something in it.
    const auto name = [](const std::optional<std::string>& value) {
        return value.value_or(std::string(AnalyticsConstants::KeyValues::VALUE_UNAVAILABLE));
    };
    // Reports the names the user picked, not the product id, which decide may have replaced. The
    // combined entry lists carrier, make and model in that order, and the same three also go out
    // under keys of their own.
    const AnalyticsDictionary data = {
        {std::string(Keys::KEY_APP_SITE_SUBSUBSECTION),
         std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
        {std::string(Keys::KEY_APP_DEVICE_TRADED_IN),
         Utils::createPipeString(std::vector<std::string>{name(selectedCarrier_), name(selectedMake_), name(selectedModel_)})},
        {std::string(Keys::KEY_APP_DEVICE_TRADED_IN_CARRIER), name(selectedCarrier_)},
        {std::string(Keys::KEY_APP_DEVICE_TRADED_IN_MANUFACTURER), name(selectedMake_)},
        {std::string(Keys::KEY_APP_DEVICE_TRADED_IN_DEVICE), name(selectedModel_)},
    };
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::ACTION_NAME_TRADE_IN_ACCEPTED),
                                         {getShopFlow().value_or("")}),
                pageName(), data);
}

} // namespace veltro
