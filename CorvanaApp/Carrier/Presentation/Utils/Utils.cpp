#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ActionListItemConversion.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/MailComposer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace veltro {

namespace {

std::string utilsLowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string utilsTrimmedOfWhitespace(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> utilsVersionParts(const std::string& version) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

std::optional<long long> utilsWholeNumber(const std::string& text) {
    long long value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

void Utils::getAEMListRowItem(const std::string& id,
                              std::function<void(std::shared_ptr<veltroui::ListRowItem>)> success,
                              std::function<void()> failure) {
    const std::string wanted = utilsLowerCased(id);
    rizirara::ActionListInteractor().getAllActionList(
        [wanted, success, failure](std::shared_ptr<rizirara::ActionListEntity> list) {
            std::shared_ptr<rizirara::ActionListItem> found;
            for (const auto& tab : list ? list->tabs : std::vector<rizirara::ActionListEntity::Tab>{}) {
                if (tab.contents) {
                    for (const auto& section : *tab.contents) {
                        for (const auto& item : section.items) {
                            if (item && utilsLowerCased(item->id) == wanted) {
                                found = item;
                                break;
                            }
                        }
                        if (found) break;
                    }
                }
                for (const auto& section : tab.sections) {
                    if (found) break;
                    for (const auto& item : section.items) {
                        if (item && utilsLowerCased(item->id) == wanted) found = item;  // the last one of the section
                    }
                }
                if (found) break;
            }
            if (!found) {
                if (failure) failure();
                return;
            }
            if (success) success(createActionListItem(*found));
        },
        [failure](std::shared_ptr<ErrorEntity>) {
            if (failure) failure();
        },
        [](std::function<void()> work) { work(); });
}

std::optional<bool> Utils::isCurrentATSTExcluded(const std::vector<std::string>& exclusions) {
    const auto account = SessionRepository::sharedInstance()->currentAccountData();
    if (!account) return std::nullopt;
    const std::string kind = utilsLowerCased(account->accountType() + "-" + account->accountSubType());
    return std::any_of(exclusions.begin(), exclusions.end(),
                       [&kind](const std::string& entry) { return utilsLowerCased(entry) == kind; });
}

bool Utils::isCurrentAppVersionOld(const std::string& version) {
    const std::string running = VeltroCommonUtils::getApplicationVersion();
    if (version.empty() || version == running) return false;
    const auto wanted = utilsVersionParts(version);
    const auto current = utilsVersionParts(running);
    const std::size_t count = std::max(wanted.size(), current.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto mine = utilsWholeNumber(i < current.size() ? current[i] : "0");
        const auto theirs = utilsWholeNumber(i < wanted.size() ? wanted[i] : "0");
        if (!mine || !theirs) return false;
        if (*mine < *theirs) return true;
        if (*mine > *theirs) return false;
    }
    return false;
}

bool Utils::showCampaign(const std::string& campaignKey) {
    const std::string key = utilsTrimmedOfWhitespace(campaignKey);
    if (key.empty()) return false;
    return platform::UserDefaults::standard()->stringForKey("campaignKey") != key;
}

std::shared_ptr<platform::ViewController> Utils::getStoryboardInitialViewController(const std::string& name) {
    auto storyboard = platform::Storyboard::named(name);
    auto controller = storyboard ? storyboard->instantiateInitialViewController() : nullptr;
    if (!controller) showDebugMessage("Storyboard without a first screen: " + name);
    return controller;
}

std::shared_ptr<platform::View> Utils::getViewFromNib(const std::string& name) {
    auto view = veltroui::VeltroUIUtils::getViewFromNib(name);
    if (!view) showDebugMessage("Nib without a view: " + name);
    return view;
}

void Utils::popCurrentAndPushNewViewController(const std::shared_ptr<platform::ViewController>& viewController,
                                               const std::shared_ptr<platform::ViewController>& currentController,
                                               bool animated) {
    auto navigation = currentController ? currentController->navigationController() : nullptr;
    if (!navigation || !viewController) return;
    auto stack = navigation->viewControllers();
    if (stack.size() < 2) return;
    stack.pop_back();
    stack.push_back(viewController);
    navigation->setViewControllers(std::move(stack), animated);
}

std::shared_ptr<PopupViewController> Utils::presentActionSheet(
    const std::string& storyboard, const std::shared_ptr<platform::ViewController>& viewController) {
    auto popup = std::dynamic_pointer_cast<PopupViewController>(getStoryboardInitialViewController(storyboard));
    if (!popup || !viewController) return nullptr;
    auto sheet = ActionController::make(std::nullopt, getLocalizedString("Cancel"));
    sheet->addCustomViewControllerAction(popup);
    popup->setActionController(sheet);
    popup->setParentUIViewController(viewController);
    sheet->showInViewController(viewController);
    return popup;
}

bool Utils::canAppSendEmail() { return platform::MailComposer::canSendMail(); }

std::optional<std::string> Utils::getPhoneNumberURL(const std::string& number) {
    std::string link = "telprompt://" + number;
    if (!isURL(link)) return std::nullopt;
    return link;
}

std::map<std::string, std::string> Utils::queryItemsDictionary(const URLComponents& components) {
    std::map<std::string, std::string> items;
    for (const auto& [name, value] : components.queryItems()) {
        if (value) {
            items[utilsLowerCased(name)] = *value;
        } else {
            items.erase(utilsLowerCased(name));
        }
    }
    return items;
}

bool Utils::isURL(const std::string& text) { return !text.empty() && HttpURL::parseReference(text).has_value(); }

} // namespace veltro
