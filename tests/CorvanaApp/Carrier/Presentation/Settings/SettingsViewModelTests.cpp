/*
 * Builds small settings tables in memory, hands them to SettingsViewModel and reads back the
 * sections the model holds as soon as it is constructed. The helpers row and section make the
 * entities, and shape turns a finished section into words so that one expectation can compare a
 * whole layout. One test covers hidden sections, hidden rows and kinds without a cell; the other
 * covers what a switch row passes on to its item. The tests share no state, and both give the
 * model a null second argument.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Domain/Settings/SettingEntity.hpp"
#include "CorvanaApp/Carrier/Domain/Settings/SettingType.hpp"
#include "CorvanaApp/Carrier/Domain/Settings/SettingsEntity.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/Switch01Item.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewModel.hpp"
#include "Platform/System/PropertyValue.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "tests/CorvanaApp/support/SpacerRows.hpp"

namespace veltro {
namespace settings_view_model_tests {

// Leaving the identifier out gives the row "id", so a test that wants a row without one has to
// pass std::nullopt itself. The value works the other way round: it is absent unless given.
std::shared_ptr<SettingEntity> row(SettingType type, std::string name, bool visible = true,
                                   std::optional<std::string> identifier = std::string("id"),
                                   std::optional<platform::PropertyValue> value = std::nullopt) {
    auto entity = std::make_shared<SettingEntity>();
    entity->type = type;
    entity->name = std::move(name);
    entity->isVisible = visible;
    entity->identifier = std::move(identifier);
    entity->value = std::move(value);
    return entity;
}

std::shared_ptr<SettingsEntity> section(std::string name, std::vector<std::shared_ptr<SettingEntity>> rows,
                                        bool visible = true) {
    auto entity = std::make_shared<SettingsEntity>();
    entity->name = std::move(name);
    entity->isVisible = visible;
    entity->contents = std::move(rows);
    return entity;
}

// Each item of a section as a word: the row's name, or what stands between rows.
std::vector<std::string> shape(const veltroui::ListRowSection& shown) {
    // A plain row falls through both casts and is named by its title. A row titled "divider" or
    // "spacer" would therefore read like the real thing, so the tables here use other names.
    std::vector<std::string> words;
    for (const auto& item : shown.listRowItems) {
        if (std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(item)) {
            words.push_back("divider");
        } else if (std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(item)) {
            words.push_back("spacer");
        } else {
            words.push_back(item->displayTitle());
        }
    }
    return words;
}

// The page lays each visible row out as its kind's items and one divider,
// in the table's order; what is hidden takes no place, not even a divider,
// and a row of a kind the page has no cell for leaves only its divider.
TEST(SettingsViewModel, EachVisibleRowIsItsKindsItemsAndADivider) {
    // The row inside the hidden section is itself visible, so only the section's own flag can keep
    // it off the page.
    const SettingsTable table{
        section("Mixed Rows Of A Page", {row(SettingType::Nav, "Nav"), row(SettingType::Info, "Info"),
                                         row(SettingType::Switch, "Switch", true, "S", platform::PropertyValue(true))}),
        section("Hidden", {row(SettingType::Nav, "Never shown")}, false),
        section("Some hidden", {row(SettingType::Nav, "Shown"), row(SettingType::Nav, "Hidden", false),
                                row(SettingType::Detail, "Detail"), row(SettingType::Unknown, "Unknown")}),
    };
    const SettingsViewModel model(table, nullptr);
    // This has to be an ASSERT, because the lines below index both sections. The table's third
    // section ends up at index 1, since the hidden one leaves no gap.
    ASSERT_EQ(model.listRowSections.size(), 2u) << "a hidden section gives no section";
    EXPECT_EQ(model.listRowSections[0].sectionName, "Mixed Rows Of A Page") << "a name that is no key stays as it is";
    // Eight items come from three rows: Nav and Switch give a title and a divider each, while Info
    // gives four, with a spacer on either side of its title and the divider after the second
    // spacer.
    EXPECT_EQ(shape(model.listRowSections[0]),
              (std::vector<std::string>{"Nav", "divider", "spacer", "Info", "spacer", "divider", "Switch", "divider"}));
    // Four rows become four items: "Shown" gives its title and a divider, "Hidden" gives nothing,
    // and Detail and Unknown give one divider each.
    EXPECT_EQ(shape(model.listRowSections[1]), (std::vector<std::string>{"Shown", "divider", "divider", "divider"}));
    EXPECT_EQ(testing::spacerRows(model.listRowSections), (std::vector<testing::SpacerRow>{{5, true}, {5, true}}))
        << "the gaps around an info row keep their separator line";
}

// A switch row gives its switch the stored position only when the value is
// a Boolean, and the id "1" when the row names no switch.
TEST(SettingsViewModel, ASwitchTakesOnlyABooleanAndIsNamedOneWithoutIdentifier) {
    struct Case {
        const char* name;
        std::optional<std::string> identifier;
        std::optional<platform::PropertyValue> value;
        std::string id;
        // An empty optional means that the item was given no position at all, which is a different
        // result from false.
        std::optional<bool> on;
    };
    // The text "true" is not converted: it must end like a missing value, with no position.
    const std::vector<Case> cases{
        {"on", std::string("TouchID"), platform::PropertyValue(true), "TouchID", true},
        {"off", std::string("TouchID"), platform::PropertyValue(false), "TouchID", false},
        {"a text for its value", std::string("TouchID"), platform::PropertyValue(std::string("true")), "TouchID",
         std::nullopt},
        {"no value", std::string("TouchID"), std::nullopt, "TouchID", std::nullopt},
        {"no identifier", std::nullopt, platform::PropertyValue(true), "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsViewModel model({section("S", {row(SettingType::Switch, "Switch", true, c.identifier, c.value)})},
                                      nullptr);
        ASSERT_EQ(model.listRowSections.size(), 1u);
        ASSERT_FALSE(model.listRowSections[0].listRowItems.empty());
        // A switch row puts its item before its divider, so the front item is the switch. The
        // check above matters because front() on an empty vector is undefined.
        auto item = std::dynamic_pointer_cast<Switch01Item>(model.listRowSections[0].listRowItems.front());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->id, c.id);
        EXPECT_EQ(item->switchOn, c.on);
    }
}

} // namespace settings_view_model_tests
} // namespace veltro
