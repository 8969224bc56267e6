/*
 * Runs the launch as a chain in which each step starts the next from its success callback: set-up
 * and the environment check, then configuration, device sign-in and dashboard cards. A failing
 * step prints its reason and ends the chain through finish(false), so later steps can rely on the
 * earlier ones having succeeded. The callbacks hold a shared pointer to the driver, which keeps it
 * alive while a request is pending, even if the caller lets go of it. The outcome reaches the
 * caller through a single stored callback.
 */
#include "CorvanaApp/Veltro/App/LaunchDriver.hpp"

#include <utility>

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/BuildFlags.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardInteractor.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {

namespace {

// Joins the parts that are present: status 401 with code "E1" and message "Denied" gives "status
// 401, code E1, Denied". A missing or empty message is dropped without leaving a trailing comma.
std::string describe(const ErrorEntity& error) {
    std::string text = "status " + std::to_string(error.statusCode);
    if (error.code) {
        text += ", code " + *error.code;
    }
    if (error.message && !error.message->empty()) {
        text += ", " + *error.message;
    }
    return text;
}

std::string orNone(std::string text) { return text.empty() ? std::string("(none)") : text; }

std::string describe(rizirara::SubscribersCardViewModel::UpgradeEligibiltyStatus status) {
    using Status = rizirara::SubscribersCardViewModel::UpgradeEligibiltyStatus;
    switch (status) {
    case Status::eligible:
        return "eligible";
    case Status::notEligible:
        return "not eligible";
    case Status::earlyUpgrade:
        return "early upgrade";
    case Status::fullpriceUpgrade:
        return "full-price upgrade";
    // Breaks out to the shared return below, which also covers a value outside the listed cases.
    // With no default label, compilers can warn when a new enumerator is not handled.
    case Status::cannotDetermine:
        break;
    }
    return "cannot determine";
}

// "<line id> (<nickname>): <device>, upgrade <situation>". The device is the
// catalogue's name when its content loaded, else the line's model. Without the
// shop's device rules the situation is that of the line's role and eligibility.
std::string describe(const rizirara::SubscribersCardViewModel& card) {
    std::string device;
    if (card.deviceContentEntity && !card.deviceContentEntity->devices().empty()) {
        device = card.deviceContentEntity->devices().front().groupName;
    }
    // Tests the name, not the content, so a catalogue entry with an empty group name also falls
    // back to the line's model.
    if (device.empty() && card.subscriber) {
        device = card.subscriber->model;
    }
    std::string text = card.subscriber ? card.subscriber->id + " (" + card.subscriber->name + ")" : "(no line)";
    // A suspended line returns here, before upgrade eligibility is asked for. A card without a
    // subscriber goes on and reads "(no line): (none), upgrade ..." when it has no device name
    // either.
    if (card.subscriber && card.subscriber->status == rizirara::SubscriberEntity::SubscriberStatus::suspended) {
        return text + ": " + orNone(device) + ", suspended";
    }
    return text + ": " + orNone(device) + ", upgrade " + describe(card.getUpgradeEligiblity(nullptr));
}

} // namespace

// The printer is called without a check, so it must hold a callable: an empty std::function would
// throw at the first line printed.
LaunchDriver::LaunchDriver(Print print) : print_(std::move(print)) {}

// The driver must already be owned by a shared_ptr. It holds one callback, so a second start
// before the first run ends would replace the earlier caller's callback.
void LaunchDriver::start(Done done) {
    done_ = std::move(done);
    platform::DispatchQueue::main()->async([self = shared_from_this()] {
        self->setUpFramework();
        if (!self->reportEnvironment()) {
            self->finish(false);
            return;
        }
        // Nobody stays signed in across a launch.
        SessionRepository::sharedInstance()->invalidateSession(std::string(AUTH_LOGIN));
        // Asked after the invalidation above, so it reflects what is left of the session. If one
        // is still valid, the run ends as a success without loading configuration or cards.
        if (OAuthInteractor().hasValidSession()) {
            self->print_("session: still valid, nothing to renew");
            self->finish(true);
            return;
        }
        self->loadConfiguration();
    });
}

// Must run before reportEnvironment, which reads the active environment from the list named here.
// The QA flag is read once, so the framework and the printed line agree.
void LaunchDriver::setUpFramework() {
    // Also gives the framework the keychain and defaults groups of the build kind.
    const bool qa = BuildFlags::isQA();
    const BuildSettings& settings = BuildSettings::current();
    auto framework = VeltroCommon::shared();
    framework->setIsQAMode(qa);
    framework->setEnvironments(settings.environmentsFileName());
    print_(std::string("build kind: ") + (qa ? "QA" : "production") + ", environment list " +
           settings.environmentsFileName());
}

// Only a missing environment stops the launch. An empty base URL is printed as "(none)" and the
// result is still true.
bool LaunchDriver::reportEnvironment() {
    auto environment = EnvironmentRepository::sharedInstance()->getCurrentActiveEnvironment();
    if (!environment) {
        print_("environment: none (the list did not load or has no default entry)");
        return false;
    }
    print_("environment: " + environment->id() + " (" + environment->label + ")");
    print_("  gateway " + orNone(getBaseURL(ApiType::Mule)) + ", content " + orNone(getBaseURL(ApiType::AEM)) +
           ", device sign-in " + orNone(getBaseURL(ApiType::MagAuth)));
    return true;
}

void LaunchDriver::loadConfiguration() {
    auto self = shared_from_this();
    ConfigManager().setConfigData(
        [self] {
            // An absent version is only reported as "(none)"; sign-in goes ahead regardless.
            const auto version = ConfigManager().getStringValueForKey(ConstantsKeys::UpdatedAppVersionNumber);
            self->print_("configuration: " + std::to_string(ConfigManager::configurationDict().size()) +
                         " keys, newest app version " + orNone(version));
            self->signInDevice();
        },
        [self](std::shared_ptr<ErrorEntity> error) {
            self->print_("configuration: failed (" + (error ? describe(*error) : std::string("no error")) + ")");
            self->finish(false);
        },
        [](std::function<void()> work) { work(); });
}

void LaunchDriver::signInDevice() {
    auto self = shared_from_this();
    // Copied before the request, so the success and failure lines both name the number that
    // sign-in began with, even if the repository changes meanwhile.
    const std::string mdn = MDNRepository::sharedInstance()->getCurrentMDN().mdnNumber;
    rizirara::AuthenticationInteractorImpl().magLogin(
        [self, mdn] {
            auto data = SessionRepository::sharedInstance()->getMagAccountData();
            // A sign-in that succeeds but leaves no account data counts as a failed launch, and
            // the cards are not requested.
            if (!data) {
                self->print_("device session: signed in for MDN " + mdn + ", no account data");
                self->finish(false);
                return;
            }
            self->print_("device session: signed in for MDN " + mdn + ", account " + data->accountId() + ", " +
                         std::to_string(data->subscriberCount()) + " lines, current line " +
                         orNone(rizirara::SubscriberRepositoryImpl().getCurrentSubscriberId()));
            self->loadCards();
        },
        [self, mdn](std::shared_ptr<ErrorEntity> error) {
            self->print_("device session: failed for MDN " + mdn + " (" +
                         (error ? describe(*error) : std::string("no error")) + ")");
            self->finish(false);
        },
        [](std::function<void()> work) { work(); });
}

void LaunchDriver::loadCards() {
    auto self = shared_from_this();
    rizirara::SubscribersCardInteractor().getAllSubscribersInfo(
        [self](rizirara::SubscribersCardInteractor::CardsResult result) {
            if (!result.isSuccess()) {
                const auto error = result.error();
                self->print_("dashboard cards: failed (" + (error ? describe(*error) : std::string("no error")) + ")");
                self->finish(false);
                return;
            }
            // The count is the size of the whole list, while null entries print no line: three
            // entries with one null give "3" and two card lines. An empty list prints 0 and is
            // still a success.
            self->print_("dashboard cards: " + std::to_string(result.value()->size()));
            for (const auto& card : *result.value()) {
                if (card) self->print_("  " + describe(*card));
            }
            self->finish(true);
        },
        [](std::function<void()> work) { work(); });
}

void LaunchDriver::finish(bool succeeded) {
    // The callback is taken out of done_ before it is called. A second finish then finds nothing
    // and does nothing, and a callback that calls start again does not have its new callback wiped
    // out afterwards.
    if (auto done = std::exchange(done_, nullptr)) {
        done(succeeded);
    }
}

} // namespace veltro
