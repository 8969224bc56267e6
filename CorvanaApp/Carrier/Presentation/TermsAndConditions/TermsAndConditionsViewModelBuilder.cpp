#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsViewController.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

std::string TermsAndConditionsViewModelBuilder::getTermsTitle(TermsAndConditionsType) const {
    return "WIRELESS TERMS & CONDITIONS";
}

std::vector<veltroui::ListRowSection> TermsAndConditionsViewModelBuilder::build(
    const std::shared_ptr<TermsAndConditionsPresenter>& presenter) const {
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (!screen || !screen->termsType()) return {};
    // Only the terms the content server gave are legal terms: without them there is nothing to show.
    const auto& terms = screen->termsText();
    if (!terms || trimWhitespaceAndNewlines(*terms).empty()) return {};

    platform::TextAttributes body;
    body.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
    veltroui::ListRowItem::Params text;
    text.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    text.style = veltroui::ListRowStyle::style1;
    text.attributedTitle = platform::AttributedString(*terms, body);

    veltroui::ListRowButtonItem::ButtonParams ok;
    ok.id = "11";
    ok.title = std::string("OK");
    ok.action = rizirara::Action::NAV;
    ok.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    ok.buttonStyle = veltroui::ButtonStyle::primary;
    // The tap holds the presenter weakly: while the row can be tapped the
    // screen keeps its presenter, so a strong hold would add nothing, and the
    // rows would keep a presenter alive that its screen has let go.
    std::weak_ptr<TermsAndConditionsPresenter> weak = presenter;
    ok.buttonTapEventBlock = [weak] {
        auto self = weak.lock();
        if (auto shown = self ? self->viewController() : nullptr) shown->popVC(true);
    };
    auto button = veltroui::ListRowButtonItem::make(std::move(ok));
    return {veltroui::ListRowSection(getTermsTitle(*screen->termsType()), {veltroui::ListRowItem::make(std::move(text))}),
            veltroui::ListRowSection("", {button})};
}

} // namespace veltro
