/*
 * Builds a horizontal row of an H3 title and a blue text button, and registers a factory that
 * makes a new row for each load of the nib name.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelButtonView.hpp"

#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

LabelButtonView::LabelButtonView() {
    setAxis(Axis::horizontal);
    setAlignment(Alignment::center);
    setSpacing(8);
    setLayoutMargins({10, 0, 5, 0});
    // Held in locals until the row owns them: the outlets are weak, so a label or button stored
    // only there would be destroyed at once and its getter would give null.
    auto title = std::make_shared<platform::Label>();
    title->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::H3));
    auto button = std::make_shared<platform::Button>();
    button->setTitleColor(veltroui::Colors::appBlueColor());
    button->setTitleFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false, platform::FontWeight::medium));
    addArrangedSubview(title);
    addArrangedSubview(button);
    title_ = title;
    button_ = button;
}

void LabelButtonView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<LabelButtonView>()};
    });
}

} // namespace veltro
