/*
 * Fills the campaign page from its document: header, banner, description and, at the bottom, the
 * closing button. The description is joined into one attributed text, with the link's range worked
 * out from its end. Taps on the link and the button go to the presenter, which the handlers hold
 * weakly. The document must be there before build is called, as the methods use it without a
 * check; CampaignPresenter::presentScene sees to that.
 */
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;

platform::AttributedString campaignText(const std::string& text, FontStyle style,
                                        std::optional<platform::Color> color = std::nullopt) {
    return StyledText::getAttributedText(text, style, color);
}

// Text made of whitespace alone counts as blank, so it doesn't leave an empty paragraph in the
// description.
bool isBlankCampaignText(const std::string& text) { return trim(text).empty(); }

} // namespace

CampaignViewBuilder::CampaignViewBuilder(std::shared_ptr<CampaignPresenter> presenter,
                                         std::shared_ptr<rizirara::CampaignContentEntity> aemContent)
    : presenter_(std::move(presenter)), aemContent_(std::move(aemContent)) {}

void CampaignViewBuilder::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    continueButton_ = std::move(cell);
    // A null cell just clears the one kept; there is no button to set up.
    if (!continueButton_) return;
    auto button = continueButton_->button();
    button->setTitle(aemContent_->components.button, platform::ControlState::normal);
    button->setLook(true, false);
    // The button stays on the page after this builder has gone, so the block takes a weak
    // presenter rather than the builder, and a tap after the presenter's end does nothing.
    std::weak_ptr<CampaignPresenter> weak = presenter_;
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto presenter = weak.lock()) presenter->dismissView();
    });
    continueButton_->setBackgroundColor(platform::Color::clear());
}

// Joins the texts into one line each, with a break between them but none after the last: "A" and
// "B" give "•\tA\n•\tB". The caller adds the space around the list itself.
platform::AttributedString CampaignViewBuilder::getBulletFormat(const std::vector<std::string>& textarray) const {
    platform::AttributedString list = campaignText("", FontStyle::Body1);
    for (std::size_t i = 0; i < textarray.size(); ++i) {
        list.append(campaignText("\u2022", FontStyle::H4));
        list.append(campaignText("\t", FontStyle::Body1));
        list.append(campaignText(textarray[i], FontStyle::Body1));
        if (i + 1 < textarray.size()) list.append(campaignText("\n", FontStyle::Body1));
    }
    platform::TextAttributes look;
    platform::ParagraphStyle paragraph;
    paragraph.firstLineHeadIndent = 30;
    paragraph.lineSpacing = 3;
    look.paragraph = paragraph;
    look.foregroundColor = veltroui::Colors::appWhiteColor();
    // Applied after the joining, so that one range covers the marks, tabs, texts and breaks alike.
    // The look sets just paragraph and colour; the fonts come from the style each piece was made
    // with.
    list.addAttributes({0, list.string().size()}, look);
    return list;
}

platform::AttributedString CampaignViewBuilder::descriptionText() const {
    const auto& content = aemContent_->components;
    const auto white = veltroui::Colors::appWhiteColor();
    auto text = campaignText(content.overviewText1, FontStyle::H3, white);
    // The gap goes in front of each part, so a skipped part leaves none behind. With "A" as first
    // text, a blank second, no bullets and "C" as third, the result is "A\n\nC".
    auto paragraph = [&](const platform::AttributedString& part) {
        text.append(campaignText("\n\n", FontStyle::Body1));
        text.append(part);
    };
    if (!isBlankCampaignText(content.overviewText2)) paragraph(campaignText(content.overviewText2, FontStyle::H4, white));
    std::vector<std::string> bullets;
    for (const auto& bullet : content.descriptionBullets) bullets.push_back(bullet.text);
    // Without this check an empty list would still add its two line breaks.
    if (!bullets.empty()) paragraph(getBulletFormat(bullets));
    if (!isBlankCampaignText(content.overviewText3)) paragraph(campaignText(content.overviewText3, FontStyle::H4, white));
    if (!isBlankCampaignText(content.linkText)) {
        paragraph(campaignText(content.linkText, FontStyle::CellTitle, white));
        // The link goes on the closing line itself, never on an earlier
        // occurrence of its words in a paragraph or bullet: searching the
        // whole text would leave the line styled as the link dead.
        const std::size_t length = content.linkText.size();
        platform::TextAttributes link;
        link.link = content.link;
        // The link line was appended just above, so its range ends where the text ends: a 10-long
        // link in a text now 120 long starts at 110. Anything appended between the two steps would
        // shift the range off the line.
        text.addAttributes({text.string().size() - length, length}, link);
    }
    return text;
}

// Without a presenter or its screen nothing is built. The bottom view comes last, and the rest of
// the page doesn't depend on it.
void CampaignViewBuilder::build() {
    auto page = presenter_ ? presenter_->viewController() : nullptr;
    if (!page) return;
    const auto& content = aemContent_->components;
    auto header = page->topLabel();
    header->setAttributedText(
        StyledText::getAttributedText(content.headerText, FontStyle::H2, std::nullopt, platform::FontWeight::semibold));
    // The header's text is made without a colour of its own, so the label's colour is set here,
    // after the text.
    header->setTextColor(veltroui::Colors::appWhiteColor());
    // The page has no bar: its header is its title, by which a screen reader
    // tells it as it comes in and names the window, and its heading.
    header->setAccessibilityTraits(header->accessibilityTraits() | platform::AccessibilityTraits::header);
    page->navigationItem().setTitle(content.headerText);
    ImageViewExtensions::downloadImage(*page->bannerImageView(), AemEndPoint::image(content.image).endpointString(),
                                       "iPhoneX-Lineup");
    page->descriptionTextView()->setAttributedText(descriptionText());
    // The link of the description opens as the presenter opens a link.
    std::weak_ptr<CampaignPresenter> weak = presenter_;
    // The handler stays with the text view after the builder has gone, so it captures the weak
    // presenter and not the builder.
    page->descriptionTextView()->setLinkHandler([weak](const std::string& link) {
        if (auto presenter = weak.lock()) presenter->openLink(link);
    });
    addBottomView();
}

void CampaignViewBuilder::addBottomView() {
    auto page = presenter_ ? presenter_->viewController() : nullptr;
    auto stack = page ? page->bottomStackView() : nullptr;
    // A page without a bottom stack keeps its header, banner and description but gets no closing
    // button.
    if (!stack) return;
    // The page prepares its stack first; then the button's cell is added to it and given its title
    // and tap.
    page->buildBottomStackView(*stack);
    setContinueButton(StackViewRowBuilders::addButtonView(*stack, 1));
}

} // namespace veltro
