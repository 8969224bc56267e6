#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltroui {
class ListRowButtonTableViewCell;
class ListRowItem;
}

namespace veltro {

class WhatsNewPresenter;

// Builds the what's-new page for one pass of its presenter: the list (logo,
// header, one row per feature with dividers between them) and the bottom area
// with the "Continue" button.
class WhatsNewViewModelBuilder {
public:
    // One new feature: its localised text and its image name.
    struct newReleaseData {
        std::string title;
        std::string icon;
    };
    // The features of this release, in order (localisation keys and image names).
    static const std::vector<newReleaseData>& releaseItems();

    explicit WhatsNewViewModelBuilder(std::shared_ptr<WhatsNewPresenter> presenter);
    virtual ~WhatsNewViewModelBuilder() = default;

    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton() const { return continueButton_; }
    // Captions the cell's button "Continue" and makes it run the presenter's dissmissView().
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);

    virtual std::vector<veltroui::ListRowSection> buildUI();
    // Rebuilds the screen's bottom stack: its spacer, and the button above it.
    virtual void addBottomView();

private:
    std::shared_ptr<veltroui::ListRowItem> addLogo();
    std::shared_ptr<veltroui::ListRowItem> addHeader();
    std::shared_ptr<veltroui::ListRowItem> addReleaseItem(const std::string& title, const std::string& icon);

    std::shared_ptr<WhatsNewPresenter> presenter_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
