#pragma once

#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The texts of the early-upgrade programme Vorn: the first component of its
// document. Made by decoding; every text is required, and an empty or missing
// component list fails the document. Nothing in the program fetches this
// document or reads the record (no service loads it, no screen shows it): it
// stays as one of the domain's public records.
class VornQyxContent : public veltro::BaseEntity {
public:
    struct Component {
        explicit Component(const veltro::Decoder& decoder);
        Component(std::string becomeVornHeader, std::string becomeVornDescription, std::string vornPayOptionsHeader,
                  std::string payToVornTitle, std::string payToVornDescription, std::string declineVornTitle,
                  std::string declineVornDescription, std::string howVornWorksHeader, std::string vornStep1Title,
                  std::string vornStep2Title, std::string vornStep3Title, std::string vornStatusBarHeader,
                  std::string vornEligibleStatusBarTitle, std::string paidToDateTitle,
                  std::string paymentToUpgradeTitle, std::string costToOwnTitle, std::string vornIntentContinueBtnTitle,
                  std::string vornMakePaymentHeader, std::string vornMakePaymentDescription,
                  std::string paymentTransationDelayMessage);

        std::string becomeVornHeader;
        std::string becomeVornDescription;
        std::string vornPayOptionsHeader;
        std::string payToVornTitle;
        std::string payToVornDescription;
        std::string declineVornTitle;
        std::string declineVornDescription;
        std::string howVornWorksHeader;
        std::string vornStep1Title;
        std::string vornStep2Title;
        std::string vornStep3Title;
        std::string vornStatusBarHeader;
        std::string vornEligibleStatusBarTitle;
        std::string paidToDateTitle;
        std::string paymentToUpgradeTitle;
        std::string costToOwnTitle;
        std::string vornIntentContinueBtnTitle;
        std::string vornMakePaymentHeader;
        std::string vornMakePaymentDescription;
        std::string paymentTransationDelayMessage;
    };

    explicit VornQyxContent(const veltro::Decoder& decoder);

    Component components;
};

} // namespace rizirara
