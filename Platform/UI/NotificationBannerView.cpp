/*
 * Builds the foreground notice banner as a horizontal stack holding two things: a nested vertical
 * stack of texts and the button that runs the caller's callback. Everything is set up in make(); a
 * banner constructed directly has null labels and a null button.
 */
#include "Platform/UI/NotificationBannerView.hpp"

#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"

namespace platform {

std::shared_ptr<NotificationBannerView> NotificationBannerView::make(const std::string& identifier,
                                                                     const std::string& title,
                                                                     const std::string& body,
                                                                     std::function<void()> open) {
    auto banner = std::make_shared<NotificationBannerView>();
    banner->identifier_ = identifier;
    // The texts, with "Open" beside them at the end: the button takes no more
    // of the banner than its word needs.
    banner->setAxis(Axis::horizontal);
    banner->setAlignment(Alignment::center);
    banner->setSpacing(8);
    banner->setLayoutMargins({8, 12, 8, 8});
    banner->setBackgroundColor(Color{0.93, 0.94, 0.96, 1.0});
    banner->setCornerRadius(12);
    banner->setBorderWidth(1);
    banner->setBorderColor(Color::lightGray());
    banner->setShadow(true);
    // The same for every banner made here; identifier() is what carries the caller's own value.
    banner->setAccessibilityIdentifier("NotificationBanner");

    // Both labels are created even for empty texts, so titleLabel() and bodyLabel() are not null
    // on a banner from make().
    banner->title_ = std::make_shared<Label>();
    banner->title_->setText(title);
    banner->title_->setFont(Font::boldSystemFont(15));
    banner->body_ = std::make_shared<Label>();
    banner->body_->setText(body);
    banner->body_->setNumberOfLines(0);
    banner->open_ = std::make_shared<Button>();
    banner->open_->setTitle(StringTable::text("Open"));
    banner->open_->addAction(ControlEvent::touchUpInside, std::move(open));
    auto texts = std::make_shared<StackView>();
    texts->setAxis(Axis::vertical);
    texts->setSpacing(4);
    // An empty text stays out of the stack and takes up neither a row nor spacing: with title ""
    // and body "Hi", the stack holds the body label alone.
    if (!title.empty()) texts->addArrangedSubview(banner->title_);
    if (!body.empty()) texts->addArrangedSubview(banner->body_);
    banner->addArrangedSubview(texts);
    banner->addArrangedSubview(banner->open_);
    return banner;
}

} // namespace platform
