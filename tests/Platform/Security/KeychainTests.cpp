#include "Platform/Security/Keychain.hpp"

#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/LAError.hpp"
#include "Platform/System/AtomicFile.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

Keychain plain() {
    return Keychain("com.veltro.tests", "group.tests").accessibility(KeychainAccessibility::whenUnlockedThisDeviceOnly);
}

Keychain biometric() {
    return plain().accessibility(KeychainAccessibility::whenPasscodeSetThisDeviceOnly,
                                 AuthenticationPolicy::biometryCurrentSet);
}

TEST(PlatformKeychain, ItemsLiveInAnOwnerOnlyFileReplacedAtomically) {
    ASSERT_FALSE(plain().set("first", "account"));
    ASSERT_FALSE(plain().set("second", "account"));
    const fs::path file = Keychain::storeFile();
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path().filename(), file.filename()) << "stray file " << entry.path();
    }
    EXPECT_EQ(plain().get("account").value, "second");
}

TEST(PlatformKeychain, ItemsAreAddressedByServiceGroupAndAccount) {
    const Keychain other("com.veltro.tests", "group.other");
    const Keychain noGroup("com.veltro.tests", std::nullopt);
    ASSERT_FALSE(plain().set("mine", "token"));
    ASSERT_FALSE(other.set("theirs", "token"));
    ASSERT_FALSE(noGroup.set("ungrouped", "token"));

    EXPECT_EQ(plain().get("token").value, "mine");
    EXPECT_EQ(other.get("token").value, "theirs");
    EXPECT_EQ(noGroup.get("token").value, "ungrouped");

    ASSERT_FALSE(plain().removeAll());
    EXPECT_FALSE(plain().get("token").value);
    EXPECT_EQ(other.get("token").value, "theirs");
    EXPECT_EQ(noGroup.get("token").value, "ungrouped");
}

TEST(PlatformKeychain, MissingItemsAreNoError) {
    auto read = plain().get("absent");
    EXPECT_FALSE(read.value);
    EXPECT_FALSE(read.error);
    EXPECT_FALSE(plain().remove("absent"));
    EXPECT_FALSE(plain().removeAll());
}

TEST(PlatformKeychain, DefaultHandleUsesTheBundleIdentifierAndNoGroup) {
    const Keychain keychain;
    EXPECT_EQ(keychain.service(), "com.veltro.myveltro");
    EXPECT_FALSE(keychain.accessGroup());
}

TEST(PlatformKeychain, InjectedFailuresCarryTheirStatusOnce) {
    ASSERT_FALSE(plain().set("kept", "account"));
    const struct {
        Keychain::Operation operation;
        int status;
    } cases[] = {
        {Keychain::Operation::get, KeychainError::authFailed},
        {Keychain::Operation::set, KeychainError::ioError},
        {Keychain::Operation::remove, KeychainError::notAvailable},
        {Keychain::Operation::removeAll, KeychainError::userCanceled},
    };
    for (const auto& c : cases) {
        Keychain::failNext(c.operation, c.status);
        std::optional<KeychainError> error;
        switch (c.operation) {
            case Keychain::Operation::get: error = plain().get("account").error; break;
            case Keychain::Operation::set: error = plain().set("changed", "account"); break;
            case Keychain::Operation::remove: error = plain().remove("account"); break;
            case Keychain::Operation::removeAll: error = plain().removeAll(); break;
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->status, c.status);
        EXPECT_EQ(plain().get("account").value, "kept") << "a failed operation changed the item";
    }
    EXPECT_FALSE(plain().set("changed", "account")) << "a failure is injected once";
}

TEST(PlatformKeychain, UnreadableStoreIsAnErrorAndIsNotOverwritten) {
    ASSERT_TRUE(AtomicFile::write(Keychain::storeFile(), "not json"));
    EXPECT_TRUE(plain().get("account").error);
    EXPECT_TRUE(plain().set("value", "account"));
    EXPECT_EQ(AtomicFile::read(Keychain::storeFile()), "not json");
}

class PlatformKeychainBiometric : public ::testing::Test {
protected:
    void SetUp() override { BiometricDevice::simulate(BiometryType::touchID); }
    void TearDown() override { BiometricDevice::reset(); }
};

TEST_F(PlatformKeychainBiometric, ItemIsReleasedAfterThePromptIsAccepted) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    EXPECT_TRUE(BiometricDevice::shownPrompts().empty()) << "writing needs no prompt";
    auto read = biometric().authenticationPrompt("For alice").get("bio");
    EXPECT_EQ(read.value, "secret");
    EXPECT_EQ(BiometricDevice::shownPrompts(), std::vector<std::string>{"For alice"});
}

TEST_F(PlatformKeychainBiometric, RefusedPromptsGiveTheirStatus) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    const struct {
        int answer;
        int status;
    } cases[] = {
        {LAError::userCancel, KeychainError::userCanceled},
        {LAError::systemCancel, KeychainError::userCanceled},
        {LAError::authenticationFailed, KeychainError::authFailed},
        {LAError::biometryLockout, KeychainError::authFailed},
    };
    for (const auto& c : cases) {
        BiometricDevice::queueAnswer(c.answer);
        auto read = biometric().authenticationPrompt("For bob").get("bio");
        EXPECT_FALSE(read.value);
        ASSERT_TRUE(read.error) << c.answer;
        EXPECT_EQ(read.error->status, c.status) << c.answer;
    }
}

TEST_F(PlatformKeychainBiometric, ChangedEnrolmentInvalidatesTheItem) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    BiometricDevice::changeEnrolment();
    auto read = biometric().get("bio");
    EXPECT_FALSE(read.value);
    EXPECT_FALSE(read.error) << "an invalidated item reads as absent";
    EXPECT_TRUE(BiometricDevice::shownPrompts().empty());

    ASSERT_FALSE(biometric().set("again", "bio"));
    EXPECT_EQ(biometric().get("bio").value, "again");
}

TEST_F(PlatformKeychainBiometric, LockedOutSensorReleasesNothing) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    BiometricDevice::setLockedOut(true);
    auto read = biometric().get("bio");
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->status, KeychainError::authFailed);
}

TEST_F(PlatformKeychainBiometric, WritingNeedsAnEnrolledSensor) {
    BiometricDevice::simulate(BiometryType::touchID, false);
    auto error = biometric().set("secret", "bio");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status, KeychainError::authFailed);
    EXPECT_FALSE(plain().get("bio").value);
}

TEST_F(PlatformKeychainBiometric, RemovalNeedsNoPrompt) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    EXPECT_FALSE(plain().remove("bio"));
    EXPECT_TRUE(BiometricDevice::shownPrompts().empty());
    EXPECT_FALSE(biometric().get("bio").value);
}

} // namespace
} // namespace platform
