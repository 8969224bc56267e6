/*
 * Decodes the Vorn texts from the first component of their document. The record's constructor
 * passes its container to decodeFirstComponent, which creates the Component from a decoder, and
 * that constructor copies twenty strings out by key. A second constructor takes the same twenty
 * texts directly, with no document involved.
 */
#include "Rizirara/Domain/Care/Entities/VornQyxContent.hpp"

#include <utility>

#include "Rizirara/Domain/Common/FirstComponent.hpp"

namespace rizirara {

// The assignments below are the one place where JSON keys meet member names. Apart from the last,
// each key differs from its member, so renaming a member leaves the document format alone, while
// changing a key literal changes what is read.
VornQyxContent::Component::Component(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    becomeVornHeader = container.decode<std::string>("upgradeBecomeVornEligibleTitle");
    becomeVornDescription = container.decode<std::string>("upgradeBecomeVornEligibleDescription");
    // The names are far apart here: the text under "upgradeBecomeVornIntent" lands in
    // vornPayOptionsHeader.
    vornPayOptionsHeader = container.decode<std::string>("upgradeBecomeVornIntent");
    payToVornTitle = container.decode<std::string>("upgradePayToVornTitle");
    payToVornDescription = container.decode<std::string>("upgradePayToVornDescription");
    declineVornTitle = container.decode<std::string>("upgradeDeclineVornEligibilityTitle");
    declineVornDescription = container.decode<std::string>("upgradeDeclineVornEligibilityDescription");
    howVornWorksHeader = container.decode<std::string>("upgradeHeresHowItWorksTitle");
    // The three steps are separate keys with the number written as a word, not a list. A further
    // step would need its own member, key and constructor parameter.
    vornStep1Title = container.decode<std::string>("upgradeSteponeBecomeVornEligible");
    vornStep2Title = container.decode<std::string>("upgradeStepTwoPickYourNewDevice");
    vornStep3Title = container.decode<std::string>("upgradeStepThreeReturnCurrentDevice");
    vornStatusBarHeader = container.decode<std::string>("upgradeHeresWhereYouAreTodayStatusBarTitle");
    vornEligibleStatusBarTitle = container.decode<std::string>("upgradeStatusBarVornEligible");
    paidToDateTitle = container.decode<std::string>("upgradePaidToDate");
    paymentToUpgradeTitle = container.decode<std::string>("upgradePaymentToUpgardeBenefit");
    costToOwnTitle = container.decode<std::string>("upgradeTotalCostToOwn");
    vornIntentContinueBtnTitle = container.decode<std::string>("upgardeHowItWorksPageContinueButtonLabel");
    // From here on the keys start with "payment" instead of the "upgrade" style used above.
    vornMakePaymentHeader = container.decode<std::string>("paymentMakeApaymentToBecomeVornEligibleTitle");
    vornMakePaymentDescription = container.decode<std::string>("paymentMakeApaymentToBecomeVornEligibleDescription");
    paymentTransationDelayMessage = container.decode<std::string>("paymentTransationDelayMessage");
}

// The arguments follow the order of the members, and all are strings. A swapped pair compiles and
// merely shows the wrong text, so check the order whenever a text is added. Each is taken by value
// and moved into place, which spares a copy when the caller passes a temporary.
VornQyxContent::Component::Component(std::string becomeVornHeader, std::string becomeVornDescription, std::string vornPayOptionsHeader, std::string payToVornTitle, std::string payToVornDescription, std::string declineVornTitle, std::string declineVornDescription, std::string howVornWorksHeader, std::string vornStep1Title, std::string vornStep2Title, std::string vornStep3Title, std::string vornStatusBarHeader, std::string vornEligibleStatusBarTitle, std::string paidToDateTitle, std::string paymentToUpgradeTitle, std::string costToOwnTitle, std::string vornIntentContinueBtnTitle, std::string vornMakePaymentHeader, std::string vornMakePaymentDescription, std::string paymentTransationDelayMessage)
    : becomeVornHeader(std::move(becomeVornHeader)),
      becomeVornDescription(std::move(becomeVornDescription)),
      vornPayOptionsHeader(std::move(vornPayOptionsHeader)),
      payToVornTitle(std::move(payToVornTitle)),
      payToVornDescription(std::move(payToVornDescription)),
      declineVornTitle(std::move(declineVornTitle)),
      declineVornDescription(std::move(declineVornDescription)),
      howVornWorksHeader(std::move(howVornWorksHeader)),
      vornStep1Title(std::move(vornStep1Title)),
      vornStep2Title(std::move(vornStep2Title)),
      vornStep3Title(std::move(vornStep3Title)),
      vornStatusBarHeader(std::move(vornStatusBarHeader)),
      vornEligibleStatusBarTitle(std::move(vornEligibleStatusBarTitle)),
      paidToDateTitle(std::move(paidToDateTitle)),
      paymentToUpgradeTitle(std::move(paymentToUpgradeTitle)),
      costToOwnTitle(std::move(costToOwnTitle)),
      vornIntentContinueBtnTitle(std::move(vornIntentContinueBtnTitle)),
      vornMakePaymentHeader(std::move(vornMakePaymentHeader)),
      vornMakePaymentDescription(std::move(vornMakePaymentDescription)),
      paymentTransationDelayMessage(std::move(paymentTransationDelayMessage)) {}

// Component cannot be default-constructed, so it must be built here in the initializer list and
// not assigned in a body.
VornQyxContent::VornQyxContent(const veltro::Decoder& decoder)
    : components(decodeFirstComponent<Component>(decoder.container())) {}

} // namespace rizirara
