/*
 * Turns the loaded devices, their catalogue content and the page texts into row models, and draws
 * these with the sort and filter bar on the phone wall's screen. After a load the presenter has
 * createViewModel fill phoneSpecsViewModel and then calls build, which shows whatever that list
 * holds, or a single notice row when it is empty. Picking a sort option reorders the same models
 * in place and refills the table, with no new load. Picking a filter goes back to the presenter,
 * which loads everything again. The presenter is held weakly and locked on each use, so calls that
 * come after it has closed do nothing visible.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneWallFilterView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>

namespace veltro {

namespace {

using Models = std::vector<std::shared_ptr<PhoneSpecsModel>>;
using ContentDevice = rizirara::DevicesContentEntity::Device;
using ContentItem = ContentDevice::Product::Item;

constexpr const char* kNoDevicesRow = "NO_DEVICES";
constexpr const char* kCheckMark = " \u2713";
constexpr double kWallSpacerHeight = 5.0;

// "device a comes before device b" of each sort key the wall knows.
using Before = std::function<bool(const PhoneSpecsModel&, const PhoneSpecsModel&)>;

bool higherRating(const PhoneSpecsModel& a, const PhoneSpecsModel& b) {
    // A rating that is no number ranks below every rating: one device whose
    // content has no rating yet is listed without its stars, where failing
    // the model would leave the whole wall on an error.
    if (!std::isfinite(a.rating)) return false;
    // Both tests are needed to give the sort a consistent order. By plain comparison a missing
    // rating would tie with every number, so 4.5 and 3.9 would both equal it while differing from
    // each other, which a sort must not be given. With the tests, the ratings 3.9, none, 4.5 come
    // out as 4.5, 3.9, none.
    if (!std::isfinite(b.rating)) return true;
    return a.rating > b.rating;
}

// The keys must match those of the shop content's sort options exactly. "featured" restores the
// order in which the devices were listed, through the position stored in each model, so it works
// after any other sort.
const std::vector<std::pair<std::string, Before>>& sortRules() {
    static const std::vector<std::pair<std::string, Before>> rules{
        {"featured", [](const auto& a, const auto& b) { return a.featuredIndex < b.featuredIndex; }},
        {"highestrating", higherRating},
        {"lowestmonthlypayment", [](const auto& a, const auto& b) { return a.dueMonthlyPrice < b.dueMonthlyPrice; }},
        {"lowestupfrontcost", [](const auto& a, const auto& b) { return a.dueTodayPrice < b.dueTodayPrice; }},
    };
    return rules;
}

// The whole text as a finite number; anything else (also "", "inf") is no number.
double parsedRating(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that does not belong to the number, which is why the
    // end is compared below: "4.5" uses up the text and gives 4.5, while "4.5 stars" stops after
    // three characters and is refused. The device's locale plays no part, so the decimal sign is
    // the point everywhere.
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value;
}

// The content's device and item of each item id, the first of each as the
// lookups find them, made once per build.
struct ContentIndex {
    // The map holds addresses of the content's devices and items, not copies. The content must
    // therefore outlive the index and stay unchanged meanwhile; createViewModel uses it within a
    // single call.
    explicit ContentIndex(const rizirara::DevicesContentEntity& content) {
        for (const auto& device : content.devices()) {
            for (const auto& product : device.product) {
                for (const auto& item : product.items) byItem.try_emplace(item.ensembleID, &device, &item);
            }
        }
    }
    std::unordered_map<std::string, std::pair<const ContentDevice*, const ContentItem*>> byItem;
};

// An ordinary row rather than a PhoneSpecsModel, so the presenter does not answer a tap on it.
// Without the cart texts it is shown untitled.
std::shared_ptr<veltroui::ListRowItem> noDevicesRow(const std::shared_ptr<rizirara::CartContentEntity>& cart) {
    veltroui::ListRowItem::Params row;
    row.id = kNoDevicesRow;
    row.title = cart ? cart->components.componentProperties.devicesNotAvailable : std::string();
    row.action = rizirara::Action::NONE;
    row.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    row.style = veltroui::listRowStyleAtPosition(1);
    return veltroui::ListRowItem::make(std::move(row));
}

std::string optionTitle(const std::string& title, bool current) { return current ? title + kCheckMark : title; }

} // namespace

PhoneWallViewBuilder::PhoneWallViewBuilder(std::weak_ptr<PhoneWallPresenter> presenter)
    : presenter_(std::move(presenter)) {}

std::shared_ptr<PhoneWallFilterView> PhoneWallViewBuilder::filterSortView() {
    // The outer optional tells "not tried yet" from "tried": a bar that could not be made is
    // remembered as null and not loaded again, so callers still have to test the result.
    if (filterSortView_) return *filterSortView_;
    auto bar = std::dynamic_pointer_cast<PhoneWallFilterView>(Utils::getViewFromNib(PhoneWallFilterView::kNibName));
    if (bar) {
        // The builder keeps the bar, and the bar's buttons keep these actions. A strong pointer to
        // the builder in them would close a circle that is never freed.
        std::weak_ptr<PhoneWallViewBuilder> weak = weak_from_this();
        bar->sortButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto builder = weak.lock()) builder->sortClicked();
        });
        bar->filterButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto builder = weak.lock()) builder->filterClicked();
        });
    }
    filterSortView_ = bar;
    return bar;
}

bool PhoneWallViewBuilder::createViewModel(const rizirara::DeviceListEntity& deviceList,
                                           const rizirara::DevicesContentEntity& deviceDetailsList) {
    phoneSpecsViewModel.clear();
    auto presenter = presenter_.lock();
    // A list without devices is a success with no models; a closed presenter is a failure.
    if (!presenter || !deviceList.devices) return presenter != nullptr;
    const ContentIndex index(deviceDetailsList);
    // Counts the devices in list order from 0; the third device gets featuredIndex 2 and returns
    // to third place under "featured".
    int position = 0;
    for (const auto& device : *deviceList.devices) {
        const auto& pricings = device.product.item.contractPricings;
        // One device without a price or without content fails the whole list, here and at the
        // lookup below. The presenter then takes the failure path and does not build, so no device
        // is dropped from the wall in silence.
        if (pricings.empty()) return false;
        const auto& pricing = pricings.front();
        const std::string& key = device.product.defaultItemID;
        auto found = index.byItem.find(key);
        if (found == index.byItem.end()) return false;
        const auto& [content, item] = found->second;
        if (!presenter->aemContentEntity) return false;
        const auto& texts = presenter->aemContentEntity->components().componentProperties;
        // Gaps that do not fail the list: a missing picture path becomes empty text, and an
        // unreadable rating becomes "no number", which the rating sort puts last. The promotion is
        // hidden when both offer lists of the first pricing are empty; one entry in either shows
        // it.
        phoneSpecsViewModel.push_back(PhoneSpecsModel::make({
            .itemID = key,
            .featuredIndex = position++,
            .phoneImageName = item->skuImagePath.value_or(""),
            .phoneTitle = content->groupName,
            .rating = parsedRating(content->averageRating),
            .dueMonthlyText = texts.dueMonthlyLabelText,
            .dueMonthlyPrice = pricing.finalMonthlyPayment,
            .dueMonthlyStrickthroughPrice = pricing.baseMonthlyPayment,
            .dueTodayText = texts.dueLabeltext,
            .dueTodayPrice = pricing.todaysTotal,
            .dueTodayStrickthroughPrice = pricing.baseTodaysTotal,
            .hidePromotion = pricing.MAC.empty() && pricing.nonMAC.empty(),
            .promotionText = texts.promotionStaticLabel,
            .placeholderImage = presenter->getPlaceHolderImage(),
        }));
    }
    return true;
}

void PhoneWallViewBuilder::build() {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto screen = presenter->viewController();
    auto bar = filterSortView();
    if (bar) {
        if (auto container = screen ? screen->topBarContainer() : nullptr) {
            // Runs again after every reload, while the bar is made once; the test keeps it from
            // being added a second time to the container it already sits in.
            if (bar->superview() != container) container->addSubview(bar);
            ViewLayout::pinViewFlushToSuperView(*bar, 0);
        }
        // A filter the options do not hold leaves the button neutral, the wall open.
        const auto current = presenter->getFilter();
        setFilterTitle(current ? current->title : getLocalizedString("DeviceWall.Filter"));
        bar->sortButton()->setTitle(presenter->sorting.title, platform::ControlState::normal);
    } else {
        // Without a bar the error is raised, but the build goes on and the rows below are still
        // handed to the table.
        presenter->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), screen, true);
    }
    auto manager = screen ? screen->tableViewManager() : nullptr;
    if (auto table = manager ? manager->tableView() : nullptr) {
        table->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    }
    populateTableView(phoneSpecsViewModel);
}

void PhoneWallViewBuilder::populateTableView(const Models& devices) {
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    auto manager = screen ? screen->tableViewManager() : nullptr;
    // A manager can be had only through a live presenter and its screen, so past this line neither
    // needs another test.
    if (!manager) return;
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
    if (devices.empty()) {
        rows.push_back(noDevicesRow(presenter->cartContentEntity));
    } else {
        // One place more than the devices, for the spacer that goes above them.
        rows.reserve(devices.size() + 1);
        rows.push_back(veltroui::ListRowSpacerItem::create(kWallSpacerHeight, platform::Color::clear(), true,
                                                           rizirara::Action::NONE));
        rows.insert(rows.end(), devices.begin(), devices.end());
    }
    manager->displayActionListRow({veltroui::ListRowSection("", std::move(rows), true)}, screen);
    if (auto table = manager->tableView()) table->reloadData();
}

void PhoneWallViewBuilder::sortResults(const Sorting& sortOption) {
    auto presenter = presenter_.lock();
    const auto& rules = sortRules();
    auto rule = std::find_if(rules.begin(), rules.end(), [&](const auto& each) { return each.first == sortOption.key; });
    // An unknown key leaves the rows in their present order, and the option still becomes the
    // current one below.
    if (rule == rules.end()) {
        showDebugMessage("No sorting options");
    } else {
        // Stable, so devices that tie keep the order they had. With monthly prices A 30, B 20, C
        // 30 the result is B, A, C, and repeating the sort changes nothing.
        std::stable_sort(phoneSpecsViewModel.begin(), phoneSpecsViewModel.end(),
                         [&before = rule->second](const auto& a, const auto& b) { return before(*a, *b); });
    }
    // Kept in the presenter because the next sort sheet reads it from there to place the check
    // mark.
    if (presenter) presenter->sorting = sortOption;
    populateTableView(phoneSpecsViewModel);
}

void PhoneWallViewBuilder::sortClicked() {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto sheet = platform::AlertController::make(std::nullopt, std::nullopt, platform::AlertController::Style::actionSheet);
    std::weak_ptr<PhoneWallViewBuilder> weak = weak_from_this();
    // The action captures a copy of the option. A reload replaces sortingOptions, and a reference
    // into the old list would dangle if that happened while the sheet was open.
    for (const auto& option : presenter->sortingOptions) {
        sheet->addAction(platform::AlertAction::make(
            optionTitle(option.title, option.key == presenter->sorting.key), platform::AlertAction::Style::standard,
            [weak, option](platform::AlertAction&) {
                auto builder = weak.lock();
                if (!builder) return;
                builder->sortResults(option);
                if (auto bar = builder->filterSortView()) bar->sortButton()->setTitle(option.title, platform::ControlState::normal);
            }));
    }
    // Cancel in the device's language, as the options are.
    sheet->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    presenter->clickedSortDeviceAnalytics(presenter->sorting.title);
    if (auto screen = presenter->viewController()) screen->present(sheet, true);
}

void PhoneWallViewBuilder::filterClicked() {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto sheet = platform::AlertController::make(std::nullopt, std::nullopt, platform::AlertController::Style::actionSheet);
    // Empty when the filter in force is not among the options; no entry then gets a check mark,
    // and the analytics call below receives no title.
    const auto current = presenter->getFilter();
    std::weak_ptr<PhoneWallPresenter> weakPresenter = presenter_;
    for (const auto& option : presenter->filterOptions) {
        sheet->addAction(platform::AlertAction::make(
            optionTitle(option.title, current && option.key == current->key), platform::AlertAction::Style::standard,
            [weakPresenter, key = option.key](platform::AlertAction&) {
                auto wall = weakPresenter.lock();
                if (!wall) return;
                // The order matters: setFilter also writes the key to the shopping session, and
                // the load started next reads its filter from that session. Loading first would
                // fetch the devices of the old filter.
                wall->setFilter(key);
                wall->callAPI();
            }));
    }
    sheet->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    presenter->clickedManufacturerAnalytics(current ? std::optional<std::string>(current->title) : std::nullopt);
    if (auto screen = presenter->viewController()) screen->present(sheet, true);
}

// Asking for the bar may create it, so this also works before the first build; without a bar the
// title is dropped.
void PhoneWallViewBuilder::setFilterTitle(const std::string& filter) {
    if (auto bar = filterSortView()) bar->filterButton()->setTitle(filter, platform::ControlState::normal);
}

} // namespace veltro
