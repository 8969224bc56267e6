#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class SecurityQstnPresenter;
class SingleSelectLRTVM;

// The security-question picker (storyboard "SecurityQuestions"): the offered
// questions, one to choose, then Cancel and Save. Its presenter can be set up
// by the opener between making the screen and showing it.
class SecurityQstnViewController : public ListRowViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "SecurityQuestions";

    // The storyboard's scene: the screen, its presenter and its single-choice table manager.
    static std::shared_ptr<SecurityQstnViewController> makeScene();

    std::shared_ptr<SecurityQstnPresenter> presenter() const;
    // The scene's table manager as the single-choice list it is (none for another
    // kind). A getter of its own: the base's virtual tableViewManager() returns a
    // shared pointer, whose type an override cannot narrow.
    std::shared_ptr<SingleSelectLRTVM> singleSelectManager() const;

    // The presenter hears the tapped rows, then loads the questions.
    void viewDidLoad() override;
    virtual void displaySecurityQstns(const std::vector<veltroui::ListRowSection>& sections);
    std::optional<std::string> navigationTitle() override;
    // The picker's page, at every appearance.
    void reportAnalytics() override;
};

} // namespace veltro
