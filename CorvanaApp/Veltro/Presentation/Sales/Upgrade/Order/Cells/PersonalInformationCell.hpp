#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/CheckoutInformationCell.hpp"

namespace veltro {

// The contact row of the checkout (nib "PersonalInformationCell"): name,
// phone and e-mail under the heading, or the incomplete notice. In a table it
// shows a PersonalInformationRowItem.
class PersonalInformationCell : public CheckoutInformationCell {
public:
    static constexpr const char* kNibName = "PersonalInformationCell";
    static constexpr double kCompleteBottom = 55;

    PersonalInformationCell();
    static std::shared_ptr<PersonalInformationCell> make();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<platform::Label> subTitle3() const { return subTitle3_; }
    // The third subtitle's bottom constraint: the layout is code, so what is
    // left of it is the one thing the presentations change, whether it holds.
    bool subTitle3BottomActive() const { return secondBottomActive(); }

    // Rounds the marker dot.
    void awakeFromNib() override;
    // Fills the row from a PersonalInformationRowItem (texts first, then the
    // presentation the item asks for); a row of another kind changes nothing.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::shared_ptr<platform::Label> subTitle3_;
};

} // namespace veltro
