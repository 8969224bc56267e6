#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/View.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <algorithm>
#include <memory>
#include <string>

namespace veltro {

// A screen of class `Screen` that shows only a title in its middle: the root
// of a tab (or a scene) whose own screen is not built yet. The scene's
// registration names the screen, so putting the real one in its place is a
// change of that one line. Like every screen it has a presenter, so a tab's
// root offers the navigation bar's menu (sign in, settings, refresh) from the
// first launch on.
template <typename Screen>
class PlaceholderScreen : public Screen {
public:
    explicit PlaceholderScreen(std::string titleKey) : titleKey_(std::move(titleKey)) {}

    static std::shared_ptr<PlaceholderScreen> make(std::string titleKey) {
        auto screen = std::make_shared<PlaceholderScreen>(std::move(titleKey));
        screen->awakeFromInterfaceFile();
        screen->setPresenterObject(std::make_shared<AppBasePresenter>());
        return screen;
    }

    void viewDidLoad() override {
        Screen::viewDidLoad();
        auto label = std::make_shared<platform::Label>();
        label->setText(getLocalizedString(titleKey_));
        label->setAccessibilityIdentifier("placeholder.title");
        label->setFrame({16, 16, std::max(0.0, platform::Screen::main()->bounds().width - 32), 44});
        this->view()->addSubview(label);
    }

    const std::string& titleKey() const { return titleKey_; }

private:
    std::string titleKey_;
};

} // namespace veltro
