/*
 * Turns an account type into the rows of a help page and reports the page view that goes with
 * them. build() gets the list from sections() and passes it to the page's displayInfo().
 * sections() puts in one help section at most, sends its report on the way, and ends with a
 * section holding an OK button that pops the page. The class keeps no state of its own: the
 * account type comes in with each call and each list starts empty.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertViewController.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace veltro {

namespace {
// A row of text over a picture. With std::nullopt as the title the row carries its subtitle and
// picture alone, as both security code rows do; the checking row sets a title for the routing
// number and a subtitle for the account number.
std::shared_ptr<veltroui::ListRowItem> addPaymentHelpPicture(std::optional<std::string> title, std::string subtitle,
                                                            std::string image) {
    veltroui::ListRowItem::Params params;
    params.title = std::move(title);
    params.subTitle = std::move(subtitle);
    params.imageName = std::move(image);
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_VERTICAL_LABEL_IMAGE.identifier;
    return veltroui::ListRowItem::make(std::move(params));
}
} // namespace

// Gives null when no controller is attached or when it is of another class, so callers test the
// result before using it.
std::shared_ptr<AddPaymentAlertViewController> AddPaymentAlertPresenter::viewController() const {
    return std::dynamic_pointer_cast<AddPaymentAlertViewController>(viewControllerObject());
}

// Not a plain getter: a call with a known type also sends a page view. "CREDITCARD" gives two
// sections, six help rows and then OK; "CHECKINGS" gives two, with two help rows; an empty
// optional or other text gives the OK section alone and reports nothing.
std::vector<veltroui::ListRowSection> AddPaymentAlertPresenter::sections(const std::optional<std::string>& accountType) {
    std::vector<veltroui::ListRowSection> sections;
    // An empty optional compares unequal to the literal, so it needs no test of its own. The match
    // is exact, case included: "CreditCard" would get no help section.
    if (accountType == "CREDITCARD") {
        reportCCHintAlertAnalytics();
        veltroui::ListRowItem::Params heading;
        heading.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
        heading.style = veltroui::ListRowStyle::style1;
        heading.attributedTitle =
            StyledText::getAttributedText(getLocalizedString("AddPayment.Alert.Title"), ornamentable::FontStyle::Body1);
        sections.emplace_back(getLocalizedString("Cvv.Title"),
                              std::vector<std::shared_ptr<veltroui::ListRowItem>>{
                                  veltroui::ListRowDividerItem::create(),
                                  veltroui::ListRowItem::make(std::move(heading)),
                                  addPaymentHelpPicture(std::nullopt, getLocalizedString("AddPayment.3digit.Cvv.Title"),
                                                        "CVV"),
                                  veltroui::ListRowSpacerItem::create(5, platform::Color::clear(), false),
                                  addPaymentHelpPicture(std::nullopt, getLocalizedString("AddPayment.4digit.Cvv.Title"),
                                                        "amex-CVV"),
                                  veltroui::ListRowSpacerItem::create(20, platform::Color::clear(), false),
                              },
                              true);
    } else if (accountType == "CHECKINGS") {
        reportCheckingsHintAlertAnalytics();
        sections.emplace_back(getLocalizedString("Checking.Account.Details.Title"),
                              std::vector<std::shared_ptr<veltroui::ListRowItem>>{
                                  addPaymentHelpPicture(getLocalizedString("routingNumbertitle.title"),
                                                        getLocalizedString("accuntNumber.title"), "checkingsAlert"),
                                  veltroui::ListRowSpacerItem::create(25, platform::Color::clear(), false),
                              },
                              true);
    }
    // Added outside the branches, so that a page opened with an unknown type still offers its way
    // back.
    veltroui::ListRowButtonItem::ButtonParams ok;
    ok.title = getLocalizedString("OK");
    ok.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    ok.action = rizirara::Action::SELF;
    ok.buttonStyle = veltroui::ButtonStyle::primary;
    // The tap block travels inside the rows that are handed to the page. A weak pointer keeps
    // those rows from holding the presenter alive.
    std::weak_ptr<AddPaymentAlertPresenter> weak =
        std::static_pointer_cast<AddPaymentAlertPresenter>(appBaseWeak().lock());
    ok.buttonTapEventBlock = [weak] {
        // Presenter, page and navigation stack are looked up at the tap, not when the row is
        // built. If one of them is gone by then, the tap does nothing.
        auto presenter = weak.lock();
        auto page = presenter ? presenter->viewController() : nullptr;
        if (auto stack = page ? page->navigationController() : nullptr) stack->popViewController(true);
    };
    sections.emplace_back(std::string(),
                          std::vector<std::shared_ptr<veltroui::ListRowItem>>{veltroui::ListRowButtonItem::make(ok)},
                          true);
    return sections;
}

void AddPaymentAlertPresenter::build(const std::optional<std::string>& accountType) {
    // The rows are built before the page is looked up, so the page view is sent even when there is
    // no page to show them.
    auto built = sections(accountType);
    if (auto page = viewController()) page->displayInfo(built);
}

void AddPaymentAlertPresenter::reportCCHintAlertAnalytics() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_SECURITY_CODE_HINT));
}

void AddPaymentAlertPresenter::reportCheckingsHintAlertAnalytics() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_CHECKING_ACCOUNT_DETAILS));
}

} // namespace veltro
