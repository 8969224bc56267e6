/*
 * Decodes one row from JSON and settles, once, how the application will treat it. The constructor
 * reads the plain texts first, then derives the action and its URI, the permitted roles and the
 * security type, comparing the server's words without regard to case. The static helpers below it
 * do the URI work for that constructor, except getAEMActionType, which goes the other way, from
 * action to server kind.
 */
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"

#include <algorithm>
#include <cctype>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

namespace {

std::string lowercased(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Compares whole names, not parts of them: "OWNER" matches "owner", "own" does not.
bool containsIgnoringCase(const std::vector<std::string>& names, const std::string& wanted) {
    const std::string lowerWanted = lowercased(wanted);
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return lowercased(name) == lowerWanted; });
}

} // namespace

ActionListItem::ActionListItem(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decodeIfPresent<std::string>("id").value_or("noID");
    itemTitle = container.decode<std::string>("title");
    itemText = container.decodeIfPresent<std::string>("subtitle").value_or("");
    itemImage = container.decodeIfPresent<std::string>("icon").value_or("");
    analyticsId = container.decodeIfPresent<std::string>("analyticsId").value_or("");
    itemActionUriExtra = container.decodeIfPresent<std::string>("actionUriExtra").value_or("");
    color = container.decodeIfPresent<std::string>("color");
    minAppVersion = container.decodeIfPresent<std::string>("minimumAppVersion");

    const std::string actionType = container.decode<std::string>("actionType");
    const std::string actionUri = container.decode<std::string>("actionUri");
    const auto kind = veltro::fromRawValue<AemActionTypes>(std::string_view(lowercased(actionType)));
    // These defaults stand when the server sends a kind that is not in the table: the item becomes
    // APP with its URI exactly as sent, instead of failing to decode.
    itemAction = Action::APP;
    itemActionUri = actionUri;
    if (kind) {
        switch (*kind) {
        case AemActionTypes::Internal:
            // NAV and CALL also keep the URI untrimmed; only External and Webview rewrite it.
            itemAction = Action::NAV;
            break;
        case AemActionTypes::External:
            itemAction = Action::APP;
            itemActionUri = removeWhiteSpace(actionUri);
            break;
        case AemActionTypes::Webview:
            itemAction = Action::WEBVIEW;
            itemActionUri = assembleWebViewUri(veltro::getBaseURL(veltro::ApiType::Webview), actionUri);
            break;
        case AemActionTypes::Call:
            itemAction = Action::CALL;
            break;
        }
    }

    if (auto roles = container.decodeIfPresent<std::vector<std::string>>("userRoles")) {
        std::vector<veltro::AccountRoleType> allowed;
        // Walking the known roles rather than the server's names fixes the order of the result and
        // drops duplicates and unknown names. If no name is known the list is present but empty,
        // which differs from the absent list left when "userRoles" is missing.
        for (auto role : {veltro::AccountRoleType::account_owner, veltro::AccountRoleType::account_authorized,
                          veltro::AccountRoleType::device_user}) {
            if (containsIgnoringCase(*roles, std::string(veltro::rawValue(role)))) {
                allowed.push_back(role);
            }
        }
        userRoles = std::move(allowed);
    }

    // Both flags are texts, not JSON booleans: "True" counts as set, while "yes", "1" or a missing
    // flag does not.
    const bool requireLogin = lowercased(container.decodeIfPresent<std::string>("requireLogin").value_or("")) == "true";
    const bool authenticate = lowercased(container.decodeIfPresent<std::string>("authenticate").value_or("")) == "true";
    // Tested first so that it outranks requireLogin: authenticate "true" with requireLogin "false"
    // still gives login_2fa_intercept.
    if (authenticate) {
        itemType = veltro::SecurityType::login_2fa_intercept;
    } else if (requireLogin) {
        itemType = veltro::SecurityType::login_intercept;
    } else {
        itemType = veltro::SecurityType::no_login;
    }
}

// Not a full inverse of decoding: an item whose kind was unknown became APP and so maps to
// External.
AemActionTypes ActionListItem::getAEMActionType(Action action) {
    switch (action) {
    case Action::WEBVIEW:
        return AemActionTypes::Webview;
    case Action::NAV:
        return AemActionTypes::Internal;
    case Action::CALL:
        return AemActionTypes::Call;
    default:
        return AemActionTypes::External;
    }
}

std::string ActionListItem::assembleWebViewUri(const std::string& baseURL, const std::string& actionUri) {
    const std::string uri = removeWhiteSpace(actionUri);
    // The empty test must come first, as front() is undefined on an empty string. "/plans" gets
    // the base in front, "plans" does not.
    if (!uri.empty() && uri.front() == '/') {
        return baseURL + uri;
    }
    return uri;
}

std::string ActionListItem::removeWhiteSpace(const std::string& actionUri) {
    return veltro::trimWhitespaceAndNewlines(actionUri);
}

} // namespace rizirara
