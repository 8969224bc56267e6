/*
 * Checks how device facts are gathered from the environment, the host and the container, and how
 * they are replaced and passed on to BotSensor. system() takes a new reading, while current()
 * returns a copy of the installed facts, which setCurrent() replaces and reset() drops. The vendor
 * identifier is kept in a file, and prepare() has a worker write it while the other facts stay
 * readable. The UUID source, the sync function and the installed facts are process-wide, so tests
 * that replace them put them back.
 */
#include "Platform/System/DeviceInfo.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/BotSensor.hpp"
#include "Platform/System/Crypto.hpp"

#include "ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

namespace platform {
namespace device_info_tests {

using Strings = std::vector<std::string>;
using Opt = std::optional<std::string>;

TEST(SystemDeviceInfo, LocaleAndLanguagesComeFromTheEnvironment) {
    struct Case {
        Opt lcAll, lcMessages, lang, language;
        // The locale keeps the underscore, es_MX, while the languages take a hyphen, es-MX.
        // Charset and modifier suffixes are cut from both.
        std::string locale;
        // LANGUAGE fills this list without touching the locale. From ::fr_FR.UTF-8:C:fr_FR the
        // blanks and C are dropped and the last entry repeats the first real one, which leaves
        // fr-FR alone.
        Strings languages;
    };
    const Opt none;
    const Case cases[] = {
        {none, none, "es_MX.UTF-8", none, "es_MX", {"es-MX"}},
        {"fr_CA.UTF-8", none, "es_MX.UTF-8", none, "fr_CA", {"fr-CA"}},            // LC_ALL first
        {none, "de_DE", "es_MX.UTF-8", none, "de_DE", {"de-DE"}},                  // then LC_MESSAGES
        {"", none, "es_US.UTF-8", none, "es_US", {"es-US"}},                       // empty counts as unset
        {none, none, "en_US.UTF-8@euro", none, "en_US", {"en-US"}},
        {none, none, "es_MX.UTF-8", "es_MX:es:en_US", "es_MX", {"es-MX", "es", "en-US"}},
        {none, none, "es_MX.UTF-8", "::fr_FR.UTF-8:C:fr_FR", "es_MX", {"fr-FR"}},  // junk and repeats dropped
        {none, none, "C.UTF-8", none, "en_US", {"en-US"}},
        {none, none, "POSIX", none, "en_US", {"en-US"}},
        {none, none, none, none, "en_US", {"en-US"}},
        {none, none, "../../etc/passwd", none, "en_US", {"en-US"}},
    };
    for (const auto& c : cases) {
        test::ScopedEnvironment env;
        // All four variables are given for each row, so nothing from the host or the row before
        // decides the result.
        env.set("LC_ALL", c.lcAll).set("LC_MESSAGES", c.lcMessages).set("LANG", c.lang).set("LANGUAGE", c.language);
        const DeviceInfo info = DeviceInfo::system();
        EXPECT_EQ(info.localeIdentifier, c.locale) << c.lang.value_or("-") << " / " << c.language.value_or("-");
        EXPECT_EQ(info.preferredLanguages, c.languages) << c.lang.value_or("-") << " / " << c.language.value_or("-");
    }
}

TEST(SystemDeviceInfo, VendorIdentifierIsMadeOnceAndKeptPrivate) {
    const DeviceInfo first = DeviceInfo::system();
    ASSERT_TRUE(first.identifierForVendor);
    EXPECT_EQ(first.identifierForVendor->size(), 36u);
    // Equal to its own upper-cased copy, so it holds no lower-case letter. The cast matters
    // because toupper() is undefined for negative char values.
    EXPECT_EQ(*first.identifierForVendor, [&] {
        std::string upper = *first.identifierForVendor;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    }());
    EXPECT_EQ(DeviceInfo::system().identifierForVendor, first.identifierForVendor);

    const auto file = AppContainer::privateDataDirectory() / "vendor-id";
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask takes in the set-id and sticky bits too, so the mode has to be exactly 0600.
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // A damaged record is replaced by a new identifier.
    ASSERT_TRUE(AtomicFile::write(file, "not-a-uuid"));
    setUUIDSource([] { return std::string("0A1B2C3D-0000-4000-8000-00000000000F"); });
    EXPECT_EQ(DeviceInfo::system().identifierForVendor, "0A1B2C3D-0000-4000-8000-00000000000F");
    setUUIDSource(nullptr);
    // The random source is back, so the same value can only have come from the file: the
    // replacement was stored.
    EXPECT_EQ(DeviceInfo::system().identifierForVendor, "0A1B2C3D-0000-4000-8000-00000000000F");
}

// A disk whose first flush off the test's own thread waits until it is let go;
// a flush on the test's thread goes through at once and is counted.
struct HeldFlush {
    static inline std::mutex mutex;
    // Serves both directions: the worker announces entered, the test announces open.
    static inline std::condition_variable changed;
    // Has to be set before flush() is installed, as flush() tells the threads apart by it.
    static inline std::thread::id testThread;
    static inline bool entered = false;
    static inline bool open = false;
    static inline int onTestThread = 0;

    static int flush(int fd) {
        std::unique_lock<std::mutex> lock(mutex);
        if (std::this_thread::get_id() == testThread) {
            ++onTestThread;
        } else if (!entered) {
            // Stays true from here on, so only the first worker flush is held and later ones go
            // straight to fsync.
            entered = true;
            changed.notify_all();
            // The wait releases the mutex, which lets the test see entered and set open. After
            // five seconds the flush goes on regardless, so a failed test does not leave the
            // worker stuck.
            changed.wait_for(lock, std::chrono::seconds(5), [] { return open; });
        }
        return ::fsync(fd);
    }
};

TEST(SystemDeviceInfo, APreparedVendorIdIsWrittenOnAWorkerAndHandedOutOnlyOnceOnTheDisk) {
    HeldFlush::testThread = std::this_thread::get_id();
    const auto previous = AtomicFile::setSyncFunction(&HeldFlush::flush);
    const auto file = AppContainer::privateDataDirectory() / "vendor-id";
    // Needs a container without a stored identifier; with one there, no new identifier would have
    // to be written and the test would have no flush to hold.
    ASSERT_FALSE(std::filesystem::exists(file));

    // A first run: preparing goes on at once while the new id's write waits for the disk.
    DeviceInfo::prepare();
    {
        std::unique_lock<std::mutex> lock(HeldFlush::mutex);
        ASSERT_TRUE(HeldFlush::changed.wait_for(lock, std::chrono::seconds(5), [] { return HeldFlush::entered; }))
            << "the vendor id was not written on a worker";
    }
    EXPECT_EQ(HeldFlush::onTestThread, 0);
    // The file does not exist under its final name until its content has been flushed.
    EXPECT_FALSE(std::filesystem::exists(file));

    // The other facts are read meanwhile without waiting for it: the first
    // screen's texts ask for the languages and the locale.
    auto facts = std::async(std::launch::async, [] {
        // Asked on another thread, so that a call which blocks shows up as a timeout below.
        return std::make_tuple(DeviceInfo::currentFacts(), DeviceInfo::currentPreferredLanguages(),
                               DeviceInfo::currentLocaleIdentifier());
    });
    ASSERT_EQ(facts.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the facts waited for the id";
    const auto [early, languages, locale] = facts.get();
    // currentFacts() leaves the identifier empty rather than wait for it, unlike current().
    EXPECT_FALSE(early.identifierForVendor);
    EXPECT_FALSE(languages.empty());
    EXPECT_EQ(languages, early.preferredLanguages);
    EXPECT_EQ(locale, early.localeIdentifier);
    EXPECT_FALSE(std::filesystem::exists(file));

    // A reader meanwhile waits for the id to be on the disk.
    auto reading = std::async(std::launch::async, [] { return DeviceInfo::current().identifierForVendor; });
    // The timeout is the wanted result: current() has to be still waiting, since the flush is
    // held.
    EXPECT_EQ(reading.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    {
        std::lock_guard<std::mutex> lock(HeldFlush::mutex);
        // Set under the mutex, so the worker cannot miss the change between testing open and going
        // to sleep.
        HeldFlush::open = true;
        HeldFlush::changed.notify_all();
    }
    const auto id = reading.get();
    ASSERT_TRUE(id);
    EXPECT_EQ(AtomicFile::read(file), *id);
    EXPECT_EQ(HeldFlush::onTestThread, 0);  // the id was made once, by the worker

    // Later readings, and a later start's, find the same id.
    EXPECT_EQ(DeviceInfo::currentFacts().identifierForVendor, id);
    EXPECT_EQ(DeviceInfo::current().preferredLanguages, languages);
    EXPECT_EQ(DeviceInfo::system().identifierForVendor, id);
    // Dropping the facts stands in for a later start: prepare() now finds the file and has to hand
    // out the same identifier.
    DeviceInfo::reset();
    DeviceInfo::prepare();
    EXPECT_EQ(DeviceInfo::current().identifierForVendor, id);
    EXPECT_EQ(HeldFlush::onTestThread, 0);
    AtomicFile::setSyncFunction(previous);
}

TEST(SystemDeviceInfo, ReadsTheHostButKeepsPhoneFacts) {
    const DeviceInfo info = DeviceInfo::system();
    // Model, carrier and radio technology are fixed phone values. The hardware and system facts
    // vary with the host, so they are only checked for not being empty.
    EXPECT_EQ(info.model, "iPhone");
    EXPECT_FALSE(info.hardwareMachine.empty());
    EXPECT_FALSE(info.systemName.empty());
    EXPECT_FALSE(info.systemVersion.empty());
    EXPECT_EQ(info.advertisingIdentifier, std::nullopt);
    EXPECT_FALSE(info.advertisingTrackingEnabled);
    EXPECT_EQ(info.carrierName, "Veltro");
    EXPECT_EQ(info.radioAccessTechnology, "CTRadioAccessTechnologyLTE");
    for (const char* key : {"CFBundleShortVersionString", "CFBundleVersion", "CFBundleDisplayName",
                            "CFBundleIdentifier"}) {
        // at() throws for a missing key, which fails the test just as an empty value does.
        EXPECT_FALSE(info.infoDictionary.at(key).empty()) << key;
    }
}

TEST(SystemDeviceInfo, CurrentCanBeReplacedAndReset) {
    DeviceInfo custom;
    custom.model = "iPad";
    custom.localeIdentifier = "es_US";
    DeviceInfo::setCurrent(custom);
    DeviceInfo copy = DeviceInfo::current();
    EXPECT_EQ(copy.model, "iPad");
    copy.model = "changed";  // a copy: the installed value stays
    EXPECT_EQ(DeviceInfo::current().model, "iPad");
    EXPECT_EQ(DeviceInfo::current().localeIdentifier, "es_US");

    DeviceInfo::reset();
    EXPECT_EQ(DeviceInfo::current().model, "iPhone");
    // After the reset the facts are read anew, and the identifier comes from its file, as it does
    // for system().
    EXPECT_EQ(DeviceInfo::current().identifierForVendor, DeviceInfo::system().identifierForVendor);
}

TEST(SystemBotSensor, DefaultReadingIsOpaqueDeviceFactsAndReplaceable) {
    DeviceInfo custom;
    custom.systemName = "TestOS";
    custom.systemVersion = "9";
    custom.hardwareMachine = "arm64";
    custom.identifierForVendor = "0A1B2C3D-0000-4000-8000-00000000000F";
    DeviceInfo::setCurrent(custom);

    auto reading = BotSensor::currentSensorData();
    ASSERT_TRUE(reading);
    // The fields are joined by semicolons and Base64-encoded: a leading 1, the default model
    // iPhone, then the three values set above. The vendor identifier is set too but stays out of
    // the reading.
    EXPECT_EQ(base64Decode(*reading), "1;iPhone;TestOS;9;arm64");

    BotSensor::setSource([] { return std::nullopt; });
    EXPECT_EQ(BotSensor::currentSensorData(), std::nullopt);
    BotSensor::setSource(nullptr);
    // A null source restores the default, and the installed facts are unchanged, so the reading is
    // identical.
    EXPECT_EQ(BotSensor::currentSensorData(), reading);
    DeviceInfo::reset();
}

} // namespace device_info_tests
} // namespace platform
