/*
 * Follows a calendar event from the editor into a store and from there into iCalendar text on
 * disk. FakeEventStore stands in where access and saved events are inspected, while
 * SystemEventStore is used for the text format, the default calendar's name and the written file.
 * Access answers and screen changes are delivered by the test run loop, so a test acts, drains the
 * loop and then looks. Environment variables and DeviceInfo are process-wide and have to be
 * restored after use.
 */
#include "Platform/Calendar/EventEditViewController.hpp"
#include "Platform/Calendar/FakeEventStore.hpp"
#include "Platform/Calendar/SystemEventStore.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include "../System/ScopedEnvironment.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// The comma in the title and the semicolon and line break in the notes are characters that
// iCalendar text must escape. The event lasts 900 seconds, from 19:30 to 19:45 UTC.
CalendarEvent appointment() {
    CalendarEvent event;
    event.title = "Pick up your phone, today";
    event.notes = "Bring an ID;\nand your card";
    event.location = "3100 N Clark St Chicago IL";
    event.startDate = TimePoint(std::chrono::seconds(1570303800));  // 2019-10-05 19:30 UTC
    event.endDate = event.startDate + std::chrono::seconds(900);
    event.calendar = "Test calendar";
    return event;
}

class Ending : public EventEditViewDelegate {
public:
    void eventEditViewControllerDidComplete(EventEditViewController&, EventEditAction action) override {
        actions.push_back(action);
    }
    // A list and not a flag, so that a delegate told twice is noticed.
    std::vector<EventEditAction> actions;
};

class EventStoreTest : public ::testing::Test {
protected:
    void SetUp() override { loop = TestRunLoop::install(); }
    // The main loop is a process-wide setting, so it is cleared before the next test installs its
    // own.
    void TearDown() override { RunLoop::setMain(nullptr); }
    std::shared_ptr<TestRunLoop> loop;
};

// A request is answered later, never within the call, and settles a state
// not asked yet; a settled state is not asked again.
TEST_F(EventStoreTest, AccessIsAnsweredLaterAndSettledOnce) {
    // In the last two rows the prepared answer contradicts the starting state, which shows that a
    // settled state wins: denied stays denied although the user would now agree.
    const struct {
        CalendarAccess start;
        bool answerWhenAsked;
        bool granted;
        CalendarAccess after;
    } cases[] = {
        {CalendarAccess::notAsked, true, true, CalendarAccess::granted},
        {CalendarAccess::notAsked, false, false, CalendarAccess::denied},
        {CalendarAccess::denied, true, false, CalendarAccess::denied},
        {CalendarAccess::granted, false, true, CalendarAccess::granted},
    };
    for (const auto& c : cases) {
        FakeEventStore store(c.start);
        store.setAnswerWhenAsked(c.answerWhenAsked);
        // Empty means not answered yet, which a plain bool could not tell from a refusal.
        std::optional<bool> answer;
        store.requestAccess([&answer](bool granted) { answer = granted; });
        EXPECT_FALSE(answer);
        // The callback refers to the local answer, so it has to run before this pass of the loop
        // ends.
        loop->runUntilIdle();
        EXPECT_EQ(answer, c.granted);
        EXPECT_EQ(store.accessStatus(), c.after);
    }
}

// The editor shows the event; Save keeps what the user edited and tells the
// delegate, Cancel keeps nothing; without access Save keeps nothing and the editor stays.
TEST_F(EventStoreTest, EditorSavesTheEditedEventOnlyWithAccess) {
    const struct {
        CalendarAccess access;
        bool save;
        std::size_t kept;
        std::vector<EventEditAction> told;
    } cases[] = {
        {CalendarAccess::granted, true, 1, {EventEditAction::saved}},
        {CalendarAccess::granted, false, 0, {EventEditAction::canceled}},
        {CalendarAccess::denied, true, 0, {}},
    };
    for (const auto& c : cases) {
        auto store = std::make_shared<FakeEventStore>(c.access);
        auto ending = std::make_shared<Ending>();
        auto editor = EventEditViewController::make(appointment(), store);
        editor->setEditViewDelegate(ending);
        auto window = std::make_shared<Window>();
        auto host = std::make_shared<ViewController>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        host->present(editor, false);
        // Lets the presentation finish before the editor's fields are read and driven.
        loop->runUntilIdle();
        EXPECT_EQ(editor->titleField()->text(), appointment().title);
        // The edit goes through the text field and not the event, so the saved title proves that
        // the editor reads its field back. The end date checked below shows that untouched values
        // survive.
        ASSERT_TRUE(UIDriver::replaceText(editor->titleField(), "Phone pickup").ok());
        ASSERT_TRUE(UIDriver::tapButton(c.save ? editor->saveButton() : editor->cancelButton()).ok());
        loop->runUntilIdle();
        // With access denied the list is empty: the delegate hears neither saved nor canceled,
        // because the editor is still open.
        EXPECT_EQ(ending->actions, c.told);
        ASSERT_EQ(store->savedEvents().size(), c.kept);
        if (c.kept) {
            EXPECT_EQ(store->savedEvents().front().title, "Phone pickup");
            EXPECT_EQ(store->savedEvents().front().endDate, appointment().endDate);
        }
    }
}

// The editor speaks the device's language, its moments too, day first in
// Spanish: a Spanish desktop met "New Event", "Save" and "Starts" in English.
TEST_F(EventStoreTest, TheEditorSpeaksTheDevicesLanguage) {
    test::ScopedEnvironment environment;
    // Uses the shipped resources, so the expected words are checked against the real translations.
    environment.set("VELTRO_RESOURCES", std::string(VELTRO_SHIPPED_RESOURCES));
    const struct {
        const char* language;
        const char* locale;
        // Each of these words must appear on screen, while unwanted is text of the other language
        // that must not, which catches a screen translated only in part.
        std::vector<std::string> words;
        std::string unwanted;
        std::string desktopCalendar;
    } cases[] = {
        {"en-US", "en_US", {"New Event", "Save", "Cancel", "Title", "Starts", "Ends", "Notes", "Calendar", "Oct 5, 2019"}, "de oct", "My calendar"},
        {"es-US", "es_US",
         {"Nuevo evento", "Guardar", "Cancelar", "Título", "Empieza", "Termina", "Notas", "Calendario", "5 de oct de 2019"},
         "New Event", "Mi calendario"},
    };
    // The hour checked below is 19:30 UTC written without a shift, so these rows rely on the zone
    // in use being UTC.
    for (const auto& c : cases) {
        auto device = DeviceInfo::current();
        device.preferredLanguages = {c.language};
        device.localeIdentifier = c.locale;
        // Set before the editor and the stores are made, so that they are built under the language
        // being tested.
        DeviceInfo::setCurrent(device);
        auto editor = EventEditViewController::make(appointment(), std::make_shared<FakeEventStore>(CalendarAccess::granted));
        auto window = std::make_shared<Window>();
        window->setRootViewController(editor);
        window->makeKeyAndVisible();
        loop->runUntilIdle();
        const std::string shown = OutlineRenderer::render(*window);
        for (const auto& word : c.words) EXPECT_NE(shown.find(word), std::string::npos) << c.language << ": " << word << "\n" << shown;
        EXPECT_EQ(shown.find(c.unwanted), std::string::npos) << c.language << "\n" << shown;
        // Its hour as every screen of the application writes one: "7:30 PM", never "7:30 p. m.".
        EXPECT_NE(shown.find("7:30 PM"), std::string::npos) << c.language << "\n" << shown;
        EXPECT_EQ(shown.find("p. m."), std::string::npos) << c.language << "\n" << shown;
        EXPECT_EQ(SystemEventStore().defaultCalendarForNewEvents(), c.desktopCalendar) << "the desktop's calendar in the device's language";
    }
    // Without this, later tests would run on a Spanish device.
    DeviceInfo::reset();
}

TEST_F(EventStoreTest, ICalendarTextIsEscapedInUTCAndFolded) {
    auto event = appointment();
    // "DESCRIPTION:" takes 12 characters, so 63 of the notes fit in a line of 75. The other 37 go
    // on a continuation line, whose leading space marks the fold and is not part of the text.
    event.notes = std::string(100, 'x');
    const auto text = SystemEventStore::iCalendar(event, "UID-1");
    EXPECT_NE(text.find("DTSTART:20191005T193000Z\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("DTEND:20191005T194500Z\r\n"), std::string::npos);
    EXPECT_NE(text.find("SUMMARY:Pick up your phone\\, today\r\n"), std::string::npos);
    EXPECT_NE(text.find("DESCRIPTION:" + std::string(63, 'x') + "\r\n " + std::string(37, 'x') + "\r\n"),
              std::string::npos)
        << text;
    const auto semicolon = SystemEventStore::iCalendar(appointment(), "UID-1");
    // The line break in the notes becomes a backslash followed by the letter n, so the description
    // remains one logical line.
    EXPECT_NE(semicolon.find("DESCRIPTION:Bring an ID\\;\\nand your card\r\n"), std::string::npos) << semicolon;
}

// The desktop's calendar takes its access from the platform setting and
// writes a saved event into the documents folder.
TEST_F(EventStoreTest, DesktopCalendarWritesTheSavedEventToTheDocumentsFolder) {
    test::ScopedEnvironment env;
    env.set("VELTRO_CALENDAR_ACCESS", "denied");
    EXPECT_FALSE(SystemEventStore().save(appointment()));
    env.set("VELTRO_CALENDAR_ACCESS", "granted");
    // Made after the setting has changed, so this store starts out with access granted.
    SystemEventStore store;
    ASSERT_TRUE(store.save(appointment()));
    ASSERT_TRUE(store.lastSavedFile());
    EXPECT_EQ(store.lastSavedFile()->parent_path(), AppContainer::documentsDirectory());
    // Reads the file back from disk. The location has nothing to escape and its line is short
    // enough not to fold, so it appears word for word.
    const auto written = AtomicFile::read(*store.lastSavedFile());
    ASSERT_TRUE(written);
    EXPECT_NE(written->find("LOCATION:3100 N Clark St Chicago IL"), std::string::npos);
}

} // namespace
} // namespace platform
