/*
 * Loads the account and then the item under one load pass and one dispatch group, and turns the
 * item's deals into table sections with a button below. The answers are parked in members, and the
 * group's notification decides from those members whether to build the screen or report the
 * failure. Callbacks hold the presenter weakly and carry the pass, so an answer can outlive the
 * screen or a newer load without touching either. The session's item id must be set before the
 * scene is presented, otherwise nothing loads.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PromoDetails/PromoDetailsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PromoDetails/PromoDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/Common/SalesDiscountEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"

namespace veltro {

namespace {

// The title, description and legal text of a credit or of a discount.
struct DealTexts {
    // Not optional, unlike the other two: a missing title becomes an empty string.
    std::string title;
    std::optional<std::string> description;
    std::optional<std::string> legalese;
};

// The credit is used when the flag is true and the credit is present. A deal flagged as MAC but
// without a credit falls through to the other discount, and one with neither gives an empty title
// and no further texts.
DealTexts textsOf(const rizirara::SalesDiscountEntity& deal) {
    if (deal.isMAC.value_or(false) && deal.MACDiscount) {
        const auto& credit = *deal.MACDiscount;
        return {credit.title.value_or(""), credit.discountDescription, credit.legalese};
    }
    if (deal.nonMACDiscount) {
        const auto& discount = *deal.nonMACDiscount;
        return {discount.title.value_or(""), discount.discountDescription, discount.legalese};
    }
    return {};
}

} // namespace

std::shared_ptr<PromoDetailsViewController> PromoDetailsPresenter::viewController() const {
    return std::dynamic_pointer_cast<PromoDetailsViewController>(viewControllerObject());
}

bool PromoDetailsPresenter::isKindOf(std::string_view className) const {
    return className == "PromoDetailsPresenter" || SalesBasePresenter::isKindOf(className);
}

void PromoDetailsPresenter::presentScene() { displayContents(); }

// The id is checked before a load pass begins, so a call without one leaves the results and any
// running pass as they were.
void PromoDetailsPresenter::displayContents() {
    const auto itemId = rizirara::ShoppingEntity::shared()->itemId;
    if (!itemId) return;
    // Kept for build(), which then picks the item this load asked for without reading the session
    // again.
    itemId_ = *itemId;
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Clears the last load's results, since the notification below judges the outcome by which
    // member is set.
    reset();
    std::weak_ptr<PromoDetailsPresenter> weak = std::static_pointer_cast<PromoDetailsPresenter>(appBaseWeak().lock());
    const auto status = SideScreenButtons::loadingBlock(appBaseWeak());
    // The look-up carries the account's corporate id: it starts once the
    // account has answered, either way. Started together, as two loads of one
    // group would be, it would go out before the account's answer and so
    // without the id, and a corporate account would see deals looked up
    // without its corporate id.
    getAccount(group, pass, status, [weak, group, pass, status, id = *itemId] {
        if (auto presenter = weak.lock()) presenter->getLookupItems(id, group, pass, status);
    });
    // The group cannot empty between the two loads: the account enters it (1), its answer starts
    // the look-up, which enters too (2), the account leaves (1), and the look-up leaves last (0).
    // Only then does this block run.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            auto self = weak.lock();
            // The pass is tested here, inside the inner block, because a newer load may have begun
            // since the group emptied; its results would share the same members.
            if (!self || !self->isCurrentLoadPass(pass)) return;
            if (self->salesItemEntity_) {
                self->build();
                self->loadSucceeded(pass);
            } else if (self->salesItemError_) {
                self->failLoad(pass, self->salesItemError_, true);
            }
        });
    });
}

// `then` runs inside the group once the account answered, before it is left.
void PromoDetailsPresenter::getAccount(platform::DispatchGroup group, LoadPass pass,
                                       rizirara::ShowStatusBlock showStatusBlock, std::function<void()> then) {
    group.enter();
    accountEntity_.reset();
    std::weak_ptr<PromoDetailsPresenter> weak = std::static_pointer_cast<PromoDetailsPresenter>(appBaseWeak().lock());
    // Shared by the success and the failure handler, so a failed account load still starts the
    // look-up. Calling leave() before then() would let the group empty, and notify, before the
    // look-up had entered it.
    const auto leave = [group, then]() mutable {
        if (then) then();
        group.leave();
    };
    rizirara::AccountsInteractor().getCurrentAccount(
        answerFor<std::shared_ptr<rizirara::AccountEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::AccountEntity> account) {
                if (auto presenter = weak.lock()) presenter->accountEntity_ = std::move(account);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) presenter->reportErrorAnalytics(error);
            },
            leave),
        std::move(showStatusBlock));
}

void PromoDetailsPresenter::getLookupItems(const std::string& itemId, platform::DispatchGroup group, LoadPass pass,
                                           rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    salesItemEntity_.reset();
    salesItemError_.reset();
    // Read at the moment of the call, which is why the account must have answered first. After a
    // failed account load, or for an account without a corporate id, the look-up gets an empty
    // string.
    const std::string corpId = accountEntity_ && accountEntity_->corpId ? *accountEntity_->corpId : std::string();
    std::weak_ptr<PromoDetailsPresenter> weak = std::static_pointer_cast<PromoDetailsPresenter>(appBaseWeak().lock());
    const auto leave = [group]() mutable { group.leave(); };
    std::shared_ptr<rizirara::NewDeviceInteractor> interactor = std::make_shared<rizirara::NewDeviceInteractorImpl>();
    interactor->getLookupItem(
        itemId, corpId, true,
        answerFor<std::shared_ptr<rizirara::SalesItemEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::SalesItemEntity> item) {
                if (auto presenter = weak.lock()) presenter->salesItemEntity_ = std::move(item);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // A failure that comes without an error object is stored as an internal error, so
                // the notification still finds one to show. Analytics gets the error as it came.
                presenter->salesItemError_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                presenter->reportErrorAnalytics(error);
            },
            leave),
        std::move(showStatusBlock));
}

// The deals of the session's item (the look-up answers its whole device
// group), of its first pricing; none when the item is not in the answer or
// has no pricing.
void PromoDetailsPresenter::build() {
    if (!salesItemEntity_) return;
    std::vector<veltroui::ListRowSection> sections;
    // Looks the item up by id, as the answer can hold several; a missing item or one without
    // pricings leaves the deal list empty.
    const auto item = salesItemEntity_->deviceDetails.getItem(itemId_);
    const auto deals = item && !item->contractPricings.empty()
                           ? rizirara::SalesItemEntity::promotionsOf(item->contractPricings.front())
                           : std::vector<std::shared_ptr<rizirara::SalesDiscountEntity>>{};
    for (const auto& deal : deals) {
        if (!deal) continue;
        const DealTexts texts = textsOf(*deal);
        veltroui::ListRowItem::Params params;
        params.id = veltroui::ListRowCellIdentifier::LIST_ROW_HEADER_01.identifier;
        params.template_ = params.id;
        params.style = veltroui::ListRowStyle::style1;
        params.attributedTitle = StyledText::getAttributedText(texts.title, ornamentable::FontStyle::H4, std::nullopt,
                                                               platform::FontWeight::semibold);
        params.attributedSubTitle = getDescriptionText(texts.description, texts.legalese);
        std::vector<std::shared_ptr<veltroui::ListRowItem>> rows{veltroui::ListRowItem::make(std::move(params))};
        // Compares pointers with the last deal so that no divider follows it: three different
        // deals give dividers after the first and second.
        if (deal != deals.back()) rows.push_back(veltroui::ListRowDividerItem::create(veltroui::DividerStyle::fullWidth));
        sections.emplace_back("", std::move(rows));
    }
    // Runs even when there are no sections, so a screen without deals still has its button.
    addBottomView();
    if (auto screen = viewController()) screen->displayInfo(sections);
}

// Needs the screen's bottom stack, which the screen sets before it presents the scene; without a
// screen or stack no button is laid.
void PromoDetailsPresenter::addBottomView() {
    auto screen = viewController();
    if (!screen) return;
    auto bottom = screen->bottomStackView();
    if (!bottom) return;
    screen->buildBottomStackView(*bottom);
    setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
}

void PromoDetailsPresenter::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    continueButton_ = std::move(row);
    if (!continueButton_) return;
    // The presenter owns the row, so a strong capture in the tap handler would form a cycle and
    // keep both alive.
    std::weak_ptr<PromoDetailsPresenter> weak = std::static_pointer_cast<PromoDetailsPresenter>(appBaseWeak().lock());
    SideScreenButtons::setUpLeavingButton(*continueButton_, getLocalizedString("OK"), appBaseWeak(), [weak] {
        if (auto self = weak.lock()) self->dismissView();
    });
}

void PromoDetailsPresenter::dismissView() {
    if (auto screen = viewController()) screen->popVC(true);
}

// With the description "Save" and the legal text "Terms" the result reads "Save", a line break,
// "Terms", the break belonging to the legal run. With "Terms" alone there is no break, and with
// neither the text is empty.
platform::AttributedString PromoDetailsPresenter::getDescriptionText(const std::optional<std::string>& description,
                                                                     const std::optional<std::string>& legalese) {
    platform::AttributedString text;
    if (description) text.append(StyledText::getAttributedText(*description, ornamentable::FontStyle::Body1));
    if (legalese) {
        text.append(StyledText::getAttributedText((description ? "\n" : "") + *legalese, ornamentable::FontStyle::Legal));
    }
    return text;
}

// Both loads report here. The shop flow is formatted into the page name, as an empty string when
// there is none.
void PromoDetailsPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    SalesPresenter::reportErrorAnalytics(
        StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_SEE_ALL_DEALS),
                                 {getShopFlow().value_or("")}),
        errorEntity);
}

// Leaves the item id and the button row alone; displayContents() stores the new id before calling
// this.
void PromoDetailsPresenter::reset() {
    salesItemError_.reset();
    accountEntity_.reset();
    salesItemEntity_.reset();
}

} // namespace veltro
