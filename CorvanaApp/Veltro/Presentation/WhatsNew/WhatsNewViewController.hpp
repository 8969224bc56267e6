#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class ListRowTableViewManager;
class WhatsNewPresenter;

// The what's-new page shown once per what's-new version at start-up: a dark
// list of the new features above a "Continue" button, the only way on.
//
// The first scene of the storyboard "WhatsNew" (kStoryboard). The start-up
// puts it at the root of a navigation stack, sets completionBlock to the next
// step and shows the stack; "Continue" runs the block, then the screen asks
// to be dismissed. It never shows a campaign.
class WhatsNewViewController : public ListRowViewController, public CampaignMarker {
public:
    static constexpr const char* kStoryboard = "WhatsNew";

    WhatsNewViewController();
    // The scene: the screen with its presenter, its table and table manager,
    // and the bottom stack below the table.
    static std::shared_ptr<WhatsNewViewController> makeScene();

    const std::function<void()>& completionBlock() const { return completionBlock_; }
    void setCompletionBlock(std::function<void()> block) { completionBlock_ = std::move(block); }

    std::shared_ptr<WhatsNewPresenter> presenter() const;

    // Hides the navigation bar, builds the page, darkens the background.
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    // Empties the stack and leaves room under the button: 100 points on
    // phones with a home indicator, 60 elsewhere.
    void buildBottomStackView(platform::StackView& stackView) override;

protected:
    void loadView() override;

private:
    std::function<void()> completionBlock_;
    std::shared_ptr<ListRowTableViewManager> tableManager_;
};

} // namespace veltro
