#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/EquipmentProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ProtectionScreens.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/ProtectionOptionView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextRange.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <cctype>

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::StackViews;

constexpr const char* kHeader = "yournewphoneheader";
constexpr const char* kSectionTitle = "selectprotectionheader";
constexpr const char* kDisclosureTitle = "programPopupTitleText";
constexpr const char* kSelectOption = "selectOptionLabel";
constexpr const char* kSkipProtection = "skipProtectionLabel";
constexpr const char* kSelectTap = "EquipmentProtection.Select";
constexpr const char* kSkipTap = "EquipmentProtection.Skip";
// The addendum's first word ("per ", "al ") is raised with the currency sign;
// an addendum of one word, its first four characters at most. A fixed four
// characters fit the English "per " alone: the Spanish "al mes" would be cut
// inside its second word, half raised and half on the line.
constexpr std::size_t kRaisedAddendum = 4;

std::size_t raisedAddendumUnits(const std::string& addendum) {
    const auto space = addendum.find(' ');
    if (space != std::string::npos) return platform::TextRanges::utf16Length(addendum.substr(0, space + 1));
    return std::min(kRaisedAddendum, platform::TextRanges::utf16Length(addendum));
}

platform::TextAttributes style(FontStyle fontStyle, std::optional<platform::FontWeight> weight) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(fontStyle, false, weight);
    attributes.foregroundColor = veltroui::Colors::appBlackColor();
    return attributes;
}

template <typename Target>
void onTap(platform::View& view, std::weak_ptr<Target> target, std::function<void(Target&, platform::GestureRecognizer&)> tap) {
    view.setUserInteractionEnabled(true);
    view.addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([target, tap](platform::GestureRecognizer& recognizer) {
        if (auto owner = target.lock()) tap(*owner, recognizer);
    }));
}

} // namespace

EquipmentProtectionViewBuilder::EquipmentProtectionViewBuilder(std::shared_ptr<EquipmentProtectionPresenter> presenter,
                                                               Services lookupServices,
                                                               std::vector<ProtectionOption> equipmentProtectionEntities)
    : presenter_(std::move(presenter)),
      lookupServices_(std::move(lookupServices)),
      equipmentProtectionEntities_(std::move(equipmentProtectionEntities)) {
    if (!equipmentProtectionEntities_.empty()) setupGlobalItems(equipmentProtectionEntities_.front());
}

void EquipmentProtectionViewBuilder::setupGlobalItems(const ProtectionOption& equipmentProtectionItem) {
    const auto& content = equipmentProtectionItem.second;
    if (!content) return;
    globalStrings_ = {{kHeader, content->yournewphoneheader},
                      {kSectionTitle, content->selectprotectionheader},
                      {kDisclosureTitle, content->programPopupTitleText},
                      {kSelectOption, content->selectOptionLabel},
                      {kSkipProtection, content->skipProtectionLabel}};
}

std::optional<std::string> EquipmentProtectionViewBuilder::globalString(const std::string& key) const {
    const auto found = globalStrings_.find(key);
    if (found == globalStrings_.end()) return std::nullopt;
    return found->second;
}

void EquipmentProtectionViewBuilder::build() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    StackViews::clearStack(*stack);
    if (auto bottom = screen->bottomStackView()) StackViews::clearStack(*bottom);
    StackViewRowBuilders::addSalesHeader(*stack, globalString(kHeader));
    StackViewRowBuilders::addSectionTitle(*stack, globalString(kSectionTitle));

    // The cards of the earlier build are gone: only a card of this one is the picked card.
    presenter_->setCurrentSelectedOptionView(nullptr);
    std::weak_ptr<EquipmentProtectionPresenter> weak = presenter_;
    for (const auto& option : equipmentProtectionEntities_) {
        auto card = createAcceptOptionView(option);
        const auto& service = option.first;
        const auto picked = presenter_->selectedId();
        if ((!picked && service && service->preselect) || (picked && *picked == card->selectedId())) {
            presenter_->setCurrentSelectedOptionView(card);
            card->setIsProtectionOptionSelected(true);
            presenter_->setSelectedId(card->selectedId());
        }
        onTap<EquipmentProtectionPresenter>(*card, weak, [](EquipmentProtectionPresenter& owner,
                                                            platform::GestureRecognizer& recognizer) {
            owner.optionSelected(recognizer);
        });
        StackViews::addOptionalArrangedSubview(*stack, card);
    }
    // An earlier pick that is no longer offered is no pick, and Continue waits
    // for one. Kept, it would leave Continue enabled with no card picked: the
    // session would find no offered service of that id, so the tap would go on
    // without any protection, past the page that asks whether to decline it.
    if (!presenter_->currentSelectedOptionView()) presenter_->setSelectedId(std::nullopt);

    if (auto row = importantDisclosure()) {
        onTap<EquipmentProtectionPresenter>(*row, weak, [](EquipmentProtectionPresenter& owner, platform::GestureRecognizer&) {
            owner.presentDisclosure();
        });
        StackViews::addOptionalArrangedSubview(*stack, row);
    }
    buildBottomStackView();
}

std::shared_ptr<ProtectionOptionView> EquipmentProtectionViewBuilder::createAcceptOptionView(
    const ProtectionOption& equipmentProtectionItem) {
    auto card = std::dynamic_pointer_cast<ProtectionOptionView>(Utils::getViewFromNib(ProtectionOptionView::kNibName));
    const auto& [service, content] = equipmentProtectionItem;
    if (!card || !service || !content) return std::make_shared<ProtectionOptionView>();
    ImageViewExtensions::downloadImage(*card->headerTitleImage(), AemEndPoint::image(content->logoImage).endpointString(),
                                       std::string(DEFAULT_PLACEHOLDER_SMALL_IMAGE));
    card->headerTitleLbl()->setText(content->title);
    // The check box is read out as the programme it marks.
    card->checkSelectedBtn()->setAccessibilityLabel(content->title);
    card->headerPriceTitle()->setAttributedText(
        priceTitle(ProtectionScreens::priceText(lookupServices_, service->serviceSOCSKU), content->priceaddendum));
    card->setSelectedId(service->serviceSOCSKU);
    card->footerLbl()->setText(content->disclaimerText);
    card->setEquipmentProtectionItem(content);
    card->setUpView(content->options);
    return card;
}

platform::AttributedString EquipmentProtectionViewBuilder::priceTitle(const std::string& priceText,
                                                                     const std::string& priceaddendum) {
    if (priceText.empty()) return platform::AttributedString(priceText);
    const auto amount = style(FontStyle::H1, platform::FontWeight::semibold);
    const auto raised = style(FontStyle::NavTitle, std::nullopt);
    const auto sign = platform::TextRanges::bytesFromGraphemes(priceText, {0, 1}).value_or(platform::TextRange{0, 1});
    platform::AttributedString text = Utils::subscriptStyle({0, platform::TextRanges::utf16Length(priceText.substr(0, sign.end()))},
                                                            priceText.substr(0, sign.end()), raised, amount);
    text.append(priceText.substr(sign.end()), amount);
    // A worded addendum ("per month") stands a space apart from the amount; a sign ("/mo") joins it.
    // The content gives the addendum without a leading space, so the amount and
    // its first word would otherwise run together ("$15per month").
    if (!priceaddendum.empty() && std::isalnum(static_cast<unsigned char>(priceaddendum.front()))) text.append(" ", amount);
    text.append(Utils::subscriptStyle({0, raisedAddendumUnits(priceaddendum)}, priceaddendum, raised,
                                      style(FontStyle::CellTitle, platform::FontWeight::semibold)));
    return text;
}

std::shared_ptr<platform::View> EquipmentProtectionViewBuilder::importantDisclosure() {
    if (!importantDisclosure_) importantDisclosure_ = makeImportantDisclosure();
    return *importantDisclosure_;
}

std::shared_ptr<platform::View> EquipmentProtectionViewBuilder::makeImportantDisclosure() const {
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    const auto text = globalString(kDisclosureTitle);
    if (!cell || !text) return nullptr;
    auto label = cell->titleLabel();
    label->setTextAlignment(platform::TextAlignment::center);
    platform::TextAttributes link;
    link.font = veltroui::FontStyles::GetFont(FontStyle::H4, false, platform::FontWeight::medium);
    link.foregroundColor = veltroui::Colors::appBlueColor();
    label->setAttributedText(platform::AttributedString(*text, link));
    return cell->contentView();
}

void EquipmentProtectionViewBuilder::buildBottomStackView() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto bottom = screen ? screen->bottomStackView() : nullptr;
    if (!bottom) return;
    StackViews::addDividerView(*bottom, veltroui::DividerStyle::sectionBreak);
    setTwoButtonCell(StackViewRowBuilders::addTwoButtonView(*bottom));
    presenter_->manageRightButton();
}

void EquipmentProtectionViewBuilder::setTwoButtonCell(std::shared_ptr<TwoButtonsTableViewCell> cell) {
    twoButtonCell_ = std::move(cell);
    auto left = twoButtonCell_ ? twoButtonCell_->leftButton() : nullptr;
    auto right = twoButtonCell_ ? twoButtonCell_->rightButton() : nullptr;
    // The presenter's continue button is this build's right button (none
    // without the cell) even when the page lacks the buttons' texts: left as
    // it was, it would be the last build's button, gone from the page, that
    // the presenter enables and disables.
    presenter_->setSelectOptionButton(right);
    const auto skip = globalString(kSkipProtection);
    const auto select = globalString(kSelectOption);
    if (!left || !right || !skip || !select) return;
    left->setTitle(getLocalizedString(*skip));
    right->setTitle(getLocalizedString(*select));
    right->setEnabled(false);
    std::weak_ptr<EquipmentProtectionPresenter> weak = presenter_;
    ProtectionScreens::onGuardedTap(*left, presenter_, kSkipTap, [weak] {
        if (auto presenter = weak.lock()) presenter->skipProtectionClicked();
    });
    ProtectionScreens::onGuardedTap(*right, presenter_, kSelectTap, [weak] {
        if (auto presenter = weak.lock()) presenter->selectOptionClicked();
    });
}

} // namespace veltro
