/*
 * Builds a banner from a nib made in code and wires its button to the caller's action. make()
 * stores the message and action, nibSetup() loads the view tree and fills in its texts and
 * pictures, and setup() connects the button. A press then goes through buttonAction(), which hides
 * the banner and runs the stored action.
 */
#include "CorvanaApp/Carrier/Presentation/WebView/ConnectionFailedAlertView.hpp"

#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

// These identifiers tie the parts made in registerNib() to the lookups in loadViewFromNib(). One
// that differs between the two leaves its outlet null, and the null checks then skip that part
// silently.
constexpr const char* kBannerMessageId = "connectionFailed.message";
constexpr const char* kBannerButtonId = "connectionFailed.refreshButton";
constexpr const char* kBannerImageId = "connectionFailed.refreshImage";
constexpr const char* kBannerRefreshId = "connectionFailed.refreshText";

// Gives null for a null root, an identifier not found or a view of another kind, so callers must
// check the result.
template <typename Kind>
std::shared_ptr<Kind> bannerOutlet(const std::shared_ptr<platform::View>& root, const char* identifier) {
    return root ? std::dynamic_pointer_cast<Kind>(root->viewWithAccessibilityIdentifier(identifier)) : nullptr;
}

} // namespace

void ConnectionFailedAlertView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        // The width of 375 lasts only until nibSetup() gives the root the banner's own frame.
        auto root = std::make_shared<platform::View>(platform::Rect{0, 0, 375, viewHt()});
        auto message = std::make_shared<platform::Label>();
        message->setAccessibilityIdentifier(kBannerMessageId);
        message->setTextAlignment(platform::TextAlignment::center);
        // A longer message (or one in a longer language) wraps rather than being cut.
        message->setNumberOfLines(0);
        auto image = std::make_shared<platform::ImageView>();
        image->setAccessibilityIdentifier(kBannerImageId);
        auto refresh = std::make_shared<platform::Label>();
        refresh->setAccessibilityIdentifier(kBannerRefreshId);
        refresh->setTextAlignment(platform::TextAlignment::center);
        auto button = std::make_shared<platform::Button>();
        button->setAccessibilityIdentifier(kBannerButtonId);
        // The local pointers end with this lambda and the banner's outlets are weak, so the parts
        // live on only through the root that holds them.
        for (const auto& part : std::vector<std::shared_ptr<platform::View>>{message, image, refresh, button}) {
            root->addSubview(part);
        }
        return std::vector<std::shared_ptr<platform::View>>{root};
    });
}

std::shared_ptr<ConnectionFailedAlertView> ConnectionFailedAlertView::make(const std::string& message,
                                                                           std::function<void()> btnAction) {
    // The order matters: nibSetup() reads message_, and setup() needs the button that nibSetup()
    // finds. setup() also calls weak_from_this(), which is empty until a shared_ptr owns the
    // banner, so this work cannot move into the constructor.
    auto banner = std::make_shared<ConnectionFailedAlertView>(
        platform::Rect{0, 0, platform::Screen::main()->bounds().width, viewHt()});
    banner->message_ = message;
    banner->btnActionClosure_ = std::move(btnAction);
    banner->nibSetup();
    banner->setup();
    return banner;
}

ConnectionFailedAlertView::ConnectionFailedAlertView(platform::Rect frame)
    : platform::View(frame),
      defaultMessage_(getLocalizedString("Error.Web.Connection.Failed")),
      defaultRefreshMessage_(getLocalizedString("Error.Connection.Refresh")) {}

void ConnectionFailedAlertView::nibSetup() {
    setBackgroundColor(std::nullopt);
    loadViewFromNib();
    // Without a root the banner stays empty, and setup() then finds no button and returns.
    if (!view_) return;
    // A view here has no autoresizing mask to follow its parent: the banner's
    // size is fixed when it is made, so its root takes that size now.
    view_->setFrame({0, 0, frame().width, frame().height});
    addSubview(view_);
    if (auto label = errorTextLbl()) {
        // Both an unset and an empty message fall back to the default, so make("") shows the
        // localized text.
        label->setText(message_ && !message_->empty() ? *message_ : defaultMessage_);
        label->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::H3, false));
    }
    if (auto label = errorRefreshLbl()) {
        label->setText(defaultRefreshMessage_);
        label->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::H4, false));
    }
    if (auto image = errorImage()) image->setImageNamed("icon-refresh");
    // The window lays the banner's parts one under another and cannot lay the
    // button over the picture and its caption: the button shows them itself,
    // and the picture and caption stay as they are, out of sight.
    if (auto button = errorActionBtn()) {
        button->setTitle(defaultRefreshMessage_);
        button->setImage(platform::Image::named("icon-refresh"));
        button->setAccessibilityLabel(defaultRefreshMessage_);
    }
    if (auto image = errorImage()) image->setHidden(true);
    if (auto label = errorRefreshLbl()) label->setHidden(true);
}

void ConnectionFailedAlertView::loadViewFromNib() {
    // Registers on first use only; a nib already registered under this name is kept.
    if (!platform::Nib::exists(kNibName)) registerNib();
    view_ = platform::Nib::firstView(kNibName);
    errorTextLbl_ = bannerOutlet<platform::Label>(view_, kBannerMessageId);
    errorActionBtn_ = bannerOutlet<platform::Button>(view_, kBannerButtonId);
    errorImage_ = bannerOutlet<platform::ImageView>(view_, kBannerImageId);
    errorRefreshLbl_ = bannerOutlet<platform::Label>(view_, kBannerRefreshId);
}

void ConnectionFailedAlertView::setup() {
    auto button = errorActionBtn();
    if (!button) return;
    // The banner owns the button through view_, so a strong pointer in the button's action would
    // form a cycle and keep the banner alive. Once locked, it holds the banner until
    // buttonAction() returns, even if the action drops the last other owner.
    std::weak_ptr<View> weak = weak_from_this();
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto banner = std::static_pointer_cast<ConnectionFailedAlertView>(weak.lock())) banner->buttonAction();
    });
}

void ConnectionFailedAlertView::buttonAction() {
    // Hiding comes first, so an action that shows the banner again has the last word. The closure
    // is read at the press, so one set after make() is the one that runs, and an empty one just
    // hides the banner.
    setHidden(true);
    if (btnActionClosure_) btnActionClosure_();
}

} // namespace veltro
