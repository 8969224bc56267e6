#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// An inline alert or call-to-action row, drawn as the kit's alert banner: an
// icon, a title and a subtitle on a coloured background.
class ListRowAlertViewItem : public veltroui::ListRowItem {
public:
    // The phone's initialiser asks every caller for a colour, an analytics
    // id and a security type; here they are named fields like the others,
    // left at none and no sign-in when not given, the base row's own
    // defaults: every screen that makes an alert row sets all three (the
    // banners from the server's record, the support tab's chat row), and a
    // row made without them is still a valid banner.
    struct AlertParams {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<std::string> actionURI{};
        // The alert banner's cell when none is given: an item without a
        // template names no cell, and a banner row made so would be dropped
        // from its table instead of drawn as the banner it is.
        std::optional<std::string> template_{};
        // Background colour as hex text ("#ffffff").
        std::optional<std::string> color{};
        std::optional<std::string> analyticsId{};
        std::optional<std::string> extra{};
        SecurityType type = SecurityType::no_login;
        std::optional<std::vector<AccountRoleType>> rolesAllowed{};
        std::optional<platform::AttributedString> attributedTitle{};
        std::optional<platform::AttributedString> attributedSubTitle{};
        // Image name of the banner icon; none given as none stays none.
        std::optional<std::string> icon = std::string("arrow-cta");
        std::optional<std::string> minAppVersion{};
    };

    explicit ListRowAlertViewItem(AlertParams params);
    static std::shared_ptr<ListRowAlertViewItem> make(AlertParams params) {
        return std::make_shared<ListRowAlertViewItem>(std::move(params));
    }

    // The fixed height of every alert row: the kit's banner height.
    static double cellHt();

    std::optional<std::string> icon;
    std::optional<std::string> color;
};

} // namespace veltro
