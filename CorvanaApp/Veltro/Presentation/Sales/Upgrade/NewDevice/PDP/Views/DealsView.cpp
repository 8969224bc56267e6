/*
 * Builds a row with a 24 by 24 icon beside a vertical stack of header and description. The
 * constructor sets up the layout and view tree once; setup() only restyles the subviews already
 * there, so it can run again for another promotion without adding views. It sets the header's font
 * but not its text.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DealsView.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

DealsView::DealsView()
    : image_(std::make_shared<platform::ImageView>()),
      headerLabel_(std::make_shared<platform::Label>()),
      descriptionLabel_(std::make_shared<platform::Label>()) {
    setAxis(Axis::horizontal);
    setSpacing(10);
    setAlignment(Alignment::center);
    setLayoutMargins({8, 16, 8, 16});
    image_->setFixedWidth(24);
    image_->setFixedHeight(24);
    headerLabel_->setNumberOfLines(0);
    descriptionLabel_->setNumberOfLines(0);
    auto texts = std::make_shared<platform::StackView>();
    texts->setAxis(Axis::vertical);
    texts->setSpacing(2);
    texts->addArrangedSubview(headerLabel_);
    texts->addArrangedSubview(descriptionLabel_);
    addArrangedSubview(image_);
    addArrangedSubview(texts);
}

void DealsView::registerNib() {
    platform::Nib::registerNib(
        kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<DealsView>()}; });
}

void DealsView::setup(const std::string& fullString, const std::string& clickableString) {
    using ornamentable::FontStyle;
    using veltroui::FontStyles;
    headerLabel_->setFont(FontStyles::GetFont(FontStyle::Legal, true, platform::FontWeight::medium));
    image_->setImageNamed(kPromoIcon);
    platform::TextAttributes whole;
    whole.font = FontStyles::GetFont(FontStyle::Legal);
    platform::AttributedString line(fullString, whole);
    // An empty link text is skipped before the search, so the line then keeps one colour
    // throughout.
    if (!clickableString.empty()) {
        // The range is optional. In "Save today. Details" with "Details" as link text, only the
        // last seven characters are coloured.
        if (const auto link = line.find(clickableString)) {
            platform::TextAttributes coloured;
            coloured.foregroundColor = veltroui::Colors::appBlueColor();
            line.addAttributes(*link, coloured);
        }
    }
    // The line is moved away here, so its attributes must be complete by now.
    descriptionLabel_->setAttributedText(std::move(line));
    descriptionLabel_->setUserInteractionEnabled(true);
}

} // namespace veltro
