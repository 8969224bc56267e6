#include "VeltroCommon/Domain/Session/MDNRepository.hpp"

#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro {

const std::shared_ptr<MDNRepository>& MDNRepository::sharedInstance() {
    static const std::shared_ptr<MDNRepository> instance = std::make_shared<MDNRepository>();
    return instance;
}

std::string MDNRepository::DEFAULT_MDN() { return BuildSettings::current().defaultMDN(); }

void MDNRepository::setCurrentMDN(const std::string& number) {
    persistMDNSelection(number);
    setCurrentMDN(MDN(number));
    auto defaults = platform::UserDefaults::standard();
    const std::string preference(UserDefaultsConstants::locationSDKPreference);
    if (defaults->object(preference)) {
        defaults->removeObject(preference);
    }
}

MDN MDNRepository::getCurrentMDN() const { return currentMDN(); }

void MDNRepository::persistMDNSelection(const std::string& number) const {
    platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::mdnKey), number);
}

std::optional<std::string> MDNRepository::getStoredMDNNumber() const {
    auto value = platform::UserDefaults::standard()->object(std::string(UserDefaultsConstants::mdnKey));
    if (!value || !value->isString()) {
        return std::nullopt;
    }
    return *value->asString();
}

// The run's number is read and written under mutex_. The repository is one for
// the whole process and its readers (the usage report among them) are not
// bound to the thread that sets it; an optional string read while another
// thread writes it is a data race that can give a torn number.
MDN MDNRepository::currentMDN() const {
    {
        std::lock_guard lock(mutex_);
        if (internalMDN_) {
            return *internalMDN_;
        }
    }
    if (auto stored = getStoredMDNNumber()) {
        return MDN(*stored);
    }
    return MDN(DEFAULT_MDN());
}

void MDNRepository::setCurrentMDN(const MDN& mdn) {
    {
        std::lock_guard lock(mutex_);
        internalMDN_ = mdn;
    }
    persistMDNSelection(mdn.mdnNumber);
    auto sessions = SessionRepository::sharedInstance();
    sessions->invalidateSession(std::string(AUTH_LOGIN));
    sessions->invalidateSession(std::string(AUTH_MAG));
}

} // namespace veltro
