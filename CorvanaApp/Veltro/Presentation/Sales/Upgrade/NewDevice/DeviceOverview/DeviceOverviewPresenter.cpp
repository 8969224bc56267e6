/*
 * Loads two pieces of content side by side, the page's texts and the details of one ensemble, and
 * turns them into list sections for the screen. A dispatch group joins the two requests: their
 * answers land in member fields, and the block run after both have answered reads those fields to
 * show the page or fail the load. A load pass, taken at the start, ties answers and outcome to one
 * load, so a newer load can supersede an older one. The sections are built before the screen is
 * told to display them, and the button that leaves the page is set up in the same build.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

namespace {

using OverviewSectionName = DeviceOverviewViewController::SectionName;

// The header of a section: semibold H4.
platform::AttributedString headerText(const std::string& text) {
    return StyledText::getAttributedText(text, ornamentable::FontStyle::H4, std::nullopt,
                                         platform::FontWeight::semibold);
}

// HTML of the content in the body font; an absent field gives an empty body row.
std::optional<platform::AttributedString> htmlText(const std::optional<std::string>& html) {
    // Absent and empty differ here: no value skips the HTML conversion altogether, while an empty
    // string still goes through it.
    if (!html) return std::nullopt;
    return StyledText::getHTMLAttributedString(*html, ornamentable::FontStyle::Body1, platform::FontWeight::regular);
}

} // namespace

std::shared_ptr<DeviceOverviewViewController> DeviceOverviewPresenter::deviceOverviewViewController() const {
    // Null when there is no view controller or it is of another type, so callers test the result
    // before using it.
    return std::dynamic_pointer_cast<DeviceOverviewViewController>(viewControllerObject());
}

bool DeviceOverviewPresenter::isKindOf(std::string_view className) const {
    // Matches its own name first and then asks the base class, so names the base answers to are
    // accepted as well.
    return className == "DeviceOverviewPresenter" || SalesBasePresenter::isKindOf(className);
}

void DeviceOverviewPresenter::presentScene() { callApi(); }

void DeviceOverviewPresenter::callApi() {
    auto screen = deviceOverviewViewController();
    // A missing screen and a screen without an id end the same way, in the early return below.
    // That return comes before the pass begins, so a load already running is not superseded.
    const auto ensembleId = screen ? screen->ensembleId() : std::nullopt;
    if (!ensembleId || ensembleId->empty()) {
        showDebugMessage("Ensemble ID is a mandatory parameter");
        return;
    }
    // Taken before either request starts, because both requests and the final block must carry the
    // same pass to be recognised as one load.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Clears what an earlier load left behind. The final block judges the load only by which
    // fields are filled, so an old error or old device details would be taken for this load's
    // result.
    reset();
    getAEMContent(group, pass, SideScreenButtons::loadingBlock(appBaseWeak()));
    getDeviceDetailContent(*ensembleId, group, pass, SideScreenButtons::loadingBlock(appBaseWeak()));
    std::weak_ptr<DeviceOverviewPresenter> weak =
        std::static_pointer_cast<DeviceOverviewPresenter>(appBaseWeak().lock());
    // Registered after both requests have entered the group; on a group still at zero the block
    // would be due at once, before there was anything to show. It runs on the main queue because
    // it touches the screen.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The outcome waits until the loading state has been taken down. The presenter may be gone
        // or a newer load begun by then, so both are checked again inside.
        presenter->indicateNotLoading([weak, pass] {
            auto self = weak.lock();
            if (!self || !self->isCurrentLoadPass(pass)) return;
            // Content is tested before errors, and both pieces are needed. With details but no
            // texts, the texts' error fails the load; when both requests fail, only the details'
            // error reaches failLoad, though both were reported to analytics.
            if (self->deviceDetailsContentEntity_ && self->newDeviceContentEntity_) {
                self->build(*self->newDeviceContentEntity_, *self->deviceDetailsContentEntity_);
                if (auto shown = self->deviceOverviewViewController()) shown->displayActionListRow(self->listRowSections_);
                self->loadSucceeded(pass);
                self->pageDisplayedAnalytics();
            } else if (self->deviceDetailContentError_) {
                self->failLoad(pass, self->deviceDetailContentError_, true);
            } else if (self->newDeviceContentError_) {
                self->failLoad(pass, self->newDeviceContentError_, true);
            }
        });
    });
}

void DeviceOverviewPresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                            rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request is made, so that an answer arriving immediately still finds its
    // enter to balance.
    group.enter();
    newDeviceContentError_.reset();
    std::weak_ptr<DeviceOverviewPresenter> weak =
        std::static_pointer_cast<DeviceOverviewPresenter>(appBaseWeak().lock());
    // Handed over with the success handler and the error handler alike, since the group must be
    // left whichever way the request ends; without that the final block would never run. The
    // lambda holds its own copy of the group, which is why it is mutable.
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getNewDeviceContent(
        answerFor<std::shared_ptr<rizirara::NewDeviceContent>>(
            pass,
            [weak](std::shared_ptr<rizirara::NewDeviceContent> content) {
                // Stored through a weak pointer, so a pending request does not keep the presenter
                // alive and a late answer to a closed page is dropped.
                if (auto presenter = weak.lock()) presenter->newDeviceContentEntity_ = std::move(content);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->newDeviceContentError_ = error;
                presenter->reportErrorAnalytics(presenter->pageName(), error);
            },
            leave),
        std::move(showStatusBlock));
}

void DeviceOverviewPresenter::getDeviceDetailContent(const std::string& ensembleId, platform::DispatchGroup group,
                                                     LoadPass pass, rizirara::ShowStatusBlock showStatusBlock) {
    // Cleared here as well as in reset, so old details never stand beside a new request even if
    // this method is called on its own.
    deviceDetailsContentEntity_.reset();
    group.enter();
    deviceDetailContentError_.reset();
    std::weak_ptr<DeviceOverviewPresenter> weak =
        std::static_pointer_cast<DeviceOverviewPresenter>(appBaseWeak().lock());
    const auto leave = [group]() mutable { group.leave(); };
    // Asks by ensemble, not by product; build later picks the single product out of the answer by
    // the screen's product id.
    rizirara::SalesContentInteractorImpl().getDevicesContent(
        {}, {ensembleId},
        answerFor<std::shared_ptr<rizirara::DevicesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::DevicesContentEntity> content) {
                if (auto presenter = weak.lock()) presenter->deviceDetailsContentEntity_ = std::move(content);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->deviceDetailContentError_ = error;
                presenter->reportErrorAnalytics(presenter->pageName(), error);
            },
            leave),
        std::move(showStatusBlock));
}

void DeviceOverviewPresenter::build(const rizirara::NewDeviceContent& newDeviceEntity,
                                    const rizirara::DevicesContentEntity& deviceDetailsContentEntity) {
    // A build replaces the sections: the presenter keeps them, so a second
    // load of the same presenter would otherwise show every section twice,
    // or the last product's sections where the catalogue no longer has it.
    listRowSections_.clear();
    auto screen = deviceOverviewViewController();
    if (!screen || !screen->productId()) return;
    const auto product = deviceDetailsContentEntity.getProduct(*screen->productId());
    // Without a matching product the sections stay empty and no button is added, yet callApi still
    // displays the empty list and ends the load as succeeded.
    if (!product) return;
    // A screen that names no section is treated as reviews, which shows the whole page: overview,
    // box contents, then specifications. That makes three sections, or two when the product has no
    // specifications; naming specs alone gives one or none.
    switch (screen->sectionName().value_or(OverviewSectionName::reviews)) {
        case OverviewSectionName::overview: buildOverviewSection(newDeviceEntity, *product); break;
        case OverviewSectionName::specs: buildSpecsSection(newDeviceEntity, *product); break;
        case OverviewSectionName::whatsInTheBox: buildWhatsInTheBox(newDeviceEntity, *product); break;
        case OverviewSectionName::reviews:
            buildOverviewSection(newDeviceEntity, *product);
            buildWhatsInTheBox(newDeviceEntity, *product);
            buildSpecsSection(newDeviceEntity, *product);
            break;
    }
    // The screen fills its bottom stack first and the button row is added to that same stack
    // afterwards.
    if (auto bottom = screen->bottomStackView()) {
        screen->buildBottomStackView(*bottom);
        setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
    }
}

// A section of its header row and its body row, made with both rows at
// once rather than gathered in a field emptied after each section: no rows
// outlive the section they belong to and nothing needs emptying.
void DeviceOverviewPresenter::addSection(const platform::AttributedString& header, const std::string& bodyCell,
                                         const std::optional<platform::AttributedString>& body) {
    // Identifier and template are both the cell's identifier, so the cell kind passed in decides
    // how the row is drawn. A missing text still makes a row, which keeps a section at two rows.
    const auto row = [](const std::string& cell, std::optional<platform::AttributedString> text) {
        veltroui::ListRowItem::Params params;
        params.id = cell;
        params.template_ = cell;
        params.style = veltroui::ListRowStyle::style1;
        params.attributedTitle = std::move(text);
        return veltroui::ListRowItem::make(std::move(params));
    };
    listRowSections_.emplace_back(
        "", std::vector<std::shared_ptr<veltroui::ListRowItem>>{
                row(veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier, header), row(bodyCell, body)});
}

void DeviceOverviewPresenter::buildOverviewSection(const rizirara::NewDeviceContent& texts, const Product& product) {
    // The section appears even when the product has no description: the header stays and the body
    // row is left without text. The box contents behave alike, whereas specifications drop their
    // whole section.
    addSection(headerText(texts.components().componentProperties.deviceOverviewHeader),
               veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier, htmlText(product.deviceLongDescription));
}

void DeviceOverviewPresenter::buildWhatsInTheBox(const rizirara::NewDeviceContent& texts, const Product& product) {
    addSection(headerText(texts.components().componentProperties.featureListHeader),
               veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier, htmlText(product.whatInTheBox));
}

// One bullet paragraph per specification, "• title : value" (the kit's
// bullet format puts the bullet in front of each line, so the text given to
// it carries none, and "• " is not written into the text itself; a
// second bullet would show). The kit also drops the empty line after the
// last line break, so the body ends with the last specification, not with
// a line break. Nothing without specifications.
void DeviceOverviewPresenter::buildSpecsSection(const rizirara::NewDeviceContent& texts, const Product& product) {
    if (!product.techSpecList || product.techSpecList->empty()) return;
    std::string lines;
    // Two specifications, Weight with 180 g and Colour with Black, become the lines "Weight : 180
    // g" and "Colour : Black", each closed by a line break.
    for (const auto& spec : *product.techSpecList) lines += spec.specTitle + " : " + spec.specValue + "\n";
    addSection(headerText(texts.components().componentProperties.keyFeaturesHeader),
               veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier,
               veltroui::Formatters::bulletFormat(lines, 11, veltroui::Colors::appBlackColor(),
                                                   platform::FontWeight::regular));
}

void DeviceOverviewPresenter::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    // Stored before the null test, so passing null forgets the earlier button and sets up nothing.
    continueButton_ = std::move(row);
    if (!continueButton_) return;
    std::weak_ptr<DeviceOverviewPresenter> weak =
        std::static_pointer_cast<DeviceOverviewPresenter>(appBaseWeak().lock());
    // The label comes from the stored texts, not from an argument, so newDeviceContentEntity_ has
    // to be filled first for the button to have its wording.
    SideScreenButtons::setUpLeavingButton(
        *continueButton_,
        newDeviceContentEntity_ ? newDeviceContentEntity_->components().componentProperties.closeDetailbuttonText : "",
        appBaseWeak(), [weak] {
            // The presenter holds the button's row, so a strong pointer in this action could form
            // a cycle that keeps both alive.
            if (auto self = weak.lock()) self->dismissView();
        });
}

void DeviceOverviewPresenter::dismissView() {
    if (auto screen = deviceOverviewViewController()) screen->popVC(true);
}

std::string DeviceOverviewPresenter::pageName() const {
    // Without a shop flow an empty string is filled in. The result names the page in error reports
    // and in page views outside the quorvel campaign.
    return StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_DEVICE_OVERVIEW),
                                    {getShopFlow().value_or("")});
}

void DeviceOverviewPresenter::pageDisplayedAnalytics() {
    // The campaign is read from the shared shopping state when the page is displayed, and it
    // switches the flow type and the page name together.
    const bool quorvel = rizirara::ShoppingEntity::shared()->campaign == rizirara::ShoppingEntity::Campaign::quorvel;
    const AnalyticsDictionary data = {
        {std::string(AnalyticsConstants::KeyDefinitions::KEY_SHOP_FLOW_TYPE),
         std::string(quorvel ? AnalyticsConstants::LumoraConstants::QUORVEL : AnalyticsConstants::KeyValues::VALUE_UNAVAILABLE)}};
    upperFunnelPageDisplayedAnalytics(
        data, quorvel ? std::string(AnalyticsConstants::LumoraConstants::PAGE_NAME_QV_DEVICE_OVERVIEW) : pageName());
}

void DeviceOverviewPresenter::reset() {
    // The page texts are deliberately absent from this list: newDeviceContentEntity_ survives, so
    // texts from an earlier load can still serve if fetching them again fails.
    newDeviceContentError_.reset();
    deviceDetailContentError_.reset();
    deviceDetailsContentEntity_.reset();
}

} // namespace veltro
