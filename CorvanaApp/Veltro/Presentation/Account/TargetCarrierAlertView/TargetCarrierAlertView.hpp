#pragma once

#include "Platform/UI/View.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
}

namespace veltro {

class CTAComponent;

// The call-to-action banner of the account landing: as wide as the screen
// and 80 points high, a title, a subtitle, an accessory arrow and a
// call-to-action image loaded from a link. Filled from plain texts, or from
// an A/B-tested component whose style recolours it and whose template ("A":
// without the image) decides whether the image shows. It reacts to no touch
// of its own: its owner attaches the tap.
class TargetCarrierAlertView : public platform::View {
public:
    static constexpr double kHeight = 80;
    static constexpr double kTrailingWithoutImage = 10;
    static constexpr const char* kAccessoryImage = "arrow-cta";
    static constexpr const char* kHidingTemplate = "A";

    // Full width of the main screen, viewHt() high, set up with its defaults:
    // a factory, since the banner is shared and its set-up runs once it is.
    static std::shared_ptr<TargetCarrierAlertView> make();
    // make(), then updateCTA(title, subTitle, icon, color).
    static std::shared_ptr<TargetCarrierAlertView> make(const std::optional<std::string>& message,
                                                        const std::optional<std::string>& subTitle,
                                                        const std::optional<std::string>& icon = std::nullopt,
                                                        const std::optional<std::string>& color = std::nullopt);
    static double viewHt() { return kHeight; }

    std::shared_ptr<platform::View> view() const { return view_; }
    std::shared_ptr<platform::ImageView> alertImgView() const { return alertImgView_; }
    std::shared_ptr<platform::Label> alertTextLbl() const { return alertTextLbl_; }
    std::shared_ptr<platform::Label> subTitleLbl() const { return subTitleLbl_; }
    std::shared_ptr<platform::ImageView> ctaImageView() const { return ctaImageView_; }
    // The title's trailing distance while the image is hidden; none while it shows.
    std::optional<double> titleSecondaryTrailing() const { return titleSecondaryTrailing_; }

    // Back to the defaults (white texts and arrow, image hidden), then the
    // texts; a colour recolours the content view (none leaves it), an icon
    // name (trimmed) replaces the arrow.
    virtual void updateCTA(const std::optional<std::string>& title, const std::optional<std::string>& subTitle,
                           const std::optional<std::string>& icon, const std::optional<std::string>& color);
    // Texts, the style's present colours and, with an image link, the image
    // (hidden for the template "A", shown for any other; left as it was
    // without a template). No reset first.
    virtual void updateCTA(const CTAComponent& component);
    virtual void hideCTAImage();
    virtual void showCTAImage();
    // One accessibility element: the labels' texts as they are now. Both
    // updates run it again, so the banner is read with the words it shows.
    virtual void setCustomAccessibility();

    // Public only for std::make_shared: a banner made with a frame of its own
    // has no content view and no labels yet, so the program makes banners by
    // make(), whose set-up adds them to the banner after it is owned.
    explicit TargetCarrierAlertView(platform::Rect frame);

private:
    void nibSetup();
    void setInitial();
    void loadViewFromNib();

    std::shared_ptr<platform::View> view_;
    std::shared_ptr<platform::ImageView> alertImgView_;
    std::shared_ptr<platform::Label> alertTextLbl_;
    std::shared_ptr<platform::Label> subTitleLbl_;
    std::shared_ptr<platform::ImageView> ctaImageView_;
    std::optional<double> titleSecondaryTrailing_;
};

} // namespace veltro
