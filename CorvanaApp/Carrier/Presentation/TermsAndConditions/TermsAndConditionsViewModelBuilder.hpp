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
};

} // namespace veltro
