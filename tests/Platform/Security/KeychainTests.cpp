/*
 * Exercises Keychain from addressing and byte-exact values to removals that wait for the store,
 * the choice of store, how items rest in it and the biometric gate. Small functions build a new
 * handle per call, so what a test reads back must have come from the store and not from a handle.
 * PlatformKeychain empties the groups it uses before a test; the fixtures derived from it add a
 * test loop, a skip for the wrong store or a simulated sensor. Operations report by an optional
 * error, so EXPECT_FALSE on a set or removal means that it worked.
 */
#include "Platform/Security/Keychain.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/KeychainFileStore.hpp"
#include "Platform/Security/KeychainSecretStore.hpp"
#include "Platform/Security/LAError.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "tests/Platform/System/ScopedEnvironment.hpp"

#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include <sys/stat.h>

// These tests run twice: in the unit run against the file store, and under
// scripts/with-secret-service (VELTRO_KEYCHAIN=secret-service) against a real
// Secret Service. The keyring outlives each test there, so every test starts
// by removing the items it uses.

namespace platform {
namespace keychain_tests {

namespace fs = std::filesystem;

// Looks at the environment and not at Keychain, so asking does not settle the store. An unset
// variable counts as the file run.
bool secretServiceRun() {
    const char* value = std::getenv("VELTRO_KEYCHAIN");
    return value != nullptr && std::string_view(value) == "secret-service";
}

// The mask drops the file type and keeps the permission bits: a regular file with st_mode 0100600
// gives 0600. A path that cannot be read gives 0, which matches neither of the modes expected
// below.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// plain() and biometric() share service and group, so the same account name reaches the same item
// through either. The biometric tests rely on this to read, replace and remove a protected item
// through an unprotected handle.
Keychain plain() {
    return Keychain("com.veltro.tests", "group.tests").accessibility(KeychainAccessibility::whenUnlockedThisDeviceOnly);
}

// Differs from plain() in its group alone, which shows that the group is part of an item's
// address.
Keychain other() {
    return Keychain("com.veltro.tests", "group.other");
}

// No group at all, which is a different address from a group named by an empty string.
Keychain ungrouped() {
    return Keychain("com.veltro.tests", std::nullopt);
}

// Starts from plain() and changes the protection, not the address.
Keychain biometric() {
    return plain().accessibility(KeychainAccessibility::whenPasscodeSetThisDeviceOnly,
                                 AuthenticationPolicy::biometryCurrentSet);
}

// The file that would hold the items, without creating its folder.
fs::path fileLocation() {
    return AppContainer::privateDataDirectory() / "Keychain" / "items.json";
}

class PlatformKeychain : public ::testing::Test {
protected:
    void SetUp() override {
        // removeAll() covers one service and group, so each handle has to clear its own. Biometric
        // items go with plain(), whose address they share. If a removal fails, the assertion keeps
        // the test body from running on leftovers.
        for (const auto& keychain : {plain(), other(), ungrouped()}) ASSERT_FALSE(keychain.removeAll());
    }
    // An injected failure the test did not use up would otherwise hit an operation of the next
    // one.
    void TearDown() override { Keychain::clearInjectedFailures(); }
};

TEST_F(PlatformKeychain, ItemsAreAddressedByServiceGroupAndAccount) {
    // SetUp does not clear this group, so the test does it before relying on it being empty.
    const Keychain emptyGroup("com.veltro.tests", "");
    ASSERT_FALSE(emptyGroup.removeAll());
    ASSERT_FALSE(plain().set("mine", "token"));
    ASSERT_FALSE(other().set("theirs", "token"));
    ASSERT_FALSE(ungrouped().set("ungrouped", "token"));
    ASSERT_FALSE(plain().set("second", "other-account"));

    EXPECT_EQ(plain().get("token").value, "mine");
    EXPECT_EQ(other().get("token").value, "theirs");
    EXPECT_EQ(ungrouped().get("token").value, "ungrouped");
    EXPECT_FALSE(emptyGroup.get("token").value) << "an empty group is a group of its own";
    EXPECT_FALSE(Keychain("com.veltro.elsewhere", "group.tests").get("token").value);

    // Saving to an account that has an item replaces its value and leaves the group's other
    // account alone.
    ASSERT_FALSE(plain().set("replaced", "token"));
    EXPECT_EQ(plain().get("token").value, "replaced");
    EXPECT_EQ(plain().get("other-account").value, "second");

    ASSERT_FALSE(plain().remove("other-account"));
    EXPECT_FALSE(plain().get("other-account").value);
    EXPECT_EQ(plain().get("token").value, "replaced");

    // Clears its own group and nothing more; the items with the same account name in the other two
    // places stay.
    ASSERT_FALSE(plain().removeAll());
    EXPECT_FALSE(plain().get("token").value);
    EXPECT_EQ(other().get("token").value, "theirs");
    EXPECT_EQ(ungrouped().get("token").value, "ungrouped");
}

TEST_F(PlatformKeychain, ValuesComeBackByteForByte) {
    // The length is given because a plain C string would end at the NUL: 3 + 1 + 6 bytes make 10.
    // The empty value must come back as a present, empty string, since an absent item compares
    // unequal to it.
    const std::string values[] = {"", "plain", std::string("nul\0inside", 10), "\xff\xfe not UTF-8", "ünïcödé ✓",
                                  std::string(64 * 1024, 'x')};
    for (const auto& value : values) {
        // One account for all the values, so from the second on each save also replaces a value of
        // another length or kind.
        ASSERT_FALSE(plain().set(value, "account"));
        EXPECT_EQ(plain().get("account").value, value);
    }
}

TEST_F(PlatformKeychain, MissingItemsAreNoError) {
    // A missing item gives neither value nor error. A caller that must tell absence from failure
    // has to look at the error as well as the value.
    auto read = plain().get("absent");
    EXPECT_FALSE(read.value);
    EXPECT_FALSE(read.error);
    EXPECT_FALSE(plain().remove("absent"));
    EXPECT_FALSE(plain().removeAll());
}

TEST_F(PlatformKeychain, DefaultHandleUsesTheBundleIdentifierAndNoGroup) {
    const Keychain keychain;
    EXPECT_EQ(keychain.service(), "com.veltro.myveltro");
    EXPECT_FALSE(keychain.accessGroup());
}

TEST_F(PlatformKeychain, InjectedFailuresCarryTheirStatusOnce) {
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
        // Arms the failure for one kind of operation. The read after the switch works in each row,
        // either because the failure belongs to another operation or, in the first row, because
        // the get has just used it up.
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
    // The second row's failure for set is spent, so the same save now goes through.
    EXPECT_FALSE(plain().set("changed", "account")) << "a failure is injected once";
}

// The store made ready on a worker, as the launch has it (Keychain::prepare):
// the worker is the test loop's, so the tests say when it runs.
class PlatformKeychainPreparation : public PlatformKeychain {
protected:
    // The loop comes first, because the base SetUp already uses the keychain, and work it may hand
    // to a worker should land on this loop.
    void SetUp() override {
        loop = TestRunLoop::install();
        PlatformKeychain::SetUp();
    }
    void TearDown() override {
        // Completions still queued hold a pointer to this fixture, so they have to run before it
        // is destroyed.
        loop->runUntilIdle();
        PlatformKeychain::TearDown();
    }

    // Asks for the removal of `account` with a completion; what it reported goes to `reports`.
    void removeReporting(const std::string& account) {
        // Uses the form of remove() that takes a completion. It may run inside this call or later
        // from the loop, depending on whether the store is ready.
        plain().remove(account, [this](std::optional<KeychainError> error) { reports.push_back(error); });
    }

    std::shared_ptr<TestRunLoop> loop;
    // One entry per completion, in the order they ran; nullopt stands for a removal that worked.
    std::vector<std::optional<KeychainError>> reports;
};

TEST_F(PlatformKeychainPreparation, WithoutAPreparationARemovalReportsBeforeItReturns) {
    ASSERT_FALSE(plain().set("kept", "account"));
    removeReporting("account");
    // The loop has not been run here, so the one report can only have come from within the call.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0]);
    EXPECT_FALSE(plain().get("account").value);
}

// A removal asked for while the store is prepared returns at once and is done
// before whatever is asked next, or by the preparation's worker when nothing is.
TEST_F(PlatformKeychainPreparation, ARemovalWaitingForTheStoreIsDoneBeforeTheNextOperation) {
    enum class Next { nothing, read, save, removal, removalOfAll };
    // The save row shows why the order matters. "kept" is stored, its removal waits, and then
    // "saved after" is written to the same account. The save first carries out the waiting
    // removal, so the new value is left; a removal done later by the worker would delete it.
    const struct {
        const char* name;
        Next next;
        std::optional<std::string> left;  // the item once the worker has run
    } cases[] = {
        {"nothing", Next::nothing, std::nullopt},
        {"a read", Next::read, std::nullopt},
        {"a save", Next::save, "saved after"},
        {"a removal", Next::removal, std::nullopt},
        {"a removal of all", Next::removalOfAll, std::nullopt},
    };
    for (const auto& c : cases) {
        reports.clear();
        ASSERT_FALSE(plain().set("kept", "account")) << c.name;
        // The preparation stays queued until the loop runs, which gives the removal below
        // something to wait for. An operation asked for in between does not wait for the loop.
        Keychain::prepare();
        removeReporting("account");
        EXPECT_TRUE(reports.empty()) << c.name << ": the removal did not wait for the store";
        switch (c.next) {
            case Next::nothing: break;
            case Next::read: EXPECT_FALSE(plain().get("account").value) << c.name; break;
            case Next::save: EXPECT_FALSE(plain().set("saved after", "account")) << c.name; break;
            // The waiting removal has already taken the item, so this second one finds nothing,
            // which is no error.
            case Next::removal: EXPECT_FALSE(plain().remove("account")) << c.name; break;
            case Next::removalOfAll: EXPECT_FALSE(plain().removeAll()) << c.name; break;
        }
        // In the first row nothing has prompted the removal yet, so there is no report. In the
        // others the operation just made carried it out and its completion has run.
        EXPECT_EQ(reports.size(), c.next == Next::nothing ? 0u : 1u) << c.name << ": reported before the next operation";
        // The worker now gets its turn. In the rows where the removal is already done it must not
        // do or report it again, so the count stays at one.
        loop->runUntilIdle();
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_FALSE(reports[0]) << c.name;
        EXPECT_EQ(plain().get("account").value, c.left) << c.name;
    }
}

TEST_F(PlatformKeychainPreparation, RemovalsWaitingForTheStoreReportTheirOwnFailures) {
    ASSERT_FALSE(plain().set("first", "first"));
    ASSERT_FALSE(plain().set("second", "second"));
    // Armed before the removals are asked for, and used by the first one carried out. The first
    // therefore reports ioError and its item stays, while the second succeeds.
    Keychain::failNext(Keychain::Operation::remove, KeychainError::ioError);
    Keychain::prepare();
    removeReporting("first");
    removeReporting("second");
    loop->runUntilIdle();
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_TRUE(reports[0]);
    EXPECT_EQ(reports[0]->status, KeychainError::ioError);
    EXPECT_FALSE(reports[1]);
    EXPECT_EQ(plain().get("first").value, "first");
    EXPECT_FALSE(plain().get("second").value);
    // Once the store is ready a removal reports before it returns again.
    removeReporting("first");
    EXPECT_EQ(reports.size(), 3u);
}

// Which store a process uses follows VELTRO_KEYCHAIN and is settled at the
// first operation, so these tests touch the keychain only after setting it.
// A Secret Service asked for but not reachable fails every operation instead
// of falling back.
TEST(PlatformKeychainChoice, RequiredSecretServiceThatDoesNotAnswerFailsWithoutWriting) {
    // A plain TEST, because the SetUp of PlatformKeychain would run removeAll() and so settle the
    // store before the variables are set.
    test::ScopedEnvironment env;
    const fs::path nowhere = fs::path(std::getenv("VELTRO_HOME")) / "no-bus";
    // The bus address names a socket that this test does not create, so connecting to it fails.
    // VELTRO_HOME has to be set for the run, since its value goes straight into a path.
    env.set("VELTRO_KEYCHAIN", "secret-service").set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + nowhere.string());

    auto error = plain().set("secret", "account");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status, KeychainError::notAvailable);
    // A read has to report the failure too. An empty result without an error would look like a
    // missing item.
    auto read = plain().get("account");
    EXPECT_FALSE(read.value);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->status, KeychainError::notAvailable);
    // No file means that the secret was not written to disk in place of the service.
    EXPECT_FALSE(fs::exists(fileLocation()));
}

TEST(PlatformKeychainChoice, AutomaticChoiceWithoutASessionBusUsesTheFile) {
    test::ScopedEnvironment env;
    const fs::path runtime = fs::path(std::getenv("VELTRO_HOME")) / "runtime";
    fs::create_directories(runtime);
    // Clearing the address is not enough, because D-Bus clients may also look for a socket named
    // bus in the runtime directory. Pointing that at a folder made for this test leaves no bus to
    // find.
    env.set("VELTRO_KEYCHAIN", std::nullopt)
        .set("DBUS_SESSION_BUS_ADDRESS", std::nullopt)
        .set("XDG_RUNTIME_DIR", runtime.string());

    ASSERT_FALSE(plain().set("secret", "account"));
    EXPECT_EQ(plain().get("account").value, "secret");
    EXPECT_TRUE(fs::exists(fileLocation()));
}

class PlatformKeychainFile : public PlatformKeychain {
protected:
    void SetUp() override {
        // Skipping returns from SetUp before the keychain is used, and Google Test then leaves out
        // the test body.
        if (secretServiceRun()) GTEST_SKIP() << "the file store is not in use";
        PlatformKeychain::SetUp();
    }
};

TEST_F(PlatformKeychainFile, ItemsLiveInAnOwnerOnlyFileReplacedAtomically) {
    ASSERT_FALSE(plain().set("first", "account"));
    // The second save has a file to replace, so a temporary file left behind by the replacement
    // would show up in the folder.
    ASSERT_FALSE(plain().set("second", "account"));
    const fs::path file = Keychain::storeFile();
    // Reading and writing for the owner and nothing for others; the folder adds the owner's right
    // to enter it.
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path().filename(), file.filename()) << "stray file " << entry.path();
    }
    EXPECT_EQ(plain().get("account").value, "second");
}

TEST_F(PlatformKeychainFile, UnreadableStoreIsAnErrorAndIsNotOverwritten) {
    // The four go from coarse to fine: text that is no JSON, items that are not a list, a service
    // that is not a string, and one value that cannot be decoded. A single bad entry makes the
    // whole store unreadable instead of being passed over.
    const std::string unreadable[] = {
        "not json",
        R"({"items": {}})",
        R"({"items": [{"service": 7, "account": "account"}]})",
        R"({"items": [{"service": "com.veltro.tests", "account": "account", "value": "%%%"}]})",
    };
    for (const auto& content : unreadable) {
        ASSERT_TRUE(AtomicFile::write(Keychain::storeFile(), content));
        auto read = plain().get("account");
        ASSERT_TRUE(read.error) << content;
        EXPECT_EQ(read.error->status, KeychainError::decodeFailed) << content;
        // EXPECT_TRUE here means that an error came back. Saving into a store that could not be
        // read would replace its content with the new item alone, so set and remove must both
        // refuse and leave the file byte for byte as it was.
        EXPECT_TRUE(plain().set("value", "account")) << content;
        EXPECT_TRUE(plain().remove("account")) << content;
        EXPECT_EQ(AtomicFile::read(Keychain::storeFile()), content);
    }
}

class PlatformKeychainSecretService : public PlatformKeychain {
protected:
    void SetUp() override {
        if (!secretServiceRun()) GTEST_SKIP() << "runs under scripts/with-secret-service";
        PlatformKeychain::SetUp();
    }

    struct StoredItem {
        std::string schema;
        std::map<std::string, std::string> attributes;
        std::string secret;
    };

    // The items of the session's Secret Service whose "account" attribute is
    // `account`, read with libsecret directly.
    static std::vector<StoredItem> secretServiceItems(const std::string& account) {
        // The table is made without destroy functions and merely borrows its keys and values, so
        // account must stay alive until the search is over, and the unref frees no strings.
        GHashTable* query = g_hash_table_new(g_str_hash, g_str_equal);
        g_hash_table_insert(query, const_cast<char*>("account"), const_cast<char*>(account.c_str()));
        GError* error = nullptr;
        // No schema is given, so items match by attribute whatever schema they carry.
        // SECRET_SEARCH_ALL asks for every match and not just one, which lets the caller notice a
        // duplicate. Without SECRET_SEARCH_LOAD_SECRETS the items would come without their
        // secrets.
        GList* items = secret_service_search_sync(
            nullptr, nullptr, query, static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS),
            nullptr, &error);
        g_hash_table_unref(query);
        std::vector<StoredItem> found;
        if (error != nullptr) {
            // Records the failure without leaving the function. The ASSERT macros return without a
            // value, which a function with a result does not allow.
            ADD_FAILURE() << error->message;
            g_error_free(error);
            return found;
        }
        for (GList* node = items; node != nullptr; node = node->next) {
            auto* item = static_cast<SecretItem*>(node->data);
            StoredItem stored;
            // The caller owns the returned name and must free it; g_free accepts null, so the case
            // without a schema needs no branch.
            gchar* schema = secret_item_get_schema_name(item);
            stored.schema = schema != nullptr ? schema : "";
            g_free(schema);
            GHashTable* attributes = secret_item_get_attributes(item);
            GHashTableIter iter;
            gpointer key = nullptr, value = nullptr;
            g_hash_table_iter_init(&iter, attributes);
            while (g_hash_table_iter_next(&iter, &key, &value)) {
                // Key and value belong to the table, so they are copied into strings before it is
                // released.
                stored.attributes[static_cast<const char*>(key)] = static_cast<const char*>(value);
            }
            g_hash_table_unref(attributes);
            if (SecretValue* secret = secret_item_get_secret(item)) {
                gsize length = 0;
                // The bytes belong to the SecretValue. They are copied with their length, which
                // keeps embedded NULs, before the reference is given up.
                const gchar* bytes = secret_value_get(secret, &length);
                stored.secret.assign(bytes, length);
                secret_value_unref(secret);
            }
            found.push_back(std::move(stored));
        }
        // Frees the list and drops the reference it holds on each item.
        g_list_free_full(items, g_object_unref);
        return found;
    }

    // Every file below the application's container, with its content.
    static std::string containerContents() {
        // The files are joined into one string so that one search covers them. A file that cannot
        // be read adds nothing.
        std::string all;
        for (const auto& entry : fs::recursive_directory_iterator(std::getenv("VELTRO_HOME"))) {
            if (entry.is_regular_file()) all += AtomicFile::read(entry.path()).value_or("");
        }
        return all;
    }
};

TEST_F(PlatformKeychainSecretService, ItemsRestInTheSecretServiceAndNothingOnDisk) {
    // Saving a biometric item fails without an enrolled sensor, so the sensor comes first.
    BiometricDevice::simulate(BiometryType::touchID);
    ASSERT_FALSE(plain().set("token-4f1c9e", "account-4f1c9e"));
    ASSERT_FALSE(biometric().set("refresh-77ad0b", "bio-77ad0b"));

    EXPECT_FALSE(fs::exists(fileLocation()));
    const std::string onDisk = containerContents();
    EXPECT_EQ(onDisk.find("token-4f1c9e"), std::string::npos);
    EXPECT_EQ(onDisk.find("refresh-77ad0b"), std::string::npos);

    // What another client of the Secret Service finds.
    const struct {
        const char* account;
        const char* value;
        bool biometric;
    } expected[] = {{"account-4f1c9e", "token-4f1c9e", false}, {"bio-77ad0b", "refresh-77ad0b", true}};
    for (const auto& e : expected) {
        auto found = secretServiceItems(e.account);
        // Exactly one match: an item must not be stored twice, and the next lines index the first.
        ASSERT_EQ(found.size(), 1u) << e.account;
        EXPECT_EQ(found[0].schema, KeychainSecretStore::schemaName());
        EXPECT_EQ(found[0].attributes["service"], "com.veltro.tests");
        EXPECT_EQ(found[0].attributes["group"], "group.tests");
        // The last argument turns parse exceptions off. A secret that is not JSON then ends at the
        // assertion below, which prints it.
        auto item = KeychainStore::fromJson(nlohmann::json::parse(found[0].secret, nullptr, false));
        ASSERT_TRUE(item) << found[0].secret;
        EXPECT_EQ(item->value, e.value);
        // Whether an item is biometric is read from the JSON inside the secret, so it has to be
        // written there along with the value.
        EXPECT_EQ(item->biometric, e.biometric);
    }

    EXPECT_EQ(plain().get("account-4f1c9e").value, "token-4f1c9e");
    EXPECT_EQ(biometric().get("bio-77ad0b").value, "refresh-77ad0b");
    // The fixture's TearDown does not touch the sensor, so the test resets it itself.
    BiometricDevice::reset();
}

TEST_F(PlatformKeychainSecretService, AutomaticChoiceTakesTheSecretService) {
    test::ScopedEnvironment env;
    env.set("VELTRO_KEYCHAIN", std::nullopt);
    ASSERT_FALSE(plain().set("secret", "account"));
    EXPECT_FALSE(fs::exists(fileLocation()));
    env.set("VELTRO_KEYCHAIN", "secret-service");
    EXPECT_EQ(plain().get("account").value, "secret");
}

TEST_F(PlatformKeychainSecretService, ItemsOfAFileStoreMoveInAndTheFileGoes) {
    BiometricDevice::simulate(BiometryType::touchID);
    // A biometric item is tied to the enrolment it was saved under. The current state goes into
    // the file so that the item still counts as valid after the move.
    const auto state = BiometricDevice::domainState();
    ASSERT_TRUE(state);
    // Writes through the file store directly, past Keychain, to leave a file like one from a
    // process that used it. The values in each item are service, group, account, value,
    // accessibility, the biometric flag and the enrolment state.
    KeychainFileStore file(Keychain::storeFile());
    ASSERT_FALSE(file.save({"com.veltro.tests", "group.tests", "account", "from the file",
                            KeychainAccessibility::whenUnlockedThisDeviceOnly, false, {}}));
    ASSERT_FALSE(file.save({"com.veltro.tests", "group.tests", "bio", "biometric from the file",
                            KeychainAccessibility::whenPasscodeSetThisDeviceOnly, true, *state}));
    ASSERT_FALSE(file.save({"com.veltro.tests", std::nullopt, "account", "ungrouped from the file",
                            KeychainAccessibility::whenUnlockedThisDeviceOnly, false, {}}));

    // This read is the keychain's first use after the file appears. It must move the items across
    // before it looks for one, and the file is gone when it returns.
    EXPECT_EQ(plain().get("account").value, "from the file");
    EXPECT_FALSE(fs::exists(file.file()));
    // The item without a group must arrive without one; under an empty group it would not be found
    // here.
    EXPECT_EQ(ungrouped().get("account").value, "ungrouped from the file");

    // Still biometric: released only after the prompt.
    BiometricDevice::queueAnswer(LAError::userCancel);
    auto refused = biometric().get("bio");
    EXPECT_FALSE(refused.value);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->status, KeychainError::userCanceled);
    // The queued refusal was used by the read before. With no answer queued and no handler set,
    // the simulated prompt is accepted.
    EXPECT_EQ(biometric().get("bio").value, "biometric from the file");
    BiometricDevice::reset();
}

TEST_F(PlatformKeychainSecretService, UnreadableFileIsLeftAlone) {
    ASSERT_TRUE(AtomicFile::write(Keychain::storeFile(), "not json"));
    // With the Secret Service in use, a bad file does not stop the keychain: the save and the read
    // work. The file is kept as it is, since it is removed only when its items could be moved.
    ASSERT_FALSE(plain().set("secret", "account"));
    EXPECT_EQ(plain().get("account").value, "secret");
    EXPECT_EQ(AtomicFile::read(Keychain::storeFile()), "not json");
}

// These tests run against either store. The sensor is simulated as enrolled after the base has
// cleared the items, and it is reset before the base tears down.
class PlatformKeychainBiometric : public PlatformKeychain {
protected:
    void SetUp() override {
        PlatformKeychain::SetUp();
        BiometricDevice::simulate(BiometryType::touchID);
    }
    void TearDown() override {
        BiometricDevice::reset();
        PlatformKeychain::TearDown();
    }
};

TEST_F(PlatformKeychainBiometric, ItemIsReleasedAfterThePromptIsAccepted) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    EXPECT_TRUE(BiometricDevice::shownPrompts().empty()) << "writing needs no prompt";
    // No answer is queued, so the simulated prompt is accepted. The text given to the handle is
    // the one the person sees.
    auto read = biometric().authenticationPrompt("For alice").get("bio");
    EXPECT_EQ(read.value, "secret");
    EXPECT_EQ(BiometricDevice::shownPrompts(), std::vector<std::string>{"For alice"});
}

TEST_F(PlatformKeychainBiometric, PlainHandleGetsNoBiometricItemWithoutThePrompt) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    BiometricDevice::queueAnswer(LAError::authenticationFailed);
    // The protection belongs to the stored item and not to the handle that reads it. plain() sets
    // no policy, yet the read has to pass the prompt, and a rejected one gives an error and no
    // value.
    auto read = plain().get("bio");
    EXPECT_FALSE(read.value);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->status, KeychainError::authFailed);
    EXPECT_EQ(BiometricDevice::shownPrompts().size(), 1u);
}

TEST_F(PlatformKeychainBiometric, RefusedPromptsGiveTheirStatus) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    // Four answers become two statuses: a cancel by the person or by the system is userCanceled, a
    // failed match or a lock-out is authFailed. The lock-out comes last, since a sensor that stays
    // locked would refuse the reads after it.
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
    // The item still carries the enrolment state from when it was saved, which no longer matches.
    // There is nothing left to release, so the read ends without a prompt.
    BiometricDevice::changeEnrolment();
    auto read = biometric().get("bio");
    EXPECT_FALSE(read.value);
    EXPECT_FALSE(read.error) << "an invalidated item reads as absent";
    EXPECT_TRUE(BiometricDevice::shownPrompts().empty());

    // Saving again ties the item to the new enrolment, and the account can be used as before.
    ASSERT_FALSE(biometric().set("again", "bio"));
    EXPECT_EQ(biometric().get("bio").value, "again");
}

TEST_F(PlatformKeychainBiometric, LockedOutSensorReleasesNothing) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    // Unlike a changed enrolment, a lock-out leaves the item valid, so the read gives an error and
    // not an absence. It is refused before a prompt is shown.
    BiometricDevice::setLockedOut(true);
    auto read = biometric().get("bio");
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->status, KeychainError::authFailed);
    EXPECT_TRUE(BiometricDevice::shownPrompts().empty());
}

TEST_F(PlatformKeychainBiometric, WritingNeedsAnEnrolledSensor) {
    // The second argument stands for enrolment and replaces what SetUp simulated: the sensor is
    // there, but nobody is enrolled.
    BiometricDevice::simulate(BiometryType::touchID, false);
    auto error = biometric().set("secret", "bio");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status, KeychainError::authFailed);
    // The refused save must leave nothing behind, in particular no copy of the value without its
    // protection.
    EXPECT_FALSE(plain().get("bio").value);
}

TEST_F(PlatformKeychainBiometric, RemovalNeedsNoPrompt) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    // Removing gives no value away, so it needs neither the biometric handle nor the person.
    EXPECT_FALSE(plain().remove("bio"));
    EXPECT_TRUE(BiometricDevice::shownPrompts().empty());
    EXPECT_FALSE(biometric().get("bio").value);
}

TEST_F(PlatformKeychainBiometric, ReplacingWithAPlainItemDropsTheProtection) {
    ASSERT_FALSE(biometric().set("secret", "bio"));
    // A save replaces the protection along with the value. The item now follows the plain handle's
    // setting, so reading "open" shows no prompt.
    ASSERT_FALSE(plain().set("open", "bio"));
    EXPECT_EQ(plain().get("bio").value, "open");
    EXPECT_TRUE(BiometricDevice::shownPrompts().empty());
}

} // namespace keychain_tests
} // namespace platform
