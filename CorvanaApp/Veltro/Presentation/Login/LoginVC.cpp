/*
 * Builds the sign-in form in code, keeps its buttons in step with the typed text and the stored
 * biometric name, and hands the credentials to the presenter. loadView makes the views,
 * viewDidLoad fills them, and the two appearance calls set the tab bar, drop a typed password when
 * there is no session and start the delayed biometric prompt. Edits arrive through the text-field
 * delegate methods, which recheck the buttons. After a sign-in, launchLoginInterceptItem leaves
 * the screen by popping it, dismissing it or running the row that asked for it. Callbacks that
 * outlive a call hold the screen weakly.
 */
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/PlaceholderScreen.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginPresenter.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Rizirara/Domain/Users/AccountSecurityContexts.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

#include <algorithm>
#include <cctype>
#include <typeinfo>

namespace veltro {

namespace {

using Analytics = AnalyticsConstants;

// Lets user names be compared without regard to case, so "AnaR" and "anar" are the same name. It
// works byte by byte on its own copy of the text.
std::string loginScreenLowercased(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for a negative value,
    // which a plain char can be for the bytes of an accented letter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Decides whether the password field makes room for the keyboard when editing begins, and takes
// that room back when editing ends.
bool loginScreenOnIPad() { return platform::DeviceInfo::currentFacts().model.find("iPad") != std::string::npos; }

// Zero lines means no limit, so long or translated texts wrap instead of being cut off.
std::shared_ptr<platform::Label> loginScreenLabel() {
    auto label = std::make_shared<platform::Label>();
    label->setNumberOfLines(0);
    return label;
}

std::shared_ptr<platform::Button> loginScreenButton() { return std::make_shared<platform::Button>(); }

} // namespace

LoginVC::LoginVC() = default;

LoginVC::~LoginVC() {
    // Zero stands for no registration, as on a screen whose viewDidLoad never ran.
    if (foregroundObservation_ != 0) platform::NotificationCenter::defaultCenter()->removeObserver(foregroundObservation_);
}

// Needs the screen to be owned by a shared_ptr already, so it must not be called from the
// constructor, where shared_from_this throws, nor from the destructor.
std::shared_ptr<LoginVC> LoginVC::loginSelf() { return std::static_pointer_cast<LoginVC>(shared_from_this()); }

// Gives null when there is no presenter or it is of another class, so callers test the result
// before using it.
std::shared_ptr<LoginPresenter> LoginVC::presenter() const {
    return std::dynamic_pointer_cast<LoginPresenter>(presenterObject());
}

// --- The scene ---

void LoginVC::loadView() {
    AppBaseViewController::loadView();
    std::weak_ptr<LoginVC> weak = loginSelf();
    // Each control sends its action to this screen, held weakly.
    const auto send = [weak](void (LoginVC::*action)()) {
        // The screen owns the controls and the controls own these handlers, so a strong pointer
        // here would make a cycle and the screen would never be freed. An action that arrives
        // after the screen has gone does nothing.
        return [weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
        };
    };

    scrollView_ = std::make_shared<platform::ScrollView>();
    form_ = std::make_shared<platform::StackView>();
    form_->setAxis(platform::StackView::Axis::vertical);
    form_->setSpacing(12);
    form_->setLayoutMargins({16, 16, 16, 16});

    veltroLogo_ = std::make_shared<platform::ImageView>();
    veltroLogo_->setImage(platform::Image::named("icon-Veltro-Fan"));
    loginStepUp_ = loginScreenLabel();
    // Stays hidden until viewDidLoad's account request answers; showLoginStepUp reveals it.
    loginStepUp_->setHidden(true);

    usernameImage_ = std::make_shared<platform::ImageView>();
    usernameImage_->setImage(platform::Image::named("account_icon"));
    usernameField_ = ValidatingField::make();
    usernameField_->decorateUsername();
    usernameField_->setAccessibilityIdentifier("login.username");
    usernameField_->setDelegate(loginSelf());
    passwordImage_ = std::make_shared<platform::ImageView>();
    passwordImage_->setImage(platform::Image::named("lock"));
    passwordField_ = ValidatingField::make();
    passwordField_->decoratePassword();
    // The screen's own switch shows the password; the field's toggle stays out.
    if (auto toggle = passwordField_->secureEntryToggle()) toggle->setHidden(true);
    // textFieldDidEndEditing recognises the password field by this tag, while the other delegate
    // methods compare pointers.
    passwordField_->setTag(kPasswordFieldTag);
    passwordField_->setAccessibilityIdentifier("login.password");
    passwordField_->setDelegate(loginSelf());

    // The caption and the switch are one element for a screen reader, which
    // says the switch's state after the caption.
    showPasswordContainerView_ = std::make_shared<AccessibilityContainerView>();
    auto visibilityRow = showPasswordContainerView_;
    visibilityRow->setAxis(platform::StackView::Axis::horizontal);
    lbl_passwordVisibility_ = loginScreenLabel();
    switch_passwordVisibility_ = std::make_shared<platform::Switch>();
    switch_passwordVisibility_->setAccessibilityIdentifier("login.showPassword");
    switch_passwordVisibility_->addAction(platform::ControlEvent::valueChanged, send(&LoginVC::passwordVisibilitySwitched));
    visibilityRow->addArrangedSubview(lbl_passwordVisibility_);
    visibilityRow->addArrangedSubview(switch_passwordVisibility_);
    // Called by hand because this view is made in code, and only after the caption and the switch
    // have been added to it.
    visibilityRow->awakeFromNib();

    loginButton_ = loginScreenButton();
    loginButton_->setAccessibilityIdentifier("login.signIn");
    loginButton_->addAction(platform::ControlEvent::touchUpInside, send(&LoginVC::loginButtonAction));
    touchIDButton_ = loginScreenButton();
    touchIDButton_->setAccessibilityIdentifier("login.biometric");
    // manageTouchIDButton shows it once biometrics are active and supported and the name in the
    // field is the stored one.
    touchIDButton_->setHidden(true);
    touchIDButton_->addAction(platform::ControlEvent::touchUpInside, send(&LoginVC::touchIDClicked));

    forgotLabel_ = loginScreenLabel();
    usernameButton_ = loginScreenButton();
    usernameButton_->addAction(platform::ControlEvent::touchUpInside, send(&LoginVC::forgotUsernameButtonAction));
    passwordButton_ = loginScreenButton();
    passwordButton_->addAction(platform::ControlEvent::touchUpInside, send(&LoginVC::forgotPasswordButtonAction));
    auto forgotRow = std::make_shared<platform::StackView>();
    forgotRow->setAxis(platform::StackView::Axis::horizontal);
    // "Olvidé" stands apart from the buttons it leads to, level with them
    // when one of them goes on two lines.
    forgotRow->setSpacing(8);
    forgotRow->setAlignment(platform::StackView::Alignment::center);
    forgotRow->addArrangedSubview(forgotLabel_);
    forgotRow->addArrangedSubview(usernameButton_);
    forgotRow->addArrangedSubview(passwordButton_);
    orLabel_ = loginScreenLabel();
    craeteURprofileButton_ = loginScreenButton();
    craeteURprofileButton_->addAction(platform::ControlEvent::touchUpInside, send(&LoginVC::registerButtonAction));
    federalContentTitle_ = loginScreenLabel();
    federalContentDescription_ = loginScreenLabel();

    // Only made here; viewDidLoad puts it in the navigation bar when the screen is presented as a
    // modal, since a pushed screen needs no Cancel.
    closeButton_ = std::make_shared<platform::BarButtonItem>(getLocalizedString("Cancel"),
                                                             platform::BarButtonItem::Style::plain,
                                                             send(&LoginVC::closeButtonAction));

    // Each field with its icon in front of it.
    const auto fieldRow = [](const std::shared_ptr<platform::View>& icon, const std::shared_ptr<platform::View>& field) {
        auto row = std::make_shared<platform::StackView>();
        row->setAxis(platform::StackView::Axis::horizontal);
        row->setSpacing(8);
        row->addArrangedSubview(icon);
        row->addArrangedSubview(field);
        return row;
    };
    // The order of this list is the order of the form from top to bottom.
    for (const auto& item : std::vector<std::shared_ptr<platform::View>>{
             veltroLogo_, loginStepUp_, fieldRow(usernameImage_, usernameField_), fieldRow(passwordImage_, passwordField_),
             showPasswordContainerView_, loginButton_, touchIDButton_, forgotRow, orLabel_, craeteURprofileButton_,
             federalContentTitle_, federalContentDescription_}) {
        form_->addArrangedSubview(item);
    }
    scrollView_->addSubview(form_);
    view()->addSubview(scrollView_);
}

// --- Life cycle ---

void LoginVC::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    // Must come before manageTouchIDButton, which compares the field with this same stored name:
    // with the field still empty, a stored name would not match and the button would stay hidden.
    if (presenter()) usernameField_->setText(TouchIDManager::username());
    setContentscrollView(scrollView_);
    manageTouchIDButton();
    // The password is still empty at this point, so the button ends up disabled unless both fields
    // are filled by the time the delayed check runs.
    handleLoginButtonState();
    setFederalContent();
    lbl_passwordVisibility_->setText(getLocalizedString("Login.Password.Visibility.Label"));
    setButtonTitles();
    styleTextField();
    loginStepUp_->setTextColor(veltroui::Colors::appBlackColor());
    loginStepUp_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1));
    loginButton_->setTitle(getLocalizedString("Settings.SignIn"));
    if (isModal()) navigationItem().setLeftBarButtonItems({closeButton_});

    std::weak_ptr<LoginVC> weak = loginSelf();
    // The returned token is kept for the destructor, which ends the registration with it.
    foregroundObservation_ = platform::NotificationCenter::defaultCenter()->addObserver(
        platform::Application::kWillEnterForegroundNotification, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->onEnterForeground();
        });
    // The step-up message: for a device user, or for a sign-in a row asked for.
    rizirara::UsersInteractor().getPrimaryAccount(
        [weak](std::shared_ptr<rizirara::AccountSecurityContexts> account) {
            auto self = weak.lock();
            if (!self || !account) return;
            // Tested first, so a device user who came from a row sees the device user message and
            // not the step-up one.
            if (account->role == AccountRoleType::device_user) {
                self->showLoginStepUp("Login.DU.User");
            } else if (self->isStepUpLogin()) {
                self->showLoginStepUp("Login.Setup.Message");
            } else {
                // The logo stays where it is: the form is a column, and the
                // hidden message takes no room in it, so there is no gap for
                // the logo to be centred over.
                self->loginStepUp_->setHidden(true);
            }
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            if (auto self = weak.lock()) {
                // The failure is only tracked, with no alert, because the form works without the
                // step-up message.
                self->reportErrorAnalytics(std::string(Analytics::BillingConstants::PAGE_NAME_BILLING_LOGIN), error);
            }
        },
        [](std::function<void()> work) { work(); });
}

void LoginVC::showLoginStepUp(const std::string& key) {
    loginStepUp_->setText(getLocalizedString(key));
    loginStepUp_->setHidden(false);
}

namespace {

// True when the navigation stack holds a screen of class exactly `Screen` (or
// the placeholder that stands in for that screen's scene); subclasses do not count.
template <typename Screen>
bool loginStackHoldsExactly(const std::shared_ptr<platform::NavigationController>& navigation) {
    // A screen that is in no navigation stack counts as not found, so the tab bar setting is left
    // as it was.
    if (!navigation) return false;
    for (const auto& screen : navigation->viewControllers()) {
        if (!screen) continue;
        // typeid gives the run-time class only for a reference to the object; applied to the
        // shared_ptr it would name the pointer's type and match nothing. The null entry has to be
        // skipped before this line.
        const platform::ViewController& shown = *screen;
        // A dynamic_cast would accept subclasses too, which is why the types are compared for
        // equality.
        if (typeid(shown) == typeid(Screen) || typeid(shown) == typeid(PlaceholderScreen<Screen>)) return true;
    }
    return false;
}

} // namespace

// Runs on each return to the screen, not just the first, so whatever depends on the session or on
// the navigation stack is worked out again here.
void LoginVC::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    // Hidden is the starting point; the stack check below, and the one in viewDidAppear, only ever
    // switch it back to shown.
    setHidesBottomBarWhenPushed(true);
    const bool signedIn = SessionRepository::sharedInstance()->isLoggedIn();
    // A password typed before leaving for another screen is therefore gone on return, and the
    // field is masked again.
    if (!signedIn) clearPassword();
    // Over the Billing tab's own landing screen the tab bar stays in sight.
    if (loginStackHoldsExactly<BillingLandingViewController>(navigationController())) {
        setHidesBottomBarWhenPushed(false);
    }
    setCustomAccessibility();
    // A screen that comes back while a session is valid has nothing to do.
    if (signedIn) Utils::removeControllerFromStack(loginSelf(), false);
}

void LoginVC::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    // Exactly a tab's landing screen: its subclasses keep the bar hidden.
    if (loginStackHoldsExactly<TabLandingViewController>(navigationController())) setHidesBottomBarWhenPushed(false);
    std::weak_ptr<LoginVC> weak = loginSelf();
    // Only a screen still shown when the wait ends asks for the biometric
    // sign-in: one taken off meanwhile (a sign-in ended elsewhere, back) does not.
    platform::DispatchQueue::main()->asyncAfter(kBiometricDecisionDelay, [weak] {
        if (auto self = weak.lock(); self && self->isVisible()) self->decideToShowTouchIDAlert();
    });
}

std::optional<std::string> LoginVC::navigationTitle() { return getLocalizedString("Login.Title"); }

void LoginVC::reportAnalytics() {
    if (auto p = presenter()) {
        p->trackPage(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN),
                     std::string(Analytics::BillingConstants::PAGE_NAME_BILLING_LOGIN));
    }
}

// Sent whenever manageTouchIDButton shows the button, so a return to the foreground with the
// button still eligible counts as another page view.
void LoginVC::reportAnalyticsForTouchID() {
    if (auto p = presenter()) {
        p->trackPage(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN),
                     std::string(Analytics::BiometricConstants::PAGE_NAME_TOUCHID_LOGIN_BIOMETRIC_ENABLED));
    }
}

void LoginVC::reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity) {
    if (auto p = presenter()) {
        p->trackPage(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN), pageName, {}, errorEntity);
    }
}

bool LoginVC::canPerformEditAction(platform::EditAction action) const {
    switch (action) {
        // Copy and cut would let a typed secret leave the screen through the pasteboard. Edit
        // actions other than these three are left to the base class.
        case platform::EditAction::paste:
        case platform::EditAction::copy:
        case platform::EditAction::cut:
            return false;
        default:
            return AppBaseViewController::canPerformEditAction(action);
    }
}

// --- Content ---

void LoginVC::setButtonTitles() {
    // These titles are short because "Forgot" stands in front of them; setCustomAccessibility
    // gives the same buttons full labels for a screen reader.
    usernameButton_->setTitle(getLocalizedString("AccountPreferences.UserNameTitle"));
    passwordButton_->setTitle(getLocalizedString("AccountPreferences.PasswordTitle"));
    craeteURprofileButton_->setTitle(getLocalizedString("Account.Register.Title"));
    forgotLabel_->setText(getLocalizedString("Login.Forgot"));
    orLabel_->setText(getLocalizedString("Login.Or"));
}

void LoginVC::styleTextField() {
    const auto font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle);
    // The placeholders are plain texts, not coloured ones: a field here keeps
    // no styled placeholder, and the window draws every field's placeholder
    // in its own light grey.
    usernameField_->setPlaceholder(getLocalizedString("Login.Username.PlaceHolder"));
    passwordField_->setPlaceholder(getLocalizedString("Login.Password.PlaceHolder"));
    for (const auto& field : {usernameField_, passwordField_}) {
        field->setFont(font);
        field->setTextColor(veltroui::Colors::appBlackColor());
        field->setTintColor(veltroui::Colors::appBlackColor());
    }
    passwordImage_->setTintColor(veltroui::Colors::gray4());
    usernameImage_->setTintColor(veltroui::Colors::gray4());
}

void LoginVC::setFederalContent() {
    federalContentTitle_->setAttributedText(platform::AttributedString(
        getLocalizedString("Federal.Restrict.Title"), platform::TextAttributes{.font = veltroui::Fonts::semiboldRegular()}));
    federalContentDescription_->setAttributedText(configureFederalContentDescription());
    // Without a presenter the text is still shown, but a tap on it has nowhere to go, so no
    // recognizer is added.
    auto target = presenter();
    if (!target) return;
    std::weak_ptr<LoginPresenter> weak = target;
    // The recognizer covers the whole description, not just the coloured words. The label is owned
    // by the screen, and the weak pointer keeps it from prolonging the presenter's life.
    federalContentDescription_->addGestureRecognizer(
        std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
            if (auto p = weak.lock()) p->moreInfoClicked();
        }));
    // In UIKit a label ignores touches until this is turned on, and the recognizer would never
    // fire.
    federalContentDescription_->setUserInteractionEnabled(true);
}

platform::AttributedString LoginVC::configureFederalContentDescription() {
    platform::AttributedString text(getLocalizedString("Federal.Restrict.Description"),
                                    platform::TextAttributes{.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1)});
    // The coloured words are found by searching the description for the separately translated
    // "More.Info" text. A translation in which the two differ simply shows no coloured part, and
    // the tap still works.
    if (auto range = text.find(getLocalizedString("More.Info"))) {
        text.addAttributes(*range, platform::TextAttributes{.foregroundColor = veltroui::Colors::appBlueColor()});
    }
    return text;
}

// --- Biometrics ---

void LoginVC::manageTouchIDButton() {
    // Hiding first means that each early return below leaves the button hidden, including when it
    // was visible before the call.
    touchIDButton_->setHidden(true);
    if (!TouchIDManager::isTouchIDActive() || !TouchIDManager::isTouchIDSupported()) return;
    // Biometrics sign in the stored user, so the button is offered only while the field names that
    // user. With "AnaR" stored, "anar" shows it and "ana" does not.
    if (loginScreenLowercased(TouchIDManager::username()) != loginScreenLowercased(usernameField_->text())) return;
    setBiometricsImage();
    touchIDButton_->setHidden(false);
    reportAnalyticsForTouchID();
}

void LoginVC::setBiometricsImage() {
    // Whatever is not Face ID, including no known type, gets the Touch ID picture and label.
    const bool face = TouchIDManager::getBiometricType() == TouchIDManager::AppleBiometryType::faceID;
    // The pictures are drawn in their own colours: the window tints no
    // picture, so the grey tint below is kept on the button but not drawn.
    touchIDButton_->setImage(platform::Image::named(face ? "ios_face_id" : "ios_touch_id"));
    touchIDButton_->setAccessibilityLabel(getLocalizedString(
        face ? "Accessibility.FaceIDButton.Lbl" : "Accessibility.TouchIDButton.Lbl", "LocalizableAccessibility"));
    touchIDButton_->setTintColor(veltroui::Colors::gray4());
}

// Asks for the biometric sign-in without a tap, so it makes the name check again: someone who has
// begun to type another name is not asked to sign in as the stored user.
void LoginVC::decideToShowTouchIDAlert() {
    if (!TouchIDManager::isTouchIDActive()) return;
    if (loginScreenLowercased(usernameField_->text()) != loginScreenLowercased(TouchIDManager::username())) return;
    if (auto p = presenter()) p->biometricLogin();
}

// Repeats no check, because the button can be tapped only while it is visible, and the checks were
// made when it was shown.
void LoginVC::touchIDClicked() {
    if (auto p = presenter()) p->biometricLogin();
}

// Biometric settings can change while the app is in the background, so the button is decided
// afresh. The typed password is kept but masked again.
void LoginVC::onEnterForeground() {
    manageTouchIDButton();
    hidePassword();
}

// --- Password ---

void LoginVC::showPassword() { passwordField_->setSecureTextEntry(false); }

// Moves the field, the switch and the spoken value together so that they cannot disagree. The
// spoken value comes last because it follows the switch.
void LoginVC::hidePassword() {
    passwordField_->setSecureTextEntry(true);
    switch_passwordVisibility_->setOn(false);
    showPasswordContainerView_->setAccessibilityValue();
}

// Also masks the field, so the next password is not typed in plain sight because the last one was
// shown.
void LoginVC::clearPassword() {
    passwordField_->setText("");
    hidePassword();
}

void LoginVC::passwordVisibilitySwitched() {
    if (switch_passwordVisibility_->isOn()) {
        showPassword();
    } else {
        hidePassword();
    }
    // showPassword changes only the field, so the spoken value is refreshed here for the
    // switched-on case.
    showPasswordContainerView_->setAccessibilityValue();
    // Redraws the field in its new mode.
    const std::string text = passwordField_->text();
    passwordField_->setText(" ");
    passwordField_->setText(text);
}

// --- Sign-in ---

void LoginVC::loginButtonAction() {
    // Closes the keyboard first, so the field being edited goes through textFieldDidEndEditing
    // before its text is read.
    view()->endEditing(true);
    if (auto p = presenter()) p->login(usernameField_->text(), passwordField_->text());
    // Comes after the presenter has been handed the password. It happens whatever the outcome, so
    // a refused sign-in means typing the password again.
    passwordField_->setText("");
}

void LoginVC::closeButtonAction() { dismissScreen(true); }

void LoginVC::registerButtonAction() { showCreateProfile(); }

void LoginVC::forgotUsernameButtonAction() { showForgotUsername(); }

void LoginVC::forgotPasswordButtonAction() { showForgotPassword(); }

void LoginVC::handleLoginButtonState() {
    std::weak_ptr<LoginVC> weak = loginSelf();
    // The check has to wait because textFieldShouldChangeCharacters calls this before the field
    // takes the edit. When the last letter of "a" is deleted, the field still reads "a" at the
    // time of the call, and the button would stay enabled; after the delay it reads empty and the
    // button is disabled.
    platform::DispatchQueue::main()->asyncAfter(kButtonCheckDelay, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // A name of spaces counts as filled here; the presenter is what refuses it before any
        // request.
        const bool filled = !self->usernameField_->text().empty() && !self->passwordField_->text().empty();
        self->loginButton_->setEnabled(filled);
        self->loginButton_->setTitleColor(filled ? veltroui::Colors::appBlackColor()
                                                 : veltroui::Colors::buttonInactiveTextColor());
    });
}

// Callers pass the result of a dynamic_cast, which is null for a field of another class. The mark
// is only visual and does not stop a sign-in.
void LoginVC::validateFields(ValidatingField* field) {
    if (field == nullptr) return;
    field->setValid(!field->text().empty());
}

// Has three ways out, tried in order: pop the screen, dismiss it and rebuild the tabs, or run the
// row. The role is not used.
void LoginVC::launchLoginInterceptItem(AccountRoleType) {
    // An unset choice counts as no. When it is set to true the row is not run here and the tabs
    // are not rebuilt; whoever pushed the screen carries on from there.
    if (shouldPopVC_.value_or(false)) {
        if (auto navigation = navigationController()) navigation->popViewController(false);
        return;
    }
    if (!loginInterceptItem_) {
        // The tabs are built again for the signed-in user once this screen has
        // gone: rebuilt first, they would free the screen that presented it,
        // and the sign-in would stay over the new tabs with nothing behind it.
        auto p = presenter();
        // The presenter is captured strongly on purpose: the screen may be freed by the time the
        // dismissal ends, and the tabs still have to be reset.
        dismissScreen(true, [p] {
            if (p) p->resetTabs();
        });
        return;
    }
    auto self = loginSelf();
    // A true result from either of these two checks means the row has been dealt with there, so it
    // is not executed again below.
    if (ActionHandler::handleUserRole(loginInterceptItem_, self, true)) return;
    if (ActionHandler::handle2FASecurity(loginInterceptItem_, self, true)) return;
    std::weak_ptr<LoginVC> weak = self;
    ActionHandler::execute(loginInterceptItem_, self, [weak] {
        auto shown = weak.lock();
        auto navigation = shown ? shown->navigationController() : nullptr;
        // The screen is taken out only if the stack holds another one; as the sole screen it
        // stays, since removing it would leave the stack empty.
        if (navigation && navigation->viewControllers().size() > 1) Utils::removeControllerFromStack(shown, false);
    });
}

void LoginVC::displayError(const std::string& title, const std::string& message) {
    auto alert = veltroui::BaseAlertController::make(title, message, platform::AlertController::Style::alert);
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::cancel));
    present(alert, true);
}

void LoginVC::setCustomAccessibility() {
    // Reads the caption's text, which viewDidLoad has set by the time viewWillAppear calls this.
    showPasswordContainerView_->setAccessibilityLabel(lbl_passwordVisibility_->text());
    showPasswordContainerView_->setAccessibilityValue();
    touchIDButton_->setIsAccessibilityElement(true);
    touchIDButton_->setAccessibilityTraits(platform::AccessibilityTraits::button);
    // The links read "User name" and "Password" after "Forgot": said alone they
    // would name the fields above them.
    usernameButton_->setAccessibilityLabel(getLocalizedString("Account.ForgotUsername.Title"));
    passwordButton_->setAccessibilityLabel(getLocalizedString("Account.ForgotPassword.Title"));
}

bool LoginVC::isModal() { return isUIViewControllerPresentedAsModal(); }

void LoginVC::dismissScreen(bool animated, std::function<void()> completion) {
    // The presentation this screen is part of: itself, or its navigation stack.
    for (std::shared_ptr<platform::ViewController> screen = loginSelf(); screen; screen = screen->parent()) {
        // When the screen sits in a presented navigation stack, it is the stack that was
        // presented, so the walk goes up from the screen to its parent and dismisses that one.
        if (screen->presentingViewController()) {
            // The completion can be moved because the method returns at once and never touches it
            // again.
            screen->dismiss(animated, std::move(completion));
            return;
        }
    }
    // With nothing to dismiss the completion still runs, so work chained to it, such as the tab
    // reset, is not lost. The test matters because calling an empty std::function throws.
    if (completion) completion();
}

// --- Text-field delegate ---

bool LoginVC::textFieldShouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                              const std::string& replacement) {
    // The field still holds the old text here, so the result of the edit is worked out first:
    // "ana" with "b" added at the end gives "anab".
    const std::string next = platform::TextRanges::replacingGraphemes(field.text(), range, replacement);
    // A change past the field's length limit (255 characters) is not taken.
    auto* validating = dynamic_cast<ValidatingField*>(&field);
    // A field that is not a ValidatingField has no limit to check, so its edits are taken.
    const bool withinLimit = !validating || validating->shouldRestrict(next);
    // A refused edit leaves the name as it was, so the button must not react to it. The empty
    // stored name is ruled out because clearing the field would otherwise match it and show the
    // button.
    if (withinLimit && TouchIDManager::isTouchIDActive() && TouchIDManager::isTouchIDSupported() &&
        &field == usernameField_.get() && !TouchIDManager::username().empty()) {
        touchIDButton_->setHidden(loginScreenLowercased(next) != loginScreenLowercased(TouchIDManager::username()));
    }
    handleLoginButtonState();
    return withinLimit;
}

void LoginVC::textFieldDidBeginEditing(platform::TextField& field) {
    // Lifts the invalid mark while the user types; textFieldDidEndEditing sets it again if the
    // field is left empty.
    if (auto* validating = dynamic_cast<ValidatingField*>(&field)) validating->setValid(true);
    if (&field == passwordField_.get() && loginScreenOnIPad()) {
        // Adds room below the content as tall as the keyboard, so that the form can be scrolled
        // clear of it.
        scrollView_->setContentInset(platform::EdgeInsets{0, 0, keyboardHeight, 0});
        // The field's origin must lie in what the keyboard leaves of the scroll view.
        const auto visible = scrollView_->frame();
        const auto at = field.frame();
        const bool shown = at.x >= visible.x && at.x <= visible.maxX() && at.y >= visible.y &&
                           at.y <= visible.maxY() - keyboardHeight;
        if (!shown) scrollView_->setContentOffset(platform::Point{0, std::max(0.0, at.y - visible.y)}, true);
    }
}

void LoginVC::textFieldDidEndEditing(platform::TextField& field) {
    // Takes back the room added when editing began. The tag and iPad tests mirror those made
    // there, so other fields leave the inset alone.
    if (field.tag() == kPasswordFieldTag && loginScreenOnIPad()) scrollView_->setContentInset(platform::EdgeInsets{});
    validateFields(dynamic_cast<ValidatingField*>(&field));
    handleLoginButtonState();
}

bool LoginVC::textFieldShouldReturn(platform::TextField& field) {
    if (&field == usernameField_.get()) {
        // Return on the user name moves on to the password instead of submitting.
        passwordField_->becomeFirstResponder();
        return false;
    }
    if (&field == passwordField_.get()) {
        // The Return key does not go through the sign-in button, so its disabled state gives no
        // protection here and both fields are tested directly. No edit is pending at this moment,
        // so the text can be read without the delay.
        if (!usernameField_->text().empty() && !passwordField_->text().empty()) {
            loginButtonAction();
            return true;
        }
        return false;
    }
    return false;
}

} // namespace veltro
