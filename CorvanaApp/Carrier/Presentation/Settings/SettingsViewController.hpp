#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class SettingsPresenter;

// The settings page (storyboard "Settings", presented from the overflow menu
// in a navigation stack of its own; the screens its rows open are pushed on
// it). Filled once its view has loaded; Close dismisses the whole stack.
// Whether it hides the bottom bar when pushed is left to the base page: the
// page is only ever the root of its own stack, never pushed, so the setting
// is never read for it.
class SettingsViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "Settings";
    // The storyboard's initial scene: the page with its presenter and table
    // manager inside a navigation controller.
    static std::shared_ptr<platform::ViewController> makeScene();
    static std::shared_ptr<SettingsViewController> makePage();

    std::shared_ptr<SettingsPresenter> presenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    virtual void closeButtonAction();
};

} // namespace veltro
