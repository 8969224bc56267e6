#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/ActionList/Action.hpp"
#include "Rizirara/Domain/ActionList/AemActionTypes.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"
#include "VeltroCommon/Shared/Constants/SecurityType.hpp"

namespace rizirara {

// One server-driven row or call to action. Made only by decoding, where the
// server's wording becomes the application's: the action kind an Action, a
// relative web link a full one, the two sign-in flags one SecurityType, role
// names roles. Read-only afterwards.
// Nothing derives from it, so class operations a subclass might override
// are static members, called through the class as the
// application calls getAEMActionType (and its decoding constructor cannot be
// virtual in C++).
class ActionListItem final : public veltro::BaseEntity {
public:
    // Throws a DecodingError when "title", "actionType" or "actionUri" is
    // missing or null, or any member has another JSON type than a string
    // ("userRoles": an array of strings).
    explicit ActionListItem(const veltro::Decoder& decoder);

    // The server kind of an action code: WEBVIEW, NAV and CALL map back to
    // their kind, every other code to External.
    static AemActionTypes getAEMActionType(Action action);

    std::string id;                                        // "noID" when absent
    std::string itemTitle;                                 // "title"
    std::string itemText;                                  // "subtitle", empty when absent
    Action itemAction = Action::APP;                       // from "actionType"
    std::string itemActionUri;                             // "actionUri", rewritten by kind
    std::string itemActionUriExtra;                        // empty when absent
    std::string itemImage;                                 // "icon", empty when absent
    veltro::SecurityType itemType = veltro::SecurityType::no_login;
    std::optional<std::vector<veltro::AccountRoleType>> userRoles;  // none when absent
    std::string analyticsId;                               // empty when absent
    std::optional<std::string> color;
    std::optional<std::string> minAppVersion;              // "minimumAppVersion"

private:
    // A trimmed URI that begins with "/" after the web base link; any other
    // trimmed URI as it stands (an empty one stays empty).
    static std::string assembleWebViewUri(const std::string& baseURL, const std::string& actionUri);
    static std::string removeWhiteSpace(const std::string& actionUri);
};

} // namespace rizirara
