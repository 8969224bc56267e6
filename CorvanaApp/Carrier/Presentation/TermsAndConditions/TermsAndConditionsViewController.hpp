#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsType.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class TermsAndConditionsPresenter;

// The native terms screen (storyboard "TermsAndConditions"): a heading, the
// terms the content server gave and an "OK" that closes it. The opener sets
// the kind and the terms before the screen loads. No screen opens it yet:
// the sales flow names its storyboard, but no page of the shop pushes it (the
// order summary opens the wireless terms as a web page), so forTerms is called
// only by its tests.
class TermsAndConditionsViewController : public ListRowViewController {
public:
    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<TermsAndConditionsViewController> makeScene();
    // The scene ready to push for these terms, or nothing when there are no
    // terms to show (empty or blank): without terms the screen is not offered.
    static std::shared_ptr<TermsAndConditionsViewController> forTerms(TermsAndConditionsType type,
                                                                      const std::string& terms);

    std::optional<TermsAndConditionsType> termsType() const { return termsType_; }
    void setTermsType(std::optional<TermsAndConditionsType> type) { termsType_ = type; }
    // The terms text as the content server gave it.
    const std::optional<std::string>& termsText() const { return termsText_; }
    void setTermsText(std::optional<std::string> text) { termsText_ = std::move(text); }

    std::shared_ptr<TermsAndConditionsPresenter> presenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void displayItems(const std::vector<veltroui::ListRowSection>& items);

private:
    std::optional<TermsAndConditionsType> termsType_;
    std::optional<std::string> termsText_;
};

} // namespace veltro
