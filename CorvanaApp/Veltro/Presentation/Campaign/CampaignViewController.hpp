#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>

namespace platform {
class ImageView;
class Label;
class StackView;
}
namespace rizirara {
class CampaignContentEntity;
}

namespace veltro {

class CampaignPresenter;

// The campaign page, shown modally with the content it was given: white text
// on black, a header, a banner image, the description and one button that
// closes the page (and marks the campaign as seen).
class CampaignViewController : public AppBaseViewController {
public:
    // The storyboard's scene: the page with its presenter and its outlets.
    static std::shared_ptr<CampaignViewController> makeScene();

    std::shared_ptr<rizirara::CampaignContentEntity> aemContent() const { return aemContent_; }
    void setAemContent(std::shared_ptr<rizirara::CampaignContentEntity> content) { aemContent_ = std::move(content); }
    std::shared_ptr<CampaignPresenter> presenter() const;

    // The scene's views, made with the page's view (loadSceneOutlets). Getters
    // alone: the builder fills these views, and one set from outside would be
    // filled but not on the page.
    std::shared_ptr<platform::Label> topLabel() const { return topLabel_.lock(); }
    std::shared_ptr<platform::ImageView> bannerImageView() const { return bannerImageView_.lock(); }
    std::shared_ptr<platform::Label> descriptionTextView() const { return descriptionTextView_.lock(); }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // Spacers only: 15 points, then 100 on phones with a home indicator, else 60.
    void buildBottomStackView(platform::StackView& stackView) override;

private:
    void loadSceneOutlets();

    std::shared_ptr<rizirara::CampaignContentEntity> aemContent_;
    std::weak_ptr<platform::Label> topLabel_;
    std::weak_ptr<platform::ImageView> bannerImageView_;
    std::weak_ptr<platform::Label> descriptionTextView_;
    std::weak_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::StackView> bottomStack_;
};

} // namespace veltro
