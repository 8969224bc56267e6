/*
 * Fills the list of payment methods, either from the stored methods or from the cart's payment
 * options, and acts on the row that is tapped. Both entry points begin a load pass, fetch their
 * data, turn it into rows and end in showRows, which gives the screen a single section. While rows
 * are built, selectedId_ decides which one is drawn as chosen. A tap goes through the answers
 * filter and a guard to runTap, which tells the delegate or opens another screen and takes the
 * list off the stack. The load callbacks hold the presenter weakly, so an answer that comes after
 * it is gone does nothing.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"

#include <algorithm>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSelectPaymentDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/PaymentMethodViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddCardInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/PassKit/PKPaymentNetwork.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentInteractor.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Base/BaseViewController.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {

constexpr const char* kSelectPaymentMethodStoryboard = "AddPaymentMethod";
constexpr const char* kSelectPaymentWalletAction = "PAYMENT_METHOD_MANAGE";
// One tap of the list at a time: a second tap before the first one's screen
// is shown is dropped.
constexpr const char* kSelectPaymentTap = "selectPaymentRow";

platform::Image selectPaymentImage(const rizirara::CardType& brand) {
    return platform::Image::named(std::string(brand.iconImageName()));
}

} // namespace

// The cast is unchecked and relies on appBaseWeak() referring to this very presenter. The result
// is null when no shared owner is left, so callers that run later keep a weak pointer made from it
// and lock that.
std::shared_ptr<SelectPaymentPresenter> SelectPaymentPresenter::self() {
    return std::static_pointer_cast<SelectPaymentPresenter>(appBaseWeak().lock());
}

// Null when there is no screen or when it is of another type; callers test the result before they
// use it.
std::shared_ptr<SelectPaymentViewController> SelectPaymentPresenter::selectPaymentViewController() const {
    return std::dynamic_pointer_cast<SelectPaymentViewController>(viewControllerObject());
}

// Created on first use, so an interactor given through setPaymentMethodInteractor before the first
// load is the one that gets used.
std::shared_ptr<rizirara::PaymentMethodInteractor> SelectPaymentPresenter::paymentMethodInteractor() {
    if (!paymentMethodInteractor_) paymentMethodInteractor_ = std::make_shared<rizirara::PaymentMethodInteractorImpl>();
    return paymentMethodInteractor_;
}

rizirara::ShowStatusBlock SelectPaymentPresenter::loadingBlock() { return PaymentFormLoads::loadingBlock(appBaseWeak()); }

// --- Loading -----------------------------------------------------------------

void SelectPaymentPresenter::reset() {
    // The end of a load reads errorEntity_ to tell failure from success, so an error left from an
    // earlier load would make a good one look failed. paymentList_ and selectedId_ are kept.
    errorEntity_.reset();
    paymentPolicy_.reset();
}

// Starts two loads that share one dispatch group and one load pass, and builds the rows only when
// the group is finished. The order in which the two answers arrive therefore does not matter.
void SelectPaymentPresenter::showPaymentMethods() {
    reset();
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    const PaymentFormLoads::Pass load{appBaseWeak(), group, pass, loadingBlock()};
    std::weak_ptr<SelectPaymentPresenter> weak = self();
    PaymentFormLoads::storedMethods(
        load, paymentMethodInteractor(),
        [weak](MethodList methods) {
            // Only stored here; the rows are built from paymentList_ in the last callback below.
            if (auto presenter = weak.lock()) presenter->paymentList_ = std::move(methods);
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // Stored before it is reported, because the check at the end of the load and the
            // analytics call both read it from the member.
            presenter->errorEntity_ = std::move(error);
            presenter->reportErrorAnalytics(std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_BILLING_SUMMARY),
                                            presenter->errorEntity_);
        });
    // A missing policy only leaves the rows as they are.
    PaymentFormLoads::paymentPolicy(load, std::make_shared<rizirara::PaymentInteractorImpl>(),
                                    [weak](std::shared_ptr<rizirara::PaymentPolicyEntity> policy) {
                                        if (auto presenter = weak.lock()) presenter->paymentPolicy_ = std::move(policy);
                                    });
    // The error is passed as a function and not as a value, since at this point the loads may not
    // have answered yet. It is read when they have, and a null result leads on to the rows.
    PaymentFormLoads::whenLoaded(
        load, [weak] { auto presenter = weak.lock(); return presenter ? presenter->errorEntity_ : nullptr; },
        [weak] {
            if (auto presenter = weak.lock())
                presenter->populatePaymentMethods(presenter->getOrderedPaymentMethods(presenter->paymentList_));
        });
}

// The cart's counterpart of showPaymentMethods, with one request instead of two and so no dispatch
// group. Both answers are tied to the load pass through answerFor, and both take the loading
// indicator down before they show rows or an error.
void SelectPaymentPresenter::showSalesPaymentMethods() {
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<SelectPaymentPresenter> weak = self();
    // The interactor lives until its call has answered.
    std::make_shared<rizirara::SalesPaymentInteractorImpl>()->getCartPaymentOptions(
        answerFor<std::shared_ptr<rizirara::CartPaymentOptionsEntity>>(
            pass,
            [weak, pass](std::shared_ptr<rizirara::CartPaymentOptionsEntity> options) {
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->indicateNotLoading([weak, pass, options] {
                    auto presenter = weak.lock();
                    // The pass is tested again because this block may run later than the answer
                    // itself, and a newer load may have begun in between. Without the test the
                    // older cart's rows could replace the newer ones.
                    if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
                    // An answer without options is treated as a failed load and gets the general
                    // internal error, since there is nothing to build rows from.
                    if (!options) {
                        presenter->failLoad(pass, PaymentFormLoads::internalError(), true);
                        return;
                    }
                    presenter->loadSucceeded(pass);
                    presenter->populateSalesPaymentMethods(*options);
                });
            }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass,
                                                [weak, pass](std::shared_ptr<ErrorEntity> error) {
                                                    auto presenter = weak.lock();
                                                    if (!presenter) return;
                                                    presenter->indicateNotLoading([weak, pass, error] {
                                                        auto presenter = weak.lock();
                                                        if (presenter) presenter->failLoad(pass, error, true);
                                                    });
                                                }),
        loadingBlock());
}

// --- Rows ----------------------------------------------------------------------

SelectPaymentPresenter::MethodList SelectPaymentPresenter::getOrderedPaymentMethods(MethodList methods) {
    // The argument is the caller's own copy, so an override can sort or filter it and change what
    // the screen shows while paymentList_ stays as loaded.
    return methods;
}

// Works in two stages: the method rows are built at once, then carried by copy into the wallet
// answer, which adds the remaining rows and shows them all together. Two methods with the wallet
// offered give nine rows: the spacer, two methods with a divider each, the wallet and its divider,
// the add row and its divider. Without the wallet there are seven.
void SelectPaymentPresenter::populatePaymentMethods(const MethodList& methods) {
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{veltroui::ListRowSpacerItem::create(20)};
    for (const auto& method : methods) {
        // A null entry gets neither a row nor a divider; the next line dereferences the pointer.
        if (!method) continue;
        rows.push_back(getPaymentListRowItem(*method));
        rows.push_back(veltroui::ListRowDividerItem::create());
    }
    std::weak_ptr<SelectPaymentPresenter> weak = self();
    rizirara::PaymentInteractorImpl().getApplePayNetworksAndEligibility(
        false,
        [weak, methods, rows](std::vector<platform::PKPaymentNetwork> networks, bool isEligible) mutable {
            auto presenter = weak.lock();
            if (!presenter) return;
            // Each of the two lambdas has its own copy of the rows, and both are mutable so that
            // the inner one can append to its copy and move it into showRows.
            presenter->indicateNotLoading([weak, methods, rows, networks, isEligible]() mutable {
                auto presenter = weak.lock();
                if (!presenter) return;
                // Both conditions are needed: the account must be eligible, and the device must
                // pass the check for the networks that came with the answer.
                if (isEligible && veltroui::ApplePayManager::canMakePayments(networks)) {
                    // With no stored method the wallet becomes the chosen entry, replacing any id
                    // set before. This has to come before applePayOption, which reads selectedId_
                    // to pick the row's style. The delegate is not told; that happens only on a
                    // tap.
                    if (methods.empty()) presenter->selectedId_ = APPLE_PAY_ID;
                    rows.push_back(presenter->applePayOption());
                    rows.push_back(veltroui::ListRowDividerItem::create());
                }
                for (auto& row : presenter->populateCustomItems(methods)) rows.push_back(std::move(row));
                presenter->showRows(std::move(rows));
            });
        },
        loadingBlock());
}

// Without a screen nothing changes, and displayedSections_ still holds what was last shown.
// Otherwise the member is set first and the screen is given that same list, so displayedSections()
// matches what was handed over.
void SelectPaymentPresenter::showRows(std::vector<std::shared_ptr<veltroui::ListRowItem>> rows) {
    auto screen = selectPaymentViewController();
    if (!screen) return;
    displayedSections_ = {veltroui::ListRowSection("", std::move(rows), true)};
    screen->displayRowItems(displayedSections_);
}

std::shared_ptr<veltroui::ListRowItem> SelectPaymentPresenter::applePayOption() {
    // Compares text, not pointers, as selectedId_ holds a string. When no id is set the comparison
    // is false and the row is drawn unchosen.
    const bool chosen = selectedId_ == APPLE_PAY_ID;
    // Carries no extra and no action URI: the fixed row id is all that runTap needs for the
    // wallet.
    return ListRowSelectPaymentDetailItem::make({
        .id = APPLE_PAY_ID,
        .paymentImage = selectPaymentImage(rizirara::CardType::fromSalesCardName("ApplePay")),
        .isExpired = false,
        .action = rizirara::Action::SELF,
        .style = chosen ? veltroui::ListRowStyle::style4 : veltroui::ListRowStyle::style6,
        .attributedTitle = StyledText::getAttributedText(getLocalizedString("ApplePay.Title"),
                                                         ornamentable::FontStyle::CellTitle),
    });
}

std::shared_ptr<veltroui::ListRowItem> SelectPaymentPresenter::getPaymentListRowItem(
    const rizirara::PaymentMethodEntity& method) {
    // Expiry changes the row's id, its isExpired flag and its third line. The id matters most,
    // because runTap uses it to choose between handing the method to the delegate and opening the
    // wallet.
    const bool expired = method.isExpired();
    // A method saved without a nickname is named by its kind and last digits,
    // as the wallet and the payment screens name it: the row then reads as the
    // method will on the screen it is handed back to, where a row without a
    // title would leave only the masked digits to tell the methods apart.
    std::optional<platform::AttributedString> title;
    if (const auto name = PaymentAmountChecks::storedMethodName(method); !name.empty()) {
        title = StyledText::getAttributedText(name, ornamentable::FontStyle::CellTitle);
    }
    // Only the last four digits of a number are ever shown, not the number as
    // the server gives it: an answer that holds a whole card or account
    // number must not put it on the screen (or in what a screen reader says).
    std::optional<platform::AttributedString> number;
    // A method without a number, or one whose masked form is empty, gets no second line at all
    // instead of a blank one.
    if (method.number) {
        const auto masked = PaymentMethodViewModel::maskedNumber(*method.number);
        if (!masked.empty()) number = StyledText::getAttributedText(masked, ornamentable::FontStyle::Body1);
    }
    std::optional<platform::AttributedString> expiredLine;
    if (expired) {
        expiredLine = StyledText::getAttributedText(getLocalizedString("PaymentMethod.Expired"),
                                                    ornamentable::FontStyle::Body1, veltroui::Colors::appRedColor());
    }
    // All valid methods share one row id and all expired ones another, so the id tells only the
    // kind of row. The method itself is identified by extra, which runTap passes to the delegate.
    return ListRowSelectPaymentDetailItem::make({
        .id = expired ? PAYMENT_METHOD_EXPIRED_ID : PAYMENT_METHOD_ID,
        .paymentImage = selectPaymentImage(method.getCardType()),
        .isExpired = expired,
        .action = rizirara::Action::NAV,
        .actionURI = kSelectPaymentWalletAction,
        .style = selectedId_ == method.id ? veltroui::ListRowStyle::style4 : veltroui::ListRowStyle::style6,
        .extra = method.id,
        .attributedTitle = std::move(title),
        .attributedSubTitle = std::move(number),
        .attributedSubsubTitle = std::move(expiredLine),
    });
}

// Unlike the stored-method list, this one needs no further request: the cart's answer already
// holds the accepted kinds and the networks, so the rows are built and shown in one go.
void SelectPaymentPresenter::populateSalesPaymentMethods(const rizirara::CartPaymentOptionsEntity& paymentOptions) {
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{veltroui::ListRowSpacerItem::create(20)};
    for (const auto& card : paymentOptions.accountCreditCards) {
        rows.push_back(getSalesPaymentListRowItem(card));
        rows.push_back(veltroui::ListRowDividerItem::create());
    }
    // The wallet row depends first on the cart listing APPLE_PAY among its kinds. The device is
    // asked only if it does, as the condition below stops at the first false part.
    const auto& kinds = paymentOptions.type;
    const bool walletAllowed =
        std::find(kinds.begin(), kinds.end(), rizirara::CartPaymentOptionsEntity::CartPaymentType::APPLE_PAY) !=
        kinds.end();
    // The chosen id stays the checkout's: an empty list chooses nothing itself.
    if (walletAllowed && veltroui::ApplePayManager::canMakePayments(paymentOptions.paymentNetworks())) {
        rows.push_back(applePayOption());
        rows.push_back(veltroui::ListRowDividerItem::create());
    }
    for (auto& row : populateCustomItems()) rows.push_back(std::move(row));
    showRows(std::move(rows));
}

std::shared_ptr<veltroui::ListRowItem> SelectPaymentPresenter::getSalesPaymentListRowItem(
    const rizirara::CartPaymentOptionsEntity::AccountCreditCard& card) {
    // A card without an expiry counts as expired.
    const bool expired = !card.expirationDate || hasExpirationDateExpired(*card.expirationDate);
    // The sales service names the brand in its own way; turning it into a CardType gives both the
    // row's image and the spelling used in the title.
    const auto brand = rizirara::CardType::fromSalesCardName(card.creditCardType);
    // Used twice below: after the brand in the title and alone as the second line.
    const std::string lastFour = StringFormatting::getLast(card.creditCardNumber, 4);
    std::optional<platform::AttributedString> expiredLine;
    if (expired) {
        expiredLine = StyledText::getAttributedText(getLocalizedString("PaymentMethod.Expired"),
                                                    ornamentable::FontStyle::Body1, veltroui::Colors::appRedColor());
    }
    // In the cart's list walletEntryUniqueID plays the part of the method id: it is compared with
    // selectedId_ for the chosen mark and handed to the delegate through extra. A caller that
    // preselects a cart card has to set that id.
    return ListRowSelectPaymentDetailItem::make({
        .id = PAYMENT_METHOD_ID,
        .paymentImage = selectPaymentImage(brand),
        .isExpired = expired,
        .action = rizirara::Action::NAV,
        .actionURI = kSelectPaymentWalletAction,
        .style = selectedId_ == card.walletEntryUniqueID ? veltroui::ListRowStyle::style4
                                                         : veltroui::ListRowStyle::style6,
        .extra = card.walletEntryUniqueID,
        // The brand as every screen writes it: "Mastercard-*4444", "Amex-*0005",
        // not the order's form ("MasterCard-*4444"): the checkout summary that
        // shows the card once chosen, and the wallet, write "Mastercard", and
        // one card reads the same on each of them.
        .attributedTitle = StyledText::getAttributedText(brand.stringRepresentation() + "-*" + lastFour,
                                                         ornamentable::FontStyle::CellTitle),
        .attributedSubTitle = StyledText::getAttributedText(lastFour, ornamentable::FontStyle::Body1),
        .attributedSubsubTitle = std::move(expiredLine),
    });
}

// This version ignores the methods, so both lists end with the same rows. The stored-method list
// passes its methods and the cart's list passes none, so an override that reads them must cope
// with an empty optional.
std::vector<std::shared_ptr<veltroui::ListRowItem>> SelectPaymentPresenter::populateCustomItems(
    const std::optional<MethodList>&) {
    // The tap on this row is recognised by its id; runTap gets the screen to open from
    // getAddPaymentViewController and not from the URI given here.
    auto add = veltroui::ListRowItem::make({
        .id = ADD_PAYMENT_ID,
        .title = getLocalizedString("ManagePayment.AddPayment.Title"),
        .action = rizirara::Action::NAV,
        .actionURI = kSelectPaymentMethodStoryboard,
        .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier,
        .style = veltroui::ListRowStyle::style6,
    });
    return {add, veltroui::ListRowDividerItem::create()};
}

// --- Taps ----------------------------------------------------------------------

void SelectPaymentPresenter::removeListFromStack() {
    // Some taps push another screen first, and the list is then no longer on top. It is therefore
    // removed as a given controller and not by popping the top one.
    Utils::removeControllerFromStack(selectPaymentViewController(), false);
}

// False when there is no screen, which makes getAddPaymentViewController take the stored-method
// path.
bool SelectPaymentPresenter::inSalesFlow() const {
    auto screen = selectPaymentViewController();
    return screen && screen->salesFlow();
}

void SelectPaymentPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // The filter runs before the guard, so a tap on a spacer or divider does not take the guard
    // and block a real choice. The qualified call always uses this class's answers, even if a
    // subclass overrides it.
    if (!item || !SelectPaymentPresenter::answers(*item)) return;
    std::weak_ptr<SelectPaymentPresenter> weak = self();
    runGuardedTap(kSelectPaymentTap, [weak, item](std::function<void()> done) {
        // The tap stays taken until the main queue's next turn, by when the
        // screen it opened, or the opener, is on top.
        auto release = [done] { platform::DispatchQueue::main()->async(done); };
        // The guard is released below even if the presenter is gone, so it cannot stay taken.
        if (auto presenter = weak.lock()) presenter->runTap(item);
        release();
    });
}

// These ids match the branches of runTap. A new kind of row needs both an entry here and a branch
// there, or its taps are dropped.
bool SelectPaymentPresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == PAYMENT_METHOD_ID || item.id == PAYMENT_METHOD_EXPIRED_ID || item.id == ADD_PAYMENT_ID ||
           item.id == APPLE_PAY_ID;
}

void SelectPaymentPresenter::runTap(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // This strong reference keeps the screen alive to the end of the method, although the branches
    // below remove it from the navigation stack.
    auto screen = selectPaymentViewController();
    // A cart card shown as expired keeps the plain card id and is chosen like
    // any other: a card the sales service sends without an expiry is shown as
    // expired, yet may well be valid, and the order itself judges the card.
    selectedId_ = item->id;
    selectedItem_ = item;
    if (!screen) return;
    if (item->id == PAYMENT_METHOD_EXPIRED_ID) {
        // An expired method is not offered to the delegate; the row's own action opens the wallet
        // instead. It runs before the removal because it needs this screen as its starting point.
        ActionHandler::execute(item, screen);
        removeListFromStack();
    } else if (item->id == PAYMENT_METHOD_ID) {
        // Without a method id there is nothing to hand over, so the delegate is not called and the
        // list stays open.
        if (!item->extra) return;
        const std::string methodId = *item->extra;
        // The listener is held weakly and may be gone; the list is closed all the same.
        if (auto listener = delegate()) listener->selectedPayment(methodId);
        removeListFromStack();
        // The row carries only the id, so the nickname for the analytics is looked up in the
        // loaded methods.
        for (const auto& method : paymentList_) {
            if (method && method->id == methodId) reportCreditCardClick(method->nickname);
        }
    } else if (item->id == ADD_PAYMENT_ID) {
        // The order of these steps matters. In the cart's flow the new screen's listener is found
        // by looking at the screen below the list, which works only while the list is on top, so
        // the screen is made before the push. The push in turn needs the list's navigation
        // controller, so the removal comes last.
        auto add = getAddPaymentViewController();
        if (auto navigation = screen->navigationController(); navigation && add) {
            navigation->pushViewController(add, true);
        }
        removeListFromStack();
    } else if (item->id == APPLE_PAY_ID) {
        // The delegate gets the fixed wallet id in place of a method id and has to tell the two
        // apart.
        if (auto listener = delegate()) listener->selectedPayment(APPLE_PAY_ID);
        removeListFromStack();
    }
}

std::shared_ptr<platform::ViewController> SelectPaymentPresenter::getAddPaymentViewController() {
    // The cart's new card is entered on its own step, which reports to the
    // checkout screen under this list, so that the checkout shows and pays
    // the card just added.
    if (inSalesFlow()) {
        auto add = Utils::getStoryboardInitialViewController(SalesControllerManager::getAddCreditCardStoryboard());
        auto inputs = std::dynamic_pointer_cast<SalesAddCardInputs>(add);
        auto screen = selectPaymentViewController();
        auto navigation = screen ? screen->navigationController() : nullptr;
        // The add-card step is still returned when it takes no listener or there is no navigation
        // stack to search; it just opens without a listener.
        if (!inputs || !navigation) return add;
        const auto& stack = navigation->viewControllers();
        // The screen below the list is read at size minus two. With a cart, a checkout and this
        // list on the stack the size is 3 and index 1 is the checkout. A size below 2 would make
        // the unsigned subtraction wrap or leave no screen below, so it is ruled out first.
        if (stack.size() < 2 || stack.back() != screen) return add;
        auto checkout = std::dynamic_pointer_cast<veltroui::BaseViewController>(stack[stack.size() - 2]);
        // The listener is the presenter of the screen below, not the screen itself, and only if it
        // implements SalesAddPaymentDelegate. Any other presenter gives null and no listener is
        // set.
        auto listener = checkout ? std::dynamic_pointer_cast<SalesAddPaymentDelegate>(checkout->presenterObject()) : nullptr;
        if (listener) inputs->setAddPaymentDelegate(listener);
        return add;
    }
    auto add = std::dynamic_pointer_cast<AddPaymentMethodViewController>(
        Utils::getStoryboardInitialViewController(kSelectPaymentMethodStoryboard));
    // A null result makes runTap skip the push.
    if (!add) return nullptr;
    // The flag is set only when a listener is there to hear of the new method; without one the
    // screen keeps its own defaults.
    if (auto listener = addPaymentDelegate()) {
        if (auto addPresenter = add->presenter()) addPresenter->setDelegate(listener);
        add->addCardFromMakePayment = true;
    }
    return add;
}

// --- Analytics -------------------------------------------------------------------

void SelectPaymentPresenter::reportErrorAnalytics(const std::string& pageName,
                                                  const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING), pageName, {},
              errorEntity);
}

void SelectPaymentPresenter::reportCreditCardClick(const std::optional<std::string>& cardNickname) {
    // A method without a nickname is not reported, as the action's name is built from it.
    if (!cardNickname) return;
    // A nickname of "Travel" is reported as "Clicked - Travel".
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                StringFormatting::format("Clicked - %@", {*cardNickname}),
                std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_CHANGE_PAYMENT_METHOD),
                AnalyticsDictionary{
                    {std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
                     std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT)}});
}

} // namespace veltro
