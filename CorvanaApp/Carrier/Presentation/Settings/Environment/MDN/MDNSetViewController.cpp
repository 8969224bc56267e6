#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNSetViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNTextFieldManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<MDNSetViewController> MDNSetViewController::makeScene() {
    auto page = AppBaseViewController::fromInterfaceFile<MDNSetViewController>();
    page->setPresenterObject(std::make_shared<MDNPresenter>());
    page->textFieldManager_ = std::make_shared<MDNTextFieldManager>();
    return page;
}

std::shared_ptr<MDNPresenter> MDNSetViewController::presenter() const {
    return std::dynamic_pointer_cast<MDNPresenter>(presenterObject());
}

void MDNSetViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    auto self = std::static_pointer_cast<MDNSetViewController>(shared_from_this());
    std::weak_ptr<MDNSetViewController> weak = self;
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(12);
    stack->setLayoutMargins({16, 16, 16, 16});
    auto caption = std::make_shared<platform::Label>();
    caption->setText(getLocalizedString("Settings.MDN.Current"));
    mdnNumberLbl_ = std::make_shared<platform::Label>();
    mdnNumberLbl_->setAccessibilityIdentifier("mdn.current");
    mdnTextField_ = std::make_shared<platform::TextField>();
    mdnTextField_->setPlaceholder(getLocalizedString("Settings.MDN.New"));
    mdnTextField_->setKeyboardType(platform::KeyboardType::phonePad);
    mdnTextField_->setAccessibilityLabel(getLocalizedString("Settings.MDN.New"));
    if (!textFieldManager_) textFieldManager_ = std::make_shared<MDNTextFieldManager>();
    textFieldManager_->setSetViewController(self);
    mdnTextField_->setDelegate(textFieldManager_);
    cancelBtn_ = std::make_shared<platform::Button>();
    cancelBtn_->setTitle(getLocalizedString("Cancel"));
    cancelBtn_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto page = weak.lock()) page->cancelBtnClk();
    });
    saveBtn_ = std::make_shared<platform::Button>();
    saveBtn_->setTitle(getLocalizedString("Save"));
    saveBtn_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto page = weak.lock()) page->saveBtnClk();
    });
    // Save starts off: no number of ten characters is typed yet.
    saveBtn_->setEnabled(false);
    for (const auto& part : std::vector<std::shared_ptr<platform::View>>{caption, mdnNumberLbl_, mdnTextField_,
                                                                        cancelBtn_, saveBtn_}) {
        stack->addArrangedSubview(part);
    }
    view()->addSubview(stack);
}

void MDNSetViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    if (auto shown = presenter()) shown->presentCurrentMDN();
}

// The typed number goes; Save goes off with it (an empty number is no MDN to save).
void MDNSetViewController::cancelBtnClk() {
    if (mdnTextField_) mdnTextField_->setText("");
    disableSaveButton();
}

void MDNSetViewController::saveBtnClk() {
    if (!mdnTextField_) return;
    mdnTextField_->resignFirstResponder();
    if (auto saving = presenter()) saving->newChangeMDN(mdnTextField_->text());
}

void MDNSetViewController::setMDNNumber(const std::string& number) {
    if (mdnNumberLbl_) mdnNumberLbl_->setText(number);
}

void MDNSetViewController::enableSaveButton() {
    if (saveBtn_) saveBtn_->setEnabled(true);
}

void MDNSetViewController::disableSaveButton() {
    if (saveBtn_) saveBtn_->setEnabled(false);
}

// Named as the Settings row that opens it, in the desktop's language.
// The row's own localised name rather than the literal "MDN": the
// developer settings name the row in the person's
// language, and the page it opens says the same words.
std::optional<std::string> MDNSetViewController::navigationTitle() { return getLocalizedString("Settings.Dev.MDN"); }

} // namespace veltro
