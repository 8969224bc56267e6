#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField02TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::StackViews;

constexpr double kSalesHeaderSpaceAbove = 5.0;
constexpr double kSalesHeaderSpaceBelow = 10.0;

// The first view of the row's interface file, when it is of the expected kind.
template <typename Row>
std::shared_ptr<Row> loadRow(const std::string& nibName) {
    InputListRowCells::registerAll();
    return std::dynamic_pointer_cast<Row>(Utils::getViewFromNib(nibName));
}

platform::Font font(FontStyle style) { return veltroui::FontStyles::GetFont(style); }

void place(platform::StackView& stack, platform::TableViewCell& cell, bool isCard = false) {
    StackViews::addOptionalArrangedSubview(stack, cell.contentView(), isCard);
}

} // namespace

std::shared_ptr<veltroui::ListRowHeader01TableViewCell> StackViewRowBuilders::addHeaderWithoutSubtitle(
    platform::StackView& stack, const std::string& text) {
    auto cell = loadRow<veltroui::ListRowHeader01TableViewCell>("ListRowHeader01TableViewCell");
    if (!cell) return nullptr;
    cell->titleLabel()->setFont(font(FontStyle::H3));
    cell->titleLabel()->setText(text);
    cell->removeSubtitle();
    place(stack, *cell);
    return cell;
}

std::shared_ptr<veltroui::ListRowHeader01TableViewCell> StackViewRowBuilders::addHeaderWithSubTitle(
    platform::StackView& stack, const std::string& text) {
    auto cell = loadRow<veltroui::ListRowHeader01TableViewCell>("ListRowHeader01TableViewCell");
    if (!cell) return nullptr;
    cell->titleLabel()->setFont(font(FontStyle::H3));
    cell->titleLabel()->setText(text);
    cell->contentView()->setFixedHeight(veltroui::VeltroUIConstants::HEADER_WITH_SUBTITLE_HEIGHT);
    place(stack, *cell);
    return cell;
}

std::shared_ptr<ListRowText01TableViewCell> StackViewRowBuilders::addTextFieldView(platform::StackView& stack,
                                                                                    bool isCard) {
    auto cell = loadRow<ListRowText01TableViewCell>(ListRowText01TableViewCell::kNibName);
    if (!cell) return nullptr;
    cell->textboxEntry()->setFont(font(FontStyle::CellTitle));
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    cell->setShowHeadPlaceHolder(isCard);
    place(stack, *cell, isCard);
    return cell;
}

std::shared_ptr<ListRowSwitch01TableViewCell> StackViewRowBuilders::addSwitchView(platform::StackView& stack) {
    auto cell = loadRow<ListRowSwitch01TableViewCell>(ListRowSwitch01TableViewCell::kNibName);
    if (!cell) return nullptr;
    cell->switchTitle()->setStyle(FontStyle::Body1);
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    place(stack, *cell);
    return cell;
}

std::shared_ptr<TwoButtonsTableViewCell> StackViewRowBuilders::addTwoButtonView(platform::StackView& stack) {
    ApplicationListRowCells::registerAll();
    auto cell = loadRow<TwoButtonsTableViewCell>(TwoButtonsTableViewCell::kNibName);
    if (!cell) return nullptr;
    // The cell itself takes the colour: only its content view joins the page,
    // which keeps the colour its interface file gives it.
    cell->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    place(stack, *cell);
    return cell;
}

std::shared_ptr<veltroui::ListRowButtonTableViewCell> StackViewRowBuilders::addButtonView(
    platform::StackView& stack, std::optional<std::size_t> index) {
    auto cell = loadRow<veltroui::ListRowButtonTableViewCell>("ListRowButtonTableViewCell");
    if (!cell) return nullptr;
    cell->contentView()->setFixedHeight(veltroui::VeltroUIConstants::SINGLE_BUTTON_HEIGHT);
    cell->button()->setFixedHeight(veltroui::VeltroUIConstants::SINGLE_BUTTON_HEIGHT);
    cell->pinButtonToTop();
    if (index) {
        stack.insertArrangedSubview(cell->contentView(), *index);
    } else {
        place(stack, *cell);
    }
    return cell;
}

std::shared_ptr<veltroui::ExpandableView> StackViewRowBuilders::addExpandableView(platform::StackView& stack) {
    auto view = loadRow<veltroui::ExpandableView>(InputListRowCells::kExpandableViewNib);
    if (!view) return nullptr;
    StackViews::addOptionalArrangedSubview(stack, view);
    return view;
}

std::shared_ptr<ListRowTableViewCell08> StackViewRowBuilders::addAddressLabelView(platform::StackView& stack,
                                                                                 bool allowEdit, bool isCardView) {
    ApplicationListRowCells::registerAll();
    auto cell = loadRow<ListRowTableViewCell08>(ListRowTableViewCell08::kNibName);
    if (!cell) return nullptr;
    const auto textColor = allowEdit ? veltroui::Colors::appBlackColor() : veltroui::Colors::disableGray();
    cell->titleLabel()->setFont(font(FontStyle::H3));
    cell->titleLabel()->setTextColor(textColor);
    cell->subTitleLabel()->setTextColor(textColor);
    cell->subTitleLabel()->setFont(font(FontStyle::Body1));
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // A read-only address offers no edit button.
    cell->editBtnClicked()->setHidden(!allowEdit);
    place(stack, *cell, isCardView);
    return cell;
}

std::shared_ptr<ListRowTextField01TableViewCell> StackViewRowBuilders::addTextFieldWithLabelView(platform::StackView& stack) {
    auto cell = loadRow<ListRowTextField01TableViewCell>(ListRowTextField01TableViewCell::kNibName);
    if (!cell) return nullptr;
    cell->nameLabel()->setFont(font(FontStyle::Body1));
    cell->valueTextField()->setTextColor(veltroui::Colors::appBlackColor());
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    place(stack, *cell);
    return cell;
}

std::shared_ptr<TextfieldInfoButtonTableViewCell> StackViewRowBuilders::addTextFieldWithInfoButtonView(
    platform::StackView& stack, bool isCard) {
    auto cell = loadRow<TextfieldInfoButtonTableViewCell>(TextfieldInfoButtonTableViewCell::kNibName);
    if (!cell) return nullptr;
    cell->textboxEntry()->setFont(font(FontStyle::CellTitle));
    cell->textboxEntry()->setTextColor(veltroui::Colors::appBlackColor());
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    cell->setShowHeadPlaceHolder(isCard);
    place(stack, *cell, isCard);
    return cell;
}

std::shared_ptr<ListRowTextField02TableViewCell> StackViewRowBuilders::addTextFieldWithInfoAndWithLabel(
    platform::StackView& stack) {
    auto cell = loadRow<ListRowTextField02TableViewCell>(ListRowTextField02TableViewCell::kNibName);
    if (!cell) return nullptr;
    cell->nameLabel()->setFont(font(FontStyle::Body1));
    cell->valueTextField()->setTextColor(veltroui::Colors::appBlackColor());
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    place(stack, *cell);
    return cell;
}

std::shared_ptr<veltroui::ListRowTableViewCell10> StackViewRowBuilders::addLabelView(platform::StackView& stack) {
    auto cell = loadRow<veltroui::ListRowTableViewCell10>("ListRowTableViewCell10");
    if (!cell) return nullptr;
    place(stack, *cell);
    return cell;
}

std::shared_ptr<veltroui::ListRowHeader01TableViewCell> StackViewRowBuilders::addSalesHeader(
    platform::StackView& stack, const std::optional<std::string>& title, const std::optional<std::string>& subtitle) {
    auto cell = loadRow<veltroui::ListRowHeader01TableViewCell>("ListRowHeader01TableViewCell");
    if (!cell) return nullptr;
    cell->titleLabel()->setAttributedText(
        title ? std::optional(StyledText::getAttributedText(*title, FontStyle::H4, std::nullopt, platform::FontWeight::semibold))
              : std::nullopt);
    if (subtitle) {
        cell->subtitleLabel()->setAttributedText(StyledText::getAttributedText(*subtitle, FontStyle::Body1));
    } else {
        cell->removeSubtitle();
    }
    StackViews::addSpacerView(stack, platform::Color::clear(), kSalesHeaderSpaceAbove);
    place(stack, *cell);
    StackViews::addSpacerView(stack, platform::Color::clear(), kSalesHeaderSpaceBelow);
    return cell;
}

std::shared_ptr<veltroui::ListRowTableViewCell10> StackViewRowBuilders::addSectionTitle(
    platform::StackView& stack, const std::optional<std::string>& text) {
    auto cell = loadRow<veltroui::ListRowTableViewCell10>("ListRowTableViewCell10");
    if (!cell) return nullptr;
    auto label = cell->titleLabel();
    label->setAttributedText(
        text ? std::optional(StyledText::getAttributedText(*text, FontStyle::CellTitle, std::nullopt,
                                                            platform::FontWeight::semibold))
             : std::nullopt);
    label->setTextColor(veltroui::Colors::appBlackColor());
    label->setTextAlignment(platform::TextAlignment::left);
    place(stack, *cell);
    return cell;
}

} // namespace veltro
