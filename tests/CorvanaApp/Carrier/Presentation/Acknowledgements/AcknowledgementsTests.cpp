/*
 * Checks the acknowledgements screen at three depths: parsing the property list into entities,
 * laying those entities out as one attributed text, and the page that loads the list and shows
 * either the text or an error. The first two tests build their dictionaries in memory. Tests that
 * go through the interactor or the opened page set up the plist in the fixture's resource folder
 * first, since it is read from there on request. The interactor is given a runner that executes
 * work at once, so the result can be checked as soon as the call returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <stdlib.h>

#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgementEntity.hpp"
#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgmentInteractor.hpp"
#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementModelBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Environment/DictionaryFromPlistBundles.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/DeviceLanguage.hpp"

namespace acknowledgements_tests {

using platform::PropertyArray;
using platform::PropertyDictionary;
using platform::PropertyValue;
using veltro::AcknowledgementEntity;
using veltro::AcknowledgementModelBuilder;

// An argument left as nullopt leaves its key out of the dictionary, which is not the same as
// storing an empty string. entry(std::nullopt, "Solo") yields a dictionary with the single key
// "Title".
PropertyDictionary entry(std::optional<std::string> company, std::optional<std::string> title,
                         std::optional<std::string> url = std::nullopt,
                         std::optional<std::string> footer = std::nullopt) {
    PropertyDictionary d;
    if (company) d["CompanyName"] = PropertyValue(*company);
    if (title) d["Title"] = PropertyValue(*title);
    if (url) d["LibraryURL"] = PropertyValue(*url);
    if (footer) d["FooterText"] = PropertyValue(*footer);
    return d;
}

PropertyDictionary rootOf(PropertyArray entries) {
    return PropertyDictionary{{"PreferenceSpecifiers", PropertyValue(std::move(entries))}};
}

// Only an array of dictionaries under "PreferenceSpecifiers" makes a list;
// a value that is not text reads as "".
TEST(AcknowledgementEntityParse, ReadsOnlyAListOfDictionaries) {
    EXPECT_FALSE(AcknowledgementEntity::parse(PropertyDictionary{}));
    EXPECT_FALSE(AcknowledgementEntity::parse({{"PreferenceSpecifiers", PropertyValue(std::string("x"))}}));
    EXPECT_FALSE(AcknowledgementEntity::parse(
        rootOf({PropertyValue(entry("A", "Lib")), PropertyValue(std::string("not an entry"))})));
    // The number 5 is stored where licence text is expected. The entry still parses; only that
    // field comes out as "", and its link is read as usual.
    auto numbered = entry(std::nullopt, "Lib", "https://lib.example");
    numbered["FooterText"] = PropertyValue(std::int64_t{5});
    auto list = AcknowledgementEntity::parse(rootOf({PropertyValue(numbered)}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].licenceInfo, "");
    EXPECT_EQ((*list)[0].libraryURL, "https://lib.example");
    // An empty array is a list with nothing in it, so parse gives a value holding no entities.
    // That differs from the missing key above, which gives no value at all.
    auto empty = AcknowledgementEntity::parse(rootOf({}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// Headings show their text only; entries without a name are left out; the
// maker comes before the name unless absent; the link is a link.
TEST(AcknowledgementModelBuilderText, LaysOutHeadingsAndLibraries) {
    // The second entry drops out for want of a title although it has a footer. The last one shows
    // that "Header" is matched with its capital: "header" counts as an ordinary maker and is
    // printed as one.
    std::vector<AcknowledgementEntity> list{
        AcknowledgementEntity(entry("Header", "Heading", std::nullopt, "Open source used here")),
        AcknowledgementEntity(entry("Header", std::nullopt, std::nullopt, "Nameless heading")),
        AcknowledgementEntity(entry("Maker", "Lib", "https://lib.example", "MIT")),
        AcknowledgementEntity(entry(std::nullopt, "Solo", "https://solo.example", "BSD")),
        AcknowledgementEntity(entry("header", "Other", "https://other.example", "GPL")),
    };
    AcknowledgementModelBuilder builder(nullptr, list);
    const auto text = builder.text();
    EXPECT_EQ(text.string(),
              "Open source used here\n\n"
              "\u2022 Maker - Lib\n  https://lib.example\n\nMIT\n\n\n"
              "\u2022 Solo\n  https://solo.example\n\nBSD\n\n\n"
              "\u2022 header - Other\n  https://other.example\n\nGPL\n\n\n");
    const auto url = text.find("https://lib.example");
    ASSERT_TRUE(url);
    EXPECT_EQ(text.linkAt(url->location), std::optional<std::string>("https://lib.example"));
    EXPECT_FALSE(text.linkAt(0)) << "a heading carries nothing";

    // A name inside its maker's name: the first occurrence gets the name's font.
    auto inMaker = builder.formatText("\u2022 Libworks - Lib\n  u\n\nMIT\n\n\n",
                                      AcknowledgementEntity(entry("Libworks", "Lib", "u", "MIT")));
    // "Lib" stands both at the start of "Libworks" and after " - ". The search stops at the first,
    // just behind the bullet and its space, and eleven characters ahead of the library's own name.
    const auto first = inMaker.find("Lib");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->location, std::string("\u2022 ").size());
    EXPECT_EQ(inMaker.attributesAt(first->location).font,
              std::optional<platform::Font>(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1)));
}

class AcknowledgementsScreenTest : public veltro::testing::ScreenTest {
protected:
    // The test's resource folder holds this list (none: no file).
    void useList(const std::optional<std::string>& plist) {
        // The old file goes first in every case, so nullopt really means no file even when an
        // earlier case wrote one; removing a file that is not there is no error.
        std::filesystem::remove(resources / "Acknowledgements.plist");
        // The stream is a temporary, closed at the end of the statement, so the text is written
        // out before the caller goes on to read it.
        if (plist) std::ofstream(resources / "Acknowledgements.plist") << *plist;
    }
    // The list the application ships with.
    static std::filesystem::path shippedList() {
        // Copied into a string because the pointer from getenv may no longer be valid once the
        // variable is removed. The variable has to be set when this is called.
        const std::string testResources = std::getenv("VELTRO_RESOURCES");
        ::unsetenv("VELTRO_RESOURCES");
        // Resolved between unsetenv and setenv, while the override is gone, so the folder is the
        // application's own. Restoring the variable before returning keeps later lookups in the
        // test folder.
        auto file = platform::AppContainer::resourcesDirectory() / "Acknowledgements.plist";
        ::setenv("VELTRO_RESOURCES", testResources.c_str(), 1);
        return file;
    }
    std::shared_ptr<veltro::AcknowledgementViewController> open() {
        auto page = std::dynamic_pointer_cast<veltro::AcknowledgementViewController>(
            veltro::Utils::getStoryboardInitialViewController("Acknowledgement"));
        EXPECT_TRUE(page);
        push(page);
        loop->runUntilIdle();
        return page;
    }
};

// The shipped list reads, and the page shows it.
TEST_F(AcknowledgementsScreenTest, TheShippedListShowsOnThePage) {
    std::filesystem::copy_file(shippedList(), resources / "Acknowledgements.plist");
    std::optional<std::vector<AcknowledgementEntity>> shipped;
    veltro::AcknowledgmentInteractorImpl().getAcknowledgements(
        [&](std::vector<AcknowledgementEntity> list) { shipped = std::move(list); },
        [](std::shared_ptr<veltro::ErrorEntity>) { ADD_FAILURE(); }, [](std::function<void()> work) { work(); });
    ASSERT_TRUE(shipped);
    EXPECT_GT(shipped->size(), 1u);
    for (const auto& library : *shipped) {
        if (library.companyName == "Header") continue;
        EXPECT_FALSE(library.libraryURL.empty()) << library.libraryName;
        EXPECT_FALSE(library.licenceInfo.empty()) << library.libraryName;
    }
    auto page = open();
    ASSERT_TRUE(page->textview());
    EXPECT_NE(page->textview()->attributedText()->string().find("SQLite"), std::string::npos);
}

// The libraries' list of the device's language: a Spanish device reads the
// Spanish list, and the English one when the Spanish list is missing or does
// not read; any other device reads the English one.
TEST_F(AcknowledgementsScreenTest, TheListIsReadInTheDevicesLanguage) {
    // Builds a list with a single heading. Its FooterText is what licenceInfo returns, so that one
    // field tells which of the two files was read.
    const auto listSaying = [](const std::string& heading) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>PreferenceSpecifiers</key><array><dict>"
               "<key>CompanyName</key><string>Header</string><key>FooterText</key><string>" +
               heading + "</string></dict></array></dict></plist>";
    };
    struct Case {
        const char* language;
        std::optional<std::string> spanishList;
        const char* heading;
    };
    // In order: Spanish file present, absent, cut off in the middle of a tag, and present on an
    // English device. Only the first may give the Spanish heading.
    const Case cases[] = {
        {"es-US", listSaying("Software de código abierto"), "Software de código abierto"},
        {"es-US", std::nullopt, "Open source software"},
        {"es-US", std::string("<plist"), "Open source software"},
        {"en-US", listSaying("Software de código abierto"), "Open source software"},
    };
    useList(listSaying("Open source software"));
    for (const auto& c : cases) {
        // The English file stays for the whole loop, while the Spanish one is removed and
        // rewritten per case so that none carries over. The language is set before the interactor
        // is asked.
        std::filesystem::remove(resources / "Acknowledgements_es.plist");
        if (c.spanishList) std::ofstream(resources / "Acknowledgements_es.plist") << *c.spanishList;
        testsupport::speakLanguage(c.language);
        std::optional<std::vector<AcknowledgementEntity>> list;
        veltro::AcknowledgmentInteractorImpl().getAcknowledgements(
            [&](std::vector<AcknowledgementEntity> read) { list = std::move(read); },
            [](std::shared_ptr<veltro::ErrorEntity>) { ADD_FAILURE(); }, [](std::function<void()> work) { work(); });
        ASSERT_TRUE(list && list->size() == 1u) << c.language;
        EXPECT_EQ((*list)[0].licenceInfo, c.heading) << c.language;
    }
    // Drops the language set by the last case, so later tests do not run under it.
    platform::DeviceInfo::reset();
}

// The shipped Spanish list names the same libraries, with the same links, as the English one.
TEST_F(AcknowledgementsScreenTest, TheShippedListsNameTheSameLibraries) {
    // Reads one file straight through the parser, without the interactor, and gives name and link
    // pairs in file order. A file that fails to read gives an empty result. Licence texts are only
    // checked for being there, as they may differ between languages.
    const auto read = [](const std::filesystem::path& file) {
        const auto root = veltro::dictionaryFromPlist(file.filename().string(), {file.parent_path()});
        std::vector<std::pair<std::string, std::string>> named;
        const auto list = root ? AcknowledgementEntity::parse(*root) : std::nullopt;
        if (!list) return named;
        for (const auto& library : *list) {
            EXPECT_FALSE(library.licenceInfo.empty()) << file << ": " << library.libraryName;
            if (library.companyName != "Header") named.emplace_back(library.libraryName, library.libraryURL);
        }
        return named;
    };
    const auto english = read(shippedList());
    // Needed before the comparison: two lists that both failed to read would be equal as well.
    EXPECT_FALSE(english.empty());
    EXPECT_EQ(read(shippedList().parent_path() / "Acknowledgements_es.plist"), english);
}

// A missing file and a file without entries each show their error, and the
// page closes once it is dismissed.
TEST_F(AcknowledgementsScreenTest, AMissingOrUnreadableListShowsTheErrorAndCloses) {
    struct Case {
        std::optional<std::string> plist;
        veltro::ErrorConstants constant;
    };
    // The second plist is well formed but lacks "PreferenceSpecifiers"; it reads as a dictionary
    // and fails in parse, hence the parser error and not the internal one.
    const Case cases[] = {
        {std::nullopt, veltro::ErrorConstants::error_INTERNAL},
        {R"(<?xml version="1.0"?><plist version="1.0"><dict><key>Other</key><string>x</string></dict></plist>)",
         veltro::ErrorConstants::error_PARSER},
    };
    for (const auto& c : cases) {
        useList(c.plist);
        std::shared_ptr<veltro::ErrorEntity> failure;
        veltro::AcknowledgmentInteractorImpl().getAcknowledgements(
            [](std::vector<AcknowledgementEntity>) { ADD_FAILURE(); },
            [&](std::shared_ptr<veltro::ErrorEntity> error) { failure = std::move(error); },
            [](std::function<void()> work) { work(); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->errorConstant, c.constant);
        if (!c.plist) {
            EXPECT_EQ(failure->message, std::optional<std::string>("No Akcnowledgements File"));
        }

        // Taken before open() pushes the page, so an equal depth after the tap means that just
        // this page has gone.
        const auto depth = selectedStack()->viewControllers().size();
        open();
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->viewControllers().size(), depth);
    }
}

// A page whose text view is not there yet (its view not loaded) drops the
// text; the program goes on.
TEST_F(AcknowledgementsScreenTest, APageWithoutItsTextViewDropsTheText) {
    // The page is made but never pushed, which leaves its view unloaded and its text view null.
    // Calling open() here would defeat the test.
    auto page = std::dynamic_pointer_cast<veltro::AcknowledgementViewController>(
        veltro::Utils::getStoryboardInitialViewController("Acknowledgement"));
    ASSERT_TRUE(page && page->presenter());
    ASSERT_EQ(page->presenter()->viewController(), page);
    ASSERT_FALSE(page->textview());
    AcknowledgementModelBuilder(page->presenter(),
                                std::vector<AcknowledgementEntity>{
                                    AcknowledgementEntity(entry("Maker", "Lib", "https://lib.example", "MIT"))})
        .build();
    // Still null: delivering the text has not loaded the view behind the scenes.
    EXPECT_FALSE(page->textview());
}

} // namespace acknowledgements_tests
