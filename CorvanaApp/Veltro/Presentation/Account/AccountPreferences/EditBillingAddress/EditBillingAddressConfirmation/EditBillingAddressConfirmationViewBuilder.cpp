/*
 * Turns a list of address suggestions into the rows of one section and ties its two buttons to the
 * presenter. A suggestion row's id is its index in the list written as text; the table manager
 * parses it back and passes it to the presenter as the choice, so ids and list positions have to
 * keep matching. The screen, reached through the presenter, decides just the title of the right
 * button.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {
// A part the server sent empty (an address without an apartment comes back
// with "") is no part: it gets no separator of its own.
bool hasText(const std::optional<std::string>& part) {
    // An absent part and one of nothing but spaces or tabs both count as no text, so address2 of "
    // " adds no ", " to the first line.
    return part && part->find_first_not_of(" \t") != std::string::npos;
}
} // namespace

std::vector<veltroui::ListRowSection> EditBillingAddressConfirmationViewBuilder::build(
    const std::shared_ptr<EditBillingAddressConfirmationPresenter>& presenter,
    const std::vector<std::shared_ptr<rizirara::BillingAddressEntity>>* addressSuggestionList) {
    // A null list gives no section at all, while an empty list still gives the heading and the
    // buttons.
    if (!addressSuggestionList) return {};
    using ornamentable::FontStyle;
    using veltroui::ListRowCellIdentifier;
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    veltroui::ListRowItem::Params heading;
    // This id and "ButtonsCell" do not parse as numbers, which is how the table manager tells
    // these rows from suggestions and leaves them out of the choice.
    heading.id = "Title";
    heading.template_ = ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    heading.style = veltroui::listRowStyleAtPosition(1);
    heading.attributedTitle =
        StyledText::getAttributedText(getLocalizedString("BillingAddressConfirmationInfo.Title"), FontStyle::H3);
    items.push_back(std::make_shared<veltroui::ListRowItem>(std::move(heading)));
    items.push_back(veltroui::ListRowDividerItem::create());
    for (std::size_t i = 0; i < addressSuggestionList->size(); ++i) {
        const auto& suggestion = (*addressSuggestionList)[i];
        // A null entry gets no row but still uses up its index: for the entries A, null, B the ids
        // are "0" and "2", so B's id still finds B in the list.
        if (!suggestion) continue;
        std::string line1 = suggestion->address1;
        if (hasText(suggestion->address2)) line1 += ", " + *suggestion->address2;
        std::string line2 = suggestion->city + ", " + suggestion->state + ", " + suggestion->zip;
        // With zip "12345" and zipFourCode "6789" the line ends in "12345-6789"; without the
        // second part it ends in "12345".
        if (hasText(suggestion->zipFourCode)) line2 += "-" + *suggestion->zipFourCode;
        veltroui::ListRowItem::Params row;
        row.id = std::to_string(i);
        row.action = rizirara::Action::SELF;
        row.template_ = ListRowCellIdentifier::LIST_ROW_CELL_02.identifier;
        row.style = veltroui::listRowStyleAtPosition(6);
        row.attributedTitle = StyledText::getAttributedText(line1, FontStyle::CellTitle);
        row.attributedSubTitle = StyledText::getAttributedText(line2, FontStyle::CellTitle);
        items.push_back(std::make_shared<veltroui::ListRowItem>(std::move(row)));
        items.push_back(veltroui::ListRowDividerItem::create());
    }
    auto screen = presenter ? presenter->editBillingAddressConfirmationVC() : nullptr;
    // Without a presenter or a screen the title is "Save", which matches the screen's own default
    // of true for updateAllSubscribers.
    const bool save = !screen || screen->updateAllSubscribers();
    // The buttons reach the presenter weakly: the rows live in the screen's table, which the
    // presenter's screen owns, and a strong hold from them would keep the presenter alive with it.
    std::weak_ptr<EditBillingAddressConfirmationPresenter> weak = presenter;
    TwoButtonsDetailItem::Params buttons;
    buttons.id = "ButtonsCell";
    buttons.action = rizirara::Action::SELF;
    buttons.style = veltroui::listRowStyleAtPosition(1);
    buttons.leftButtonTitle = getLocalizedString("Cancel");
    buttons.rightButtonTitle = getLocalizedString(save ? "Save" : "Continue");
    buttons.leftBtnTapEventBlock = [weak] {
        // Once the presenter is gone the lock gives null and the tap does nothing.
        if (auto target = weak.lock()) target->cancelChanges();
    };
    buttons.rightBtnTapEventBlock = [weak] {
        if (auto target = weak.lock()) target->saveChanges();
    };
    items.push_back(TwoButtonsDetailItem::make(std::move(buttons)));
    return {veltroui::ListRowSection("", std::move(items))};
}

} // namespace veltro
