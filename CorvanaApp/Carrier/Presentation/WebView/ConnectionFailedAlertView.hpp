#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/View.hpp"

namespace platform {
class Button;
class ImageView;
class Label;
}

namespace veltro {

// The band shown in place of a web page that cannot be loaded: a message, a
// refresh icon and text, and a button that hides the band and runs the action
// it was made with. Its look is the nib "ConnectionFailedAlertView".
class ConnectionFailedAlertView : public platform::View {
public:
    static constexpr const char* kNibName = "ConnectionFailedAlertView";

    // An empty message shows the default text.
    static std::shared_ptr<ConnectionFailedAlertView> make(const std::string& message,
                                                           std::function<void()> btnAction = {});
    static double viewHt() { return 180; }

    // The nib's root and outlets are read only, not settable: they are taken
    // from the nib once, while the banner is made, and
    // one set later would be in no view and never shown.
    std::shared_ptr<platform::View> view() const { return view_; }
    std::shared_ptr<platform::Label> errorTextLbl() const { return errorTextLbl_.lock(); }
    std::shared_ptr<platform::Button> errorActionBtn() const { return errorActionBtn_.lock(); }
    std::shared_ptr<platform::ImageView> errorImage() const { return errorImage_.lock(); }
    std::shared_ptr<platform::Label> errorRefreshLbl() const { return errorRefreshLbl_.lock(); }
    const std::string& defaultMessage() const { return defaultMessage_; }
    const std::string& defaultRefreshMessage() const { return defaultRefreshMessage_; }

    // Run by the button after the band is hidden.
    const std::function<void()>& btnActionClosure() const { return btnActionClosure_; }
    void setBtnActionClosure(std::function<void()> action) { btnActionClosure_ = std::move(action); }

    // Hides the band, then runs the action.
    virtual void buttonAction();

    // The nib's views: the root and its outlets, found by these identifiers.
    static void registerNib();

    // Public only for std::make_shared: the program makes the banner by
    // make(), which gives it its texts, nib and button; one made from a frame
    // alone would be an empty band.
    explicit ConnectionFailedAlertView(platform::Rect frame);

private:
    // Private, not open: each runs once while make()
    // builds the banner, and a second nibSetup() would add a second copy of
    // the nib's view, a second setup() a second action on the button.
    void setup();
    void nibSetup();
    void loadViewFromNib();

    std::shared_ptr<platform::View> view_;
    std::weak_ptr<platform::Label> errorTextLbl_;
    std::weak_ptr<platform::Button> errorActionBtn_;
    std::weak_ptr<platform::ImageView> errorImage_;
    std::weak_ptr<platform::Label> errorRefreshLbl_;
    std::string defaultMessage_;
    std::string defaultRefreshMessage_;
    std::optional<std::string> message_;
    std::function<void()> btnActionClosure_;
};

} // namespace veltro
