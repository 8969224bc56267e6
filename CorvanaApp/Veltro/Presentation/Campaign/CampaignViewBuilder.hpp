#pragma once

#include "Platform/UI/AttributedString.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rizirara {
class CampaignContentEntity;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class CampaignPresenter;

// Lays out the campaign page: header, banner image, the description (the
// overview paragraphs, the bulleted list, the link line) and the closing
// button between the bottom spacers.
class CampaignViewBuilder {
public:
    CampaignViewBuilder(std::shared_ptr<CampaignPresenter> presenter,
                        std::shared_ptr<rizirara::CampaignContentEntity> aemContent);

    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton() const { return continueButton_; }
    // Styles the cell as the page's primary button, closing the page on a tap.
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);

    // Nothing when the presenter has no page.
    void build();
    void addBottomView();
    // "•", a tab and the text per entry, one line each, indented, in white.
    platform::AttributedString getBulletFormat(const std::vector<std::string>& textarray) const;
    // The description text of the document.
    platform::AttributedString descriptionText() const;

private:
    std::shared_ptr<CampaignPresenter> presenter_;
    std::shared_ptr<rizirara::CampaignContentEntity> aemContent_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
