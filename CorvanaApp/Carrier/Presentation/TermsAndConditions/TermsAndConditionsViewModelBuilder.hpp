#pragma once

#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsType.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltro {

class TermsAndConditionsPresenter;

// The terms screen's rows: the heading's section with the terms text, then
// the "OK" button that closes the screen. No screen, no kind or no terms
// text: no rows.
class TermsAndConditionsViewModelBuilder {
public:
    std::vector<veltroui::ListRowSection> build(const std::shared_ptr<TermsAndConditionsPresenter>& presenter) const;
    std::string getTermsTitle(TermsAndConditionsType type) const;
    // No text is looked up by type: a fixed placeholder would put mock text
    // before a person as their wireless terms. The text is the one
    // the content server gave, which the opener hands the screen (termsText).
};

} // namespace veltro
