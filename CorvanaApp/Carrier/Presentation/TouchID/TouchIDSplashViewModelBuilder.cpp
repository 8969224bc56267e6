/*
 * Builds the rows of the enrolment page and wires its two buttons to the presenter. The biometric
 * type is read on each build and picks the symbol, the wording and the note, so the three agree.
 * The left button declines and the right one starts the sensor check.
 */
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashPresenter.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

// A line of text in one of the kit's named styles.
std::shared_ptr<veltroui::ListRowItem> splashText(const std::string& text, ornamentable::FontStyle style) {
    // The font travels inside the attributed string, so rows sharing one cell template and style
    // can still differ in type: heading, body and legal note.
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(style);
    // The three text rows carry the same id, so it cannot be used to tell them apart.
    return veltroui::ListRowItem::make({.id = "10001",
                                        .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier,
                                        .style = veltroui::ListRowStyle::style6,
                                        .attributedTitle = platform::AttributedString(text, attributes)});
}

} // namespace

std::vector<veltroui::ListRowSection> TouchIDSplashViewModelBuilder::build(
    const std::shared_ptr<TouchIDSplashPresenter>& presenter) {
    using veltroui::ListRowSpacerItem;
    // Any type other than Face ID, including none, takes the Touch ID symbol and note.
    const bool faceID = TouchIDManager::getBiometricType() == TouchIDManager::AppleBiometryType::faceID;
    veltroui::ListRowItem::Params image;
    image.id = "";
    image.imageName = faceID ? "ios_face_id_red" : "ios_touch_id_red";
    image.action = rizirara::Action::NONE;
    image.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_VERTICAL_LABEL_IMAGE.identifier;
    image.style = veltroui::listRowStyleAtPosition(7);

    // The taps hold the presenter weakly, so rows that outlive it do nothing when tapped and do
    // not keep it alive.
    std::weak_ptr<TouchIDSplashPresenter> weak = presenter;
    auto buttons = TwoButtonsDetailItem::make(
        {.id = "7",
         .action = rizirara::Action::SELF,
         .style = veltroui::ListRowStyle::style6,
         .leftButtonTitle = getLocalizedString("TouchID.Button.NotNow"),
         .rightButtonTitle = TouchIDSplashPresenter::biometricText("TouchID.Button.UseTouchID"),
         .leftBtnTapEventBlock =
             [weak] {
                 if (auto splash = weak.lock()) splash->declineTouchID();
             },
         .rightBtnTapEventBlock =
             [weak] {
                 if (auto splash = weak.lock()) splash->authenticateTouchID();
             }});

    using ornamentable::FontStyle;
    // One untitled section of ten rows: spacers of 100, 35, 15, 30 and 50 alternate with the
    // symbol, three texts and the buttons. The note picks between two whole texts by key, while
    // the heading and the explanation have the type's name filled in.
    return {veltroui::ListRowSection(
        "", {ListRowSpacerItem::create(100), veltroui::ListRowItem::make(std::move(image)),
             ListRowSpacerItem::create(35),
             splashText(TouchIDSplashPresenter::biometricText("TouchID.SignIn"), FontStyle::H2),
             ListRowSpacerItem::create(15),
             splashText(TouchIDSplashPresenter::biometricText("TouchID.Splash.FirstTitle"), FontStyle::Body1),
             ListRowSpacerItem::create(30),
             splashText(getLocalizedString(faceID ? "Settings.FaceID.Text" : "Settings.TouchID.Text"), FontStyle::Legal),
             ListRowSpacerItem::create(50), buttons})};
}

} // namespace veltro
