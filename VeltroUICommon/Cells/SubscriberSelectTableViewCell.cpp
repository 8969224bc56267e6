/*
 * Shows the current subscriber's name and number and loads them itself. setupCell and resetCell
 * both start loadCurrentLine, whose answer is stored in subscriber_ and drawn by show. Each load
 * takes a number from load_, so only the latest one's answer counts. A failure goes to the
 * delegate and leaves the labels as they are.
 */
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/ImageNames.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"

namespace veltroui {

SubscriberSelectTableViewCell::SubscriberSelectTableViewCell() {
    // The same constant serves as reuse identifier, nib name and accessibility identifier.
    setReuseIdentifier(kNibName);
    setBackgroundColor(Colors::appWhiteColor());
    auto row = std::dynamic_pointer_cast<platform::StackView>(contentView());
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setSpacing(8);
    row->setLayoutMargins(VeltroUIConstants::CELL_EDGE_INSETS);
    row->setBackgroundColor(Colors::appWhiteColor());
    auto texts = std::make_shared<platform::StackView>();
    texts->setAxis(platform::StackView::Axis::vertical);
    texts->setSpacing(2);
    title_ = std::make_shared<platform::Label>();
    title_->setFont(FontStyles::GetFont(ornamentable::FontStyle::H3));
    subTitle_ = std::make_shared<platform::Label>();
    subTitle_->setFont(FontStyles::GetFont(ornamentable::FontStyle::Body1));
    subTitle_->setTextColor(Colors::greyColor());
    chevron_ = std::make_shared<platform::ImageView>();
    ImageNames::show(*chevron_, std::string(kChevronImage));
    texts->addArrangedSubview(title_);
    texts->addArrangedSubview(subTitle_);
    row->addArrangedSubview(texts);
    row->addArrangedSubview(chevron_);
    setAccessibilityIdentifier(kNibName);
}

std::shared_ptr<SubscriberSelectTableViewCell> SubscriberSelectTableViewCell::make() {
    return std::make_shared<SubscriberSelectTableViewCell>();
}

void SubscriberSelectTableViewCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

void SubscriberSelectTableViewCell::setupCell() { loadCurrentLine(); }

void SubscriberSelectTableViewCell::resetCell() {
    // Emptied and drawn before the load, so the old line does not stay on screen while the answer
    // is awaited, or if the load fails.
    subscriber_.reset();
    show();
    loadCurrentLine();
}

void SubscriberSelectTableViewCell::setSwitchTitleSubTitle(std::optional<bool> switchTitleSubTitle) {
    // Redraws from the subscriber already held, without a new load; nullopt counts as false.
    switchTitleSubTitle_ = switchTitleSubTitle;
    show();
}

void SubscriberSelectTableViewCell::loadCurrentLine() {
    // If setup starts load 1 and a reset starts load 2, a late answer to the first carries 1, no
    // longer equals load_ and is dropped.
    const std::uint64_t load = ++load_;
    // shared_from_this needs a shared_ptr owner, so loading cannot start in the constructor. The
    // weak pointer lets the cell go while a load is pending.
    std::weak_ptr<SubscriberSelectTableViewCell> weak =
        std::static_pointer_cast<SubscriberSelectTableViewCell>(shared_from_this());
    rizirara::SubscribersInteractorImpl().getCurrentSubscriber(
        [weak, load](std::shared_ptr<rizirara::SubscriberEntity> subscriber) {
            auto cell = weak.lock();
            if (!cell || cell->load_ != load) return;
            cell->subscriber_ = std::move(subscriber);
            cell->show();
        },
        [weak, load](std::shared_ptr<veltro::ErrorEntity> error) {
            auto cell = weak.lock();
            if (!cell || cell->load_ != load) return;
            if (auto delegate = cell->delegate_.lock()) delegate->subscriberSelectorFailed(error);
        },
        [](std::function<void()> work) {
            // Runs the work on the spot; the test is there because calling an empty function would
            // throw.
            if (work) work();
        });
}

void SubscriberSelectTableViewCell::show() {
    std::string name;
    std::string number;
    if (subscriber_) {
        number = veltro::formatAsPhone(subscriber_->mdn);
        // Without a name the number stands in for it, so both lines show the number.
        name = subscriber_->name.empty() ? number : subscriber_->name;
    }
    const bool swapped = switchTitleSubTitle_.value_or(false);
    title_->setText(swapped ? number : name);
    subTitle_->setText(swapped ? name : number);
    // The name is read first whatever the swap; without a subscriber the label is empty.
    setAccessibilityLabel(subscriber_ ? name + ", " + number : std::string());
}

} // namespace veltroui
