/*
 * Turns the presenter's profile into the hub's rows: build() empties the screen's stack, lays each
 * row through one local helper, and fill() gives the row its texts and its button's action. Data
 * that is missing leaves a subtitle empty but does not drop the row; for the PIN and the security
 * question the account's role decides whether they are laid out. At the end the rows pass to the
 * presenter, which holds them after this object is gone.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfilePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Rizirara/Domain/Profile/ProfileEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/QuestionEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityEntity.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UserEntityList.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

constexpr double kHubSpacerHeight = 5.0;

// Null when the profile or its users list is missing; the rows that read the user then get an
// empty subtitle.
std::shared_ptr<rizirara::UserEntity> hubFirstUser(const std::shared_ptr<rizirara::ProfileEntity>& profile) {
    return profile && profile->usersEntity ? profile->usersEntity->primaryUser() : nullptr;
}

// The role comes from the session, not from the loaded profile. With no current account the answer
// is false, so the owners' rows stay out.
bool hubIsAccountOwner() {
    const auto account = SessionRepository::sharedInstance()->currentAccountData();
    return account && account->role() == AccountRoleType::account_owner;
}

} // namespace

MyVeltroProfileViewManager::MyVeltroProfileViewManager(std::shared_ptr<MyVeltroProfilePresenter> presenter)
    : presenter_(std::move(presenter)) {}

// A missing presenter, profile or contact each ends in an empty text, so build() can call this
// without a check of its own.
std::string MyVeltroProfileViewManager::billingAddressText(const std::shared_ptr<MyVeltroProfilePresenter>& presenter) {
    auto profile = presenter ? presenter->profileInfoEntity() : nullptr;
    auto contact = profile ? profile->billingContactEntity : nullptr;
    return contact ? billingAddressText(*contact) : std::string();
}

// For example, " 12 Oak St " with the second line "Apt 4", Reno, NV and 89501 gives "12 Oak St Apt
// 4", then "Reno, NV 89501", then the phone number. With a second line of blanks alone the first
// line is "12 Oak St".
std::string MyVeltroProfileViewManager::billingAddressText(const rizirara::BillingContactEntity& contact) {
    if (!contact.address) return {};
    const auto& address = *contact.address;
    // The street's lines are read without the blanks around them and a blank
    // second line leaves no gap, so no space is doubled or left at a line's
    // end; the phone number is grouped as every other screen shows one, so
    // that it reads (and is read aloud) as a phone number rather than as one
    // long figure.
    std::string street = trim(address.address1);
    // An absent second line is read as an empty one, so absent, empty and blank all take the same
    // way; the joining space is added only together with text.
    if (const auto second = trim(address.address2.value_or("")); !second.empty()) street += " " + second;
    return street + "\n" + address.city + ", " + address.state + " " + address.zip + "\n" + formatAsPhone(contact.phoneNumber);
}

// The subtitle serves twice, as the text on the row and as the value a screen reader tells for the
// button, so both stay in step.
void MyVeltroProfileViewManager::fill(ListRowTableViewCell08& row, const std::string& titleKey, Action action,
                                      const std::string& subtitle, bool manage) {
    const std::string title = getLocalizedString(titleKey);
    row.titleLabel()->setText(title);
    auto button = row.editBtnClicked();
    // Must come before the accessibility label below, which reads the button's title back; set
    // later, the label would still carry the former title.
    if (manage) button->setTitle(getLocalizedString("AccountPreferences.ManageButtonTitle"));
    button->setHidden(false);
    // Every row's button reads "Edit" or "Manage": a screen reader names the row too,
    // and tells what the row holds now (its lines as one; a masked secret says nothing).
    button->setAccessibilityLabel(button->title(platform::ControlState::normal).value_or("") + " " + title);
    // The mask is recognised by its text, so a caller hiding a secret has to pass kMask itself;
    // any other text would be read aloud.
    std::string held = subtitle == kMask ? std::string() : subtitle;
    // "12 Oak St", "Reno, NV 89501" and a phone number on three lines become one line joined by ",
    // ". The search goes on from the place just replaced, which no longer holds a line break, so
    // the loop ends.
    for (auto at = held.find('\n'); at != std::string::npos; at = held.find('\n', at)) held.replace(at, 1, ", ");
    button->setAccessibilityValue(held);
    // The presenter keeps the rows and each row keeps this block. A shared pointer in the block
    // would close the circle, and neither the presenter nor its rows would ever be released.
    std::weak_ptr<MyVeltroProfilePresenter> weak = presenter_;
    // The action is a pointer to a virtual member, so a presenter class that overrides it gets the
    // call.
    row.editBtnClickedEventBlock = [weak, action] {
        if (auto target = weak.lock()) ((*target).*action)();
    };
    row.subTitleLabel()->setText(subtitle);
}

// Works from what the presenter holds at this moment and loads nothing itself. With no profile
// there, the rows are still laid out, with the subtitles that depend on it empty.
void MyVeltroProfileViewManager::build() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    using veltroui::StackViews;
    const auto profile = presenter_->profileInfoEntity();
    const auto user = hubFirstUser(profile);
    const auto contact = profile ? profile->billingContactEntity : nullptr;
    const auto security = profile ? profile->securityEntity : nullptr;
    const auto divider = [&stack] { StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak); };
    // The next row, filled when its cell loaded, then its divider.
    const auto row = [&](std::shared_ptr<ListRowTableViewCell08>& field, const std::string& titleKey, Action action,
                         const std::string& subtitle, bool manage = false) {
        field = StackViewRowBuilders::addAddressLabelView(*stack, true);
        if (field) fill(*field, titleKey, action, subtitle, manage);
        divider();
    };

    // Without this a second build for the same screen would append its rows below those of the
    // first.
    StackViews::clearStack(*stack);
    StackViews::addSpacerView(*stack, platform::Color::clear(), kHubSpacerHeight);
    header_ = StackViewRowBuilders::addHeaderWithSubTitle(*stack, getLocalizedString("AccountPreferences.AccountTitle"));
    if (header_) {
        // A missing contact, first name or last name counts as empty text, so the subtitle is set
        // whatever the profile holds.
        header_->subtitleLabel()->setText((contact ? contact->firstName.value_or("") : std::string()) + " " +
                                          (contact ? contact->lastName.value_or("") : std::string()));
    }
    StackViews::addSpacerView(*stack, platform::Color::clear(), kHubSpacerHeight);
    divider();

    row(billingAddress_, "AccountPreferences.BillingInfoTitle", &MyVeltroProfilePresenter::editBillingInfoButtonClicked,
        billingAddressText(presenter_));
    row(email_, "AccountPreferences.EmailTitle", &MyVeltroProfilePresenter::editEmailButtonClicked,
        user ? user->email.value_or("") : std::string());
    // For anyone but the owner these two members keep their null, so pin() and securityQuestion()
    // have to be tested before use.
    if (hubIsAccountOwner()) {
        // Only whether a PIN is set reaches the row. The mask is the same for every PIN, so it
        // does not give away the length either.
        row(pin_, "AccountPreferences.PINTitle", &MyVeltroProfilePresenter::editPinButtonClicked,
            security && !security->pin.empty() ? std::string(kMask) : std::string(), true);
        // The question's wording is shown in plain text; the answer is not read here.
        row(securityQuestion_, "AccountPreferences.SecurityQuestionTitle",
            &MyVeltroProfilePresenter::editSecurityQuestionButtonClicked,
            security && security->questionList ? security->questionList->content : std::string(), true);
    }
    row(username_, "AccountPreferences.UserNameTitle", &MyVeltroProfilePresenter::editUsernameButtonClicked,
        user ? user->userName.value_or("") : std::string());
    // A password that is absent and one that is empty are treated alike: no mask, which tells the
    // user that none is set.
    row(password_, "AccountPreferences.PasswordTitle", &MyVeltroProfilePresenter::editPasswordButtonClicked,
        user && user->password && !user->password->empty() ? std::string(kMask) : std::string());
    // This subtitle is a fixed text; the addresses themselves are not read from the profile here.
    row(subscriberAddress_, "Profile.Subscriber.Addresses", &MyVeltroProfilePresenter::manageSubscriberAddresses,
        getLocalizedString("Profile.Subscriber.Addresses.Subtitle"));
    StackViews::addSpacerView(*stack);
    // Comes last, after the stack was emptied, so the rows of an earlier build are released only
    // once their views have been cleared from it. The list can hold nulls, for the owners' rows or
    // a cell that did not load.
    presenter_->keepRows({header_, billingAddress_, email_, pin_, securityQuestion_, username_, password_,
                          subscriberAddress_});
}

} // namespace veltro
