#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"

namespace veltroui {

SubscriberSelectTableViewCell::SubscriberSelectTableViewCell()
    : title_(std::make_shared<platform::Label>()),
      subTitle_(std::make_shared<platform::Label>()),
      chevron_(std::make_shared<platform::ImageView>()) {
    setReuseIdentifier(kNibName);
}

std::shared_ptr<SubscriberSelectTableViewCell> SubscriberSelectTableViewCell::make() {
    return std::make_shared<SubscriberSelectTableViewCell>();
}

void SubscriberSelectTableViewCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

void SubscriberSelectTableViewCell::setupCell() {}

void SubscriberSelectTableViewCell::resetCell() {}

void SubscriberSelectTableViewCell::setSwitchTitleSubTitle(std::optional<bool> switchTitleSubTitle) {
    switchTitleSubTitle_ = switchTitleSubTitle;
}

void SubscriberSelectTableViewCell::loadCurrentLine() {}

void SubscriberSelectTableViewCell::show() {}

} // namespace veltroui
