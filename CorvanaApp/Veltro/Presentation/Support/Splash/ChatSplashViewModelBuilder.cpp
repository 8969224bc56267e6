/*
 * Fills one parameter set for each visible row and moves them into items set between spacers. The
 * presenter is used twice: at once for the message text, and later, through a weak hold, for the
 * tap on Done. The message is fixed when the rows are built, so another reason needs another
 * build.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewModelBuilder.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashPresenter.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

std::vector<veltroui::ListRowSection> ChatSplashViewModelBuilder::build(
    const std::shared_ptr<ChatSplashPresenter>& presenter, SplashScreenType screenType) {
    using veltroui::ListRowCellIdentifier;
    veltroui::ListRowItem::Params image;
    image.id = "";
    image.imageName = "icon-Veltro-Fan";
    image.action = rizirara::Action::NONE;
    image.template_ = ListRowCellIdentifier::LIST_ROW_VERTICAL_LABEL_IMAGE.identifier;
    image.style = veltroui::listRowStyleAtPosition(7);

    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1);
    veltroui::ListRowItem::Params message;
    message.id = "10001";
    message.template_ = ListRowCellIdentifier::LIST_ROW_CELL_10.identifier;
    message.style = veltroui::ListRowStyle::style6;
    // Without a presenter the message row is still made, with an empty text, so the layout keeps
    // its six rows.
    message.attributedTitle =
        platform::AttributedString(presenter ? presenter->getMessage(screenType) : std::string(), attributes);

    // The tap block lives as long as the row does. A strong capture there would let the row keep
    // the presenter alive after its screen has gone; with the weak one a late tap does nothing.
    std::weak_ptr<ChatSplashPresenter> weak = presenter;
    veltroui::ListRowButtonItem::ButtonParams done;
    done.id = "11";
    // In the desktop's language, as every other word of the splash is.
    done.title = getLocalizedString("Done");
    done.action = rizirara::Action::NAV;
    done.actionURI = "DoneButton";
    done.template_ = ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier;
    done.buttonStyle = veltroui::ButtonStyle::primary;
    done.buttonTapEventBlock = [weak] {
        if (auto splash = weak.lock()) splash->doneTapped();
    };

    // The order in this list is the order of the rows. The three parameter sets are moved from
    // here and must not be read afterwards.
    return {veltroui::ListRowSection(
        "", {veltroui::ListRowSpacerItem::create(70), veltroui::ListRowItem::make(std::move(image)),
             veltroui::ListRowSpacerItem::create(50), veltroui::ListRowItem::make(std::move(message)),
             veltroui::ListRowSpacerItem::create(50), veltroui::ListRowButtonItem::make(std::move(done))})};
}

} // namespace veltro
