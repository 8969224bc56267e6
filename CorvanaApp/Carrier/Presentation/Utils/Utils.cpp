/*
 * Collects helpers that screens share: version and campaign checks against stored texts, edits of
 * navigation stacks, small text conversions, and calls to the device and the content services.
 * What must last between launches is kept in the user defaults. The stack edits follow one path:
 * reach the navigation controller through a screen, copy its stack, change the copy and hand it
 * back whole. Absent screens, values and links end a helper early, with an empty result or no
 * effect.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ContentImageLoader.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/NavbarBrandImageProvider.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Location/LocationManager.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/Text/PercentEncoding.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/MailComposer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

namespace veltro {

namespace {

// The stored value of the key when it is a text.
std::optional<std::string> storedText(std::string_view key) {
    // A stored value of another type, such as a number, counts as absent, so the version checks
    // below treat it like a first run.
    auto value = platform::UserDefaults::standard()->object(std::string(key));
    if (!value || !value->isString()) {
        return std::nullopt;
    }
    return *value->asString();
}

void storeText(std::string_view key, const std::string& text) {
    platform::UserDefaults::standard()->setString(std::string(key), text);
}

// Empty pieces are kept: "4..1" gives "4", "" and "1", and an empty text gives one empty piece.
// The version comparison depends on this, because an empty piece fails strictInteger and so marks
// the version as unreadable.
std::vector<std::string> splitAtDots(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        pieces.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) {
            return pieces;
        }
        start = dot + 1;
    }
}

// An optional sign and decimal digits only, within the range of 64 bits.
std::optional<long long> strictInteger(const std::string& text) {
    // Index of the first character that must be a digit. An empty text and a lone sign both end
    // right there and are refused by the next test.
    std::size_t at = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (at == text.size()) {
        return std::nullopt;
    }
    // strtoll skips leading blanks and stops quietly at a letter, so " 7" and "7b" would both pass
    // as 7. Checking each character first rules them out.
    for (std::size_t i = at; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
    }
    // strtoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
    // make a good number fail. 9223372036854775808, one above the largest value, gives nothing.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno == ERANGE) {
        return std::nullopt;
    }
    return value;
}

void setStack(const std::shared_ptr<platform::NavigationController>& navigation,
              std::vector<std::shared_ptr<platform::ViewController>> stack, bool animated) {
    navigation->setViewControllers(std::move(stack), animated);
}

// The row with the id in the document: in each tab, the first match of each
// content section, then the last match of each section.
std::shared_ptr<rizirara::ActionListItem> findRow(const rizirara::ActionListEntity& document, const std::string& id) {
    // Ids are compared in lower case on both sides, so "Promo" finds "PROMO". Null entries in a
    // section are passed over.
    const std::string wanted = platform::Unicode::lowercased(id);
    auto matches = [&](const std::shared_ptr<rizirara::ActionListItem>& item) {
        return item && platform::Unicode::lowercased(item->id) == wanted;
    };
    // The first tab with a match ends the search, even if a later tab holds the same id.
    for (const auto& tab : document.tabs) {
        if (tab.contents) {
            for (const auto& section : *tab.contents) {
                auto found = std::find_if(section.items.begin(), section.items.end(), matches);
                if (found != section.items.end()) {
                    return *found;
                }
            }
        }
        for (const auto& section : tab.sections) {
            // Searching from the end makes the last of several equal ids win: with promo, plan and
            // PROMO, asking for promo takes the third, where the contents loop above would take
            // the first.
            auto found = std::find_if(section.items.rbegin(), section.items.rend(), matches);
            if (found != section.items.rend()) {
                return *found;
            }
        }
    }
    return nullptr;
}

} // namespace

// Nothing calls the queue helpers yet: the A/B-test manager sits below this
// layer and the chat and the billing-address editor, like every other
// presenter, ask platform::DispatchQueue for the same queues themselves.
std::shared_ptr<platform::DispatchQueue> globalMainQueue() { return platform::DispatchQueue::main(); }
std::shared_ptr<platform::DispatchQueue> globalUserInitiatedQueue() {
    return platform::DispatchQueue::global(platform::QualityOfService::userInitiated);
}
std::shared_ptr<platform::DispatchQueue> globalUserInteractiveQueue() {
    return platform::DispatchQueue::global(platform::QualityOfService::userInteractive);
}
std::shared_ptr<platform::DispatchQueue> globalBackgroundQueue() {
    return platform::DispatchQueue::global(platform::QualityOfService::background);
}
std::shared_ptr<platform::DispatchQueue> globalUtilityQueue() {
    return platform::DispatchQueue::global(platform::QualityOfService::utility);
}

bool canAppSendEmail() { return platform::MailComposer::canSendMail(); }

// Reads a link's query into a map with lower-case names. Nothing comes back when the link cannot
// be parsed, and an empty map when it has no query, so a caller can tell the two apart. Of a
// repeated name the last field counts: "A=1&b&a=2" gives the single entry a with the value 2.
std::optional<std::map<std::string, std::string>> queryItemsDictionary(const std::string& url) {
    auto components = URLComponents::parse(url);
    if (!components) {
        return std::nullopt;
    }
    std::map<std::string, std::string> items;
    if (!components->query || components->query->empty()) {
        return items;
    }
    const std::string& query = *components->query;
    std::size_t start = 0;
    // The bound includes query.size(), so the last field is handled even when it is empty, as
    // after a closing "&". That empty field only erases an empty name.
    while (start <= query.size()) {
        auto end = query.find('&', start);
        if (end == std::string::npos) {
            end = query.size();
        }
        const std::string field = query.substr(start, end - start);
        // The query is cut at "&" and at the first "=" before anything is decoded, so an encoded
        // "&" or "=" stays part of its name or value. A second plain "=" belongs to the value:
        // "u=x=y" gives u the value "x=y".
        const auto eq = field.find('=');
        const std::string name = platform::Unicode::lowercased(platform::PercentEncoding::decode(field.substr(0, eq)));
        // A name without "=" has no value, and it also removes one read earlier: "a=1&a" leaves no
        // entry for a. A name with "=" and nothing after it is kept with an empty text.
        if (eq == std::string::npos) {
            items.erase(name);
        } else {
            items[name] = platform::PercentEncoding::decode(field.substr(eq + 1));
        }
        start = end + 1;
    }
    return items;
}

// --- Version, what's new and campaigns ---------------------------------------

bool Utils::isCurrentAppUpdated() {
    // Asking also records the running version, so the answer is true once per version and false
    // from then on. With nothing stored, as on a first launch, it is true as well. A caller that
    // needs the answer twice has to keep it.
    const std::string version = VeltroCommonUtils::getApplicationVersion();
    const auto stored = storedText(UserDefaultsConstants::appversionKey);
    if (stored && *stored == version) {
        return false;
    }
    storeText(UserDefaultsConstants::appversionKey, version);
    return true;
}

bool Utils::isWhatsNewNeeded() {
    // Works like the version check, but against whatsNewVersion, so an application update alone
    // does not bring the news back. The version counts as seen once this has answered true,
    // whether or not a screen is then shown.
    const auto stored = storedText(UserDefaultsConstants::whatNewVersion);
    if (stored && *stored == whatsNewVersion) {
        return false;
    }
    storeText(UserDefaultsConstants::whatNewVersion, whatsNewVersion);
    return true;
}

bool Utils::showCampaign(const std::string& campaignKey) {
    // Unlike the two checks above, this one stores nothing: the answer stays true for a campaign
    // until its key is written to the user defaults elsewhere. A blank key means no campaign.
    // Trimming serves that test only; the comparison uses the key as given.
    const auto stored = storedText(UserDefaultsConstants::campaignKey);
    if (trim(campaignKey).empty()) {
        return false;
    }
    return !stored || *stored != campaignKey;
}

std::optional<bool> Utils::isCurrentATSTExcluded(const std::vector<std::string>& exclusions) {
    // Without a current account the question has no answer, so the result is empty rather than
    // false; a caller must treat the two differently. An empty list of exclusions gives false.
    const auto account = SessionRepository::sharedInstance()->currentAccountData();
    if (!account) {
        return std::nullopt;
    }
    const std::string atst = platform::Unicode::lowercased(account->accountType() + "-" + account->accountSubType());
    return std::any_of(exclusions.begin(), exclusions.end(),
                       [&](const std::string& entry) { return platform::Unicode::lowercased(entry) == atst; });
}

// True only when the given version is higher than the running one. Pieces are compared as numbers
// from the left, and the first difference decides: running 4.9 against 4.10 is old, since 10 is
// above 9, though a comparison of texts would say otherwise.
bool Utils::isCurrentAppVersionOld(const std::string& version) {
    if (version.empty()) {
        return false;
    }
    const std::string current = VeltroCommonUtils::getApplicationVersion();
    if (version == current) {
        return false;
    }
    const auto currentPieces = splitAtDots(current);
    const auto givenPieces = splitAtDots(version);
    const std::size_t count = std::max(currentPieces.size(), givenPieces.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The shorter version is filled up with zeros, so 4.2 and 4.2.0 are equal and 4.2 is older
        // than 4.2.1.
        const auto mine = strictInteger(i < currentPieces.size() ? currentPieces[i] : "0");
        const auto given = strictInteger(i < givenPieces.size() ? givenPieces[i] : "0");
        // A piece that is no plain number, as in "4.x", ends the comparison with false, so an
        // unreadable version never makes the application count as old. Pieces further left may
        // have decided already: with 4.2 running, "5.x" still gives true.
        if (!mine || !given) {
            return false;
        }
        if (*given < *mine) {
            return false;
        }
        if (*given > *mine) {
            return true;
        }
    }
    return false;
}

// --- Screens, navigation stacks and nibs ---------------------------------------

std::shared_ptr<platform::ViewController> Utils::getStoryboardInitialViewController(const std::string& name) {
    // An unknown storyboard and one without an initial screen end the same way, with a null result
    // and a debug message. Callers test the pointer.
    auto storyboard = platform::Storyboard::named(name);
    auto controller = storyboard ? storyboard->instantiateInitialViewController() : nullptr;
    if (!controller) {
        showDebugMessage("No initial screen in the storyboard " + name);
    }
    return controller;
}

void Utils::pushViewController(const std::string& storyboard,
                               const std::shared_ptr<platform::ViewController>& viewController, bool animated) {
    auto controller = getStoryboardInitialViewController(storyboard);
    // A screen outside a navigation controller has nowhere to push to, so the call then has no
    // visible effect.
    auto navigation = viewController ? viewController->navigationController() : nullptr;
    if (navigation && controller) {
        navigation->pushViewController(controller, animated);
    }
}

void Utils::popCurrentAndPushNewStoryboard(const std::string& newStoryboard,
                                           const std::shared_ptr<platform::ViewController>& currentController,
                                           bool animated) {
    auto navigation = currentController ? currentController->navigationController() : nullptr;
    // Checked here although the next method checks it again, so that the new screen is not built
    // when there is nothing to replace.
    if (!navigation || navigation->viewControllers().size() < 2) {
        return;
    }
    popCurrentAndPushNewViewController(getStoryboardInitialViewController(newStoryboard), currentController,
                                       animated);
}

void Utils::popCurrentAndPushNewViewController(const std::shared_ptr<platform::ViewController>& viewController,
                                               const std::shared_ptr<platform::ViewController>& currentController,
                                               bool animated) {
    auto navigation = currentController ? currentController->navigationController() : nullptr;
    if (!navigation || !viewController) {
        return;
    }
    auto stack = navigation->viewControllers();
    // A lone root screen is not replaced; at least one screen has to remain below the new one.
    if (stack.size() < 2) {
        return;
    }
    // The top of the stack is what goes; currentController serves only to find the navigation
    // controller. A, B, C becomes A, B and the new screen in one assignment, so the screen below
    // is not shown in between.
    stack.pop_back();
    stack.push_back(viewController);
    setStack(navigation, std::move(stack), animated);
}

void Utils::popToRootAndPushVc(const std::string& newStoryboard,
                               const std::shared_ptr<platform::ViewController>& currentController, bool animated) {
    auto navigation = currentController ? currentController->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    auto controller = getStoryboardInitialViewController(newStoryboard);
    if (!controller) {
        return;
    }
    auto stack = navigation->viewControllers();
    // Guards stack.front() below. A stack of the root alone is fine here: A becomes A and the new
    // screen, and A, B, C comes out the same way.
    if (stack.empty()) {
        return;
    }
    // The root with the new screen on top is reached without animation, as a
    // pop to the root and a push would show nothing in between; the flag's
    // second setting of the same stack has nothing left to animate.
    (void)animated;
    setStack(navigation, {stack.front(), controller}, false);
}

void Utils::removeControllerFromStack(const std::shared_ptr<platform::ViewController>& controller, bool animated) {
    auto navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation) {
        return;
    }
    auto stack = navigation->viewControllers();
    // Works on a copy, so the navigation controller changes only when the finished stack is set.
    CollectionHelpers::removeObject(stack, controller);
    setStack(navigation, std::move(stack), animated);
}

void Utils::removeControllersFromStack(const std::vector<std::shared_ptr<platform::ViewController>>& controllers,
                                       bool animated) {
    // The first controller leads to the navigation controller for the whole list, so a null or
    // detached first entry means that nothing is removed. The others are expected in the same
    // stack.
    if (controllers.empty() || !controllers.front()) {
        return;
    }
    auto navigation = controllers.front()->navigationController();
    if (!navigation) {
        return;
    }
    auto stack = navigation->viewControllers();
    // All removals are made before the stack is set once, which gives a single transition instead
    // of one for each screen.
    for (const auto& controller : controllers) {
        CollectionHelpers::removeObject(stack, controller);
    }
    setStack(navigation, std::move(stack), animated);
}

std::shared_ptr<platform::View> Utils::getViewFromNib(const std::string& name) {
    auto view = veltroui::VeltroUIUtils::getViewFromNib(name);
    if (!view) {
        showDebugMessage("No view in the nib " + name);
    }
    return view;
}

std::shared_ptr<PopupViewController> Utils::presentActionSheet(
    const std::string& storyboard, const std::shared_ptr<platform::ViewController>& viewController) {
    // The storyboard's initial screen must be a PopupViewController; another class makes the cast
    // null, and nothing is shown.
    auto popup = std::dynamic_pointer_cast<PopupViewController>(getStoryboardInitialViewController(storyboard));
    if (!popup || !viewController) {
        return nullptr;
    }
    auto sheet = ActionController::make(std::nullopt, getLocalizedString("Cancel"));
    // The popup and the sheet are tied together before the sheet is shown: the sheet gets the
    // popup as its content, and the popup learns its sheet and the screen behind it. Showing comes
    // last, so the popup has both when it appears.
    sheet->addCustomViewControllerAction(popup);
    popup->setActionController(sheet);
    popup->setParentUIViewController(viewController);
    sheet->showInViewController(viewController);
    return popup;
}

void Utils::createBrandIcon(const std::shared_ptr<platform::ViewController>& viewController) {
    if (!viewController) {
        return;
    }
    auto imageView = std::make_shared<platform::ImageView>();
    // The picture is asked for on each call, so calling this again puts a freshly provided one in
    // the screen's left bar item, replacing what was there.
    imageView->setImage(NavbarBrandImageProvider().getImage());
    viewController->navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withCustomView(imageView));
}

// --- Texts -----------------------------------------------------------------------

std::optional<std::string> Utils::intToString(std::optional<long long> value) {
    if (!value) {
        return std::nullopt;
    }
    // Amounts below zero show as "0": -5 gives "0" and 5 gives "5". An absent value stays absent,
    // so it is not mistaken for zero.
    return *value < 0 ? std::string("0") : std::to_string(*value);
}

std::optional<std::string> Utils::dateToString(std::optional<platform::TimePoint> date) {
    if (!date) {
        return std::nullopt;
    }
    // The formatter is made anew on each call, so a change of locale or time zone shows in the
    // next text. The zone matters near midnight, where the same moment falls on different days.
    platform::DateFormatter formatter("MM/dd/yy", platform::Locale::currentIdentifier(),
                                      platform::Clock::current()->timeZoneId());
    return formatter.format(*date);
}

std::optional<std::string> Utils::doubleToCurrency(std::optional<double> value) {
    if (!value) {
        return std::nullopt;
    }
    // The kit's currency text rather than CollectionHelpers::toCurrency: it is
    // the one the bill and payment screens show, so an amount reads the same
    // cent on every screen (a half cent rounds away from zero, not to even).
    // An amount decoded from an answer is always finite, so the two never
    // differ on an infinite one.
    return veltroui::Formatters::formatForCurrencyDisplay(*value);
}

std::string Utils::stringArrayToHTMLList(const std::vector<std::string>& array) {
    // An empty array still gives the opening and closing of a list, not an empty text, so a caller
    // that wants nothing shown must test the array itself.
    std::string out = "<ul>";
    for (const auto& entry : array) {
        out += "<li>" + entry + "</li>";
    }
    return out + "</ul>";
}

// The test comes before the conversion to an unsigned length, where a negative count would turn
// into a huge one. Zero and below give an empty text.
std::string Utils::getNewLines(int count) { return count < 1 ? std::string() : std::string(count, '\n'); }

platform::AttributedString Utils::strikeThroughText(const std::string& text) {
    platform::TextAttributes attributes;
    attributes.strikethrough = true;
    return platform::AttributedString(text, attributes);
}

platform::AttributedString Utils::subscriptStyle(platform::TextRange subscriptStringRange,
                                                 const std::string& fullString,
                                                 const platform::TextAttributes& subscriptAttributes,
                                                 const platform::TextAttributes& mainStringAttributes,
                                                 double baseLineOffset) {
    // The main attributes cover the whole text first, and the others are then added over the
    // range, so the order of the two steps matters.
    platform::AttributedString text(fullString, mainStringAttributes);
    platform::TextAttributes raised = subscriptAttributes;
    // Set on a copy after the caller's attributes, so baseLineOffset wins over an offset already
    // in subscriptAttributes.
    raised.baselineOffset = baseLineOffset;
    // The range counts UTF-16 units, not bytes or visible characters: an emoji outside the basic
    // plane takes two. A range measured on the std::string's bytes would be off after any
    // non-ASCII character.
    text.addAttributesUtf16(subscriptStringRange, raised);
    return text;
}

platform::ParagraphStyle Utils::getHypenatedParagraphStyle() {
    // Set flush left and unbroken: justified in a column of a phone's width
    // the lines opened wide gaps and broke words ("de-vice's", "Set-tings").
    platform::ParagraphStyle style;
    style.alignment = platform::TextAlignment::natural;
    style.hyphenationFactor = 0.0;
    return style;
}

// --- Device, links and content -------------------------------------------------------

// Of these, openAppSettings, isSimInserted, getImageURL and isValidJSON have no
// caller yet: no screen sends the person to the system settings or asks for a
// SIM, a screen's remote picture goes straight into its image view
// (ImageViewExtensions::downloadImage), and each answer is judged by its
// entity's decoder.

void Utils::callNumber(const std::string& number) {
    const std::string link = "tel://" + number;
    // The number is put into the link as given, and a text that makes no valid link ends here
    // without a message. Only a link that the platform cannot open is logged.
    if (!URLComponents::parse(link)) {
        return;
    }
    auto application = platform::Application::shared();
    if (application->canOpenURL(link)) {
        application->open(link);
    } else {
        showDebugMessage("Dialer cannot be opened in Simulator");
    }
}

void Utils::openAppSettings() {
    static constexpr const char* kSettingsLink = "app-settings:";
    auto application = platform::Application::shared();
    if (application->canOpenURL(kSettingsLink)) {
        application->open(kSettingsLink);
    }
}

bool Utils::isSimInserted() {
    const auto& device = platform::DeviceInfo::currentFacts();
    // Both facts are needed: a carrier name without a country code, or the reverse, counts as no
    // SIM.
    return device.carrierName.has_value() && device.isoCountryCode.has_value();
}

bool Utils::verifyUrl(const std::optional<std::string>& urlString) {
    // Absent or malformed text is answered here, so the platform is asked only about links that
    // parse.
    if (!urlString || !URLComponents::parse(*urlString)) {
        return false;
    }
    return platform::Application::shared()->canOpenURL(*urlString);
}

std::optional<std::string> Utils::getURLParameter(const std::string& urlString, const std::string& parameter) {
    auto items = queryItemsDictionary(urlString);
    if (!items) {
        return std::nullopt;
    }
    // The map's names are in lower case and this lookup is exact, so the parameter has to be
    // passed in lower case too. A link that cannot be parsed and a parameter that is missing both
    // give nothing, while "a=" gives an empty text.
    auto found = items->find(parameter);
    if (found == items->end()) {
        return std::nullopt;
    }
    return found->second;
}

// A picture comes from the content server over the network: read on the
// calling thread, as a blocking read would, the main queue (and with it the
// window) would stand still until the server answered or the request timed
// out. The load therefore runs in the image pipeline and answers on the main
// queue. The log line names the link with its sensitive query values masked
// (a card number, an account's details).
void Utils::getImageURL(const std::string& url, std::function<void(std::optional<platform::Image>)> completion) {
    // Wraps the completion so that the paths below need not test for an empty function. It is
    // captured by copy in the closures that follow, so it outlives this call.
    auto answer = [completion = std::move(completion)](std::optional<platform::Image> image) {
        if (completion) {
            completion(std::move(image));
        }
    };
    if (url.empty() || !URLComponents::parse(url)) {
        showDebugMessage("Invalid image URL: " + (url.empty() ? std::string("empty URL") : SensitiveFields::maskedURL(url)));
        // Posted rather than called directly, so a caller with a bad link also gets its answer on
        // the main queue, after this method has returned, and needs no special case for it.
        platform::DispatchQueue::main()->async([answer] { answer(std::nullopt); });
        return;
    }
    VeltroImageManager::sharedInstance()->loader()->load(url, [answer, url](auto bytes) {
        // Missing and empty data are treated alike, as no picture. The bytes are moved into the
        // image below, so they must not be read after that.
        if (!bytes || bytes->empty()) {
            showDebugMessage("Invalid image URL: " + SensitiveFields::maskedURL(url));
            answer(std::nullopt);
            return;
        }
        answer(platform::Image::fromData(std::move(*bytes), url));
    });
}

bool Utils::isValidJSON(const std::optional<std::string>& responseData) {
    if (!responseData) {
        return false;
    }
    // Only whether the text parses counts; the parsed value is dropped. An empty optional gives
    // false without parsing.
    return JSONParser::parse(*responseData).has_value();
}

// Looks up one row in the full action list and hands it over as a list item. A missing document, a
// missing row and an error all end in failure; either callback may be left empty.
void Utils::getAEMListRowItem(const std::string& id, ListRowItemBlock success, std::function<void()> failure) {
    // Shared by both outcomes, so the first one settles the request and later answers change
    // nothing: a row followed by an error calls only success, and a document without the row
    // followed by one with it calls only failure.
    auto once = std::make_shared<bool>(false);
    auto fail = [failure, once] {
        if (!*once && failure) {
            *once = true;
            failure();
        }
    };
    rizirara::ActionListInteractor().getAllActionList(
        [id, success, fail, once](std::shared_ptr<rizirara::ActionListEntity> document) {
            auto row = document ? findRow(*document, id) : nullptr;
            if (!row) {
                fail();
                return;
            }
            // The flag is set before the callback runs, so an answer that arrives from within the
            // callback finds the request settled.
            if (!*once) {
                *once = true;
                if (success) {
                    success(ActionListItemRow::createActionListItem(*row));
                }
            }
        },
        [fail](std::shared_ptr<ErrorEntity>) { fail(); },
        [](std::function<void()> work) { work(); });
}

void Utils::openDirections(double latitude, double longitude) {
    // A web map page, which a desktop's browser opens: a marker at the place,
    // at the zoom that shows about 10 km across.
    char link[200];
    // Six decimals place the marker to about a tenth of a metre. The widest valid pair, -90.000000
    // and -180.000000, makes a link of under 100 characters, so it fits the buffer; snprintf would
    // cut a longer one and still end it with a null.
    std::snprintf(link, sizeof link, "https://www.openstreetmap.org/?mlat=%.6f&mlon=%.6f#map=13/%.6f/%.6f", latitude,
                  longitude, latitude, longitude);
    platform::Application::shared()->open(link);
}

std::optional<platform::Location> Utils::getLocationIfAuthorized() {
    auto manager = platform::LocationManager::make();
    // Permission is only checked, never asked for, so calling this brings up no prompt. Without it
    // the updates are not started at all.
    if (!manager->locationServicesEnabled() || !platform::isAuthorized(manager->authorizationStatus())) {
        return std::nullopt;
    }
    // The desktop's position service has one accuracy, so none is asked for.
    // The updates stop again at once: the manager is dropped on return, and
    // nothing would hear a later fix.
    manager->startUpdatingLocation();
    // Read right after the start, without waiting, so the result may be empty even when access is
    // granted. Callers must handle that just like missing permission.
    auto location = manager->location();
    manager->stopUpdatingLocation();
    return location;
}

} // namespace veltro
