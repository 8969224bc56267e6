#include "KZQLocationSDK/KZQLocationPrivateProxy.hpp"

#include "KZQLocationSDK/KZQLocation.hpp"

namespace kzq {

KZQLocationPrivateProxy& KZQLocationPrivateProxy::sharedInstance() {
    static KZQLocationPrivateProxy proxy;
    return proxy;
}

unsigned KZQLocationPrivateProxy::environment() const { return KZQLocation::sharedInstance()->environment(); }
void KZQLocationPrivateProxy::setEnvironment(unsigned environment) {
    KZQLocation::sharedInstance()->setEnvironment(environment);
}
std::shared_ptr<KZQRecord> KZQLocationPrivateProxy::lastCollectedRecord() const {
    return KZQLocation::sharedInstance()->lastCollectedRecord();
}
void KZQLocationPrivateProxy::setLastCollectedRecord(std::shared_ptr<KZQRecord> record) {
    KZQLocation::sharedInstance()->setLastCollectedRecord(std::move(record));
}
std::optional<std::string> KZQLocationPrivateProxy::lastSendStatus() const {
    return KZQLocation::sharedInstance()->lastSendStatus();
}
void KZQLocationPrivateProxy::setLastSendStatus(std::optional<std::string> status) {
    KZQLocation::sharedInstance()->setLastSendStatus(std::move(status));
}
std::optional<platform::TimePoint> KZQLocationPrivateProxy::lastSendDate() const {
    return KZQLocation::sharedInstance()->lastSendDate();
}
void KZQLocationPrivateProxy::setLastSendDate(std::optional<platform::TimePoint> date) {
    KZQLocation::sharedInstance()->setLastSendDate(date);
}
std::optional<std::string> KZQLocationPrivateProxy::appIdentifier() const {
    return KZQLocation::sharedInstance()->appIdentifier();
}
void KZQLocationPrivateProxy::setAppIdentifier(std::optional<std::string> identifier) {
    KZQLocation::sharedInstance()->setAppIdentifier(std::move(identifier));
}
std::vector<std::shared_ptr<KZQDataManager>> KZQLocationPrivateProxy::dataManagers() const {
    return KZQLocation::sharedInstance()->dataManagers();
}
std::shared_ptr<KZQScheduler> KZQLocationPrivateProxy::configUpdateScheduler() const {
    return KZQLocation::sharedInstance()->configUpdateScheduler();
}
std::shared_ptr<KZQPrioritiesManager> KZQLocationPrivateProxy::prioritiesManager() const {
    return KZQLocation::sharedInstance()->prioritiesManager();
}
std::shared_ptr<KZQConfigManager> KZQLocationPrivateProxy::configManager() const {
    return KZQLocation::sharedInstance()->configManager();
}
std::vector<std::shared_ptr<KZQRecord>> KZQLocationPrivateProxy::getAllRecords() const {
    return KZQLocation::sharedInstance()->getAllRecords();
}
void KZQLocationPrivateProxy::enableDebugLogging(bool on) {
    KZQLocation::sharedInstance()->enableDebugLogging(on);
}

} // namespace kzq
