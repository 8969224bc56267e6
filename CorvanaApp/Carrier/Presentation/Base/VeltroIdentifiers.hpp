#pragma once

#include <array>
#include <string_view>

namespace veltro {

// The texts by which the application names actions: the ids of the server's
// action-list rows and call-to-action items, the ids screens give the rows they
// build, the five tab ids, three deep-link paths, three local-notification ids
// and the Apple Pay payment option. The content server names the same ids, so
// every value is fixed and case-sensitive.
struct VeltroIdentifiers {
    static constexpr std::string_view APPLE_PAY = "APPLE_PAY";

    struct ChatIdentifiers {
        static constexpr std::string_view CHAT_LIVE_NOTIFICATION = "CHAT_LIVE_NOTIFICATION";
        static constexpr std::string_view CHAT_SURVEY_NOTIFICATION = "CHAT_SURVEY_NOTIFICATION";
    };
    struct QVIndentifiers {
        static constexpr std::string_view QV_RESERVE_NOTIFICATION = "QV_RESERVE_NOTIFICATION";
    };

    struct ActionItemIdentifiers {
        // The tab ids; the tab switch of the deep-link router takes the same five.
        static constexpr std::string_view ACCOUNT_TAB = "ACCOUNT_TAB";
        static constexpr std::string_view BILLING_TAB = "BILLING_TAB";
        static constexpr std::string_view USAGE_TAB = "USAGE_TAB";
        static constexpr std::string_view SUPPORT_TAB = "SUPPORT_TAB";
        static constexpr std::string_view SHOP_TAB = "SHOP_TAB";

        struct Dashboard {
            static constexpr std::string_view VIEW_BILL = "VIEW_BILL";
            static constexpr std::string_view VIEW_BILL_BTN = "VIEW_BILL_BTN";
            static constexpr std::string_view ADD_DEVICE_BTN = "ADD_DEVICE_BTN";
            static constexpr std::string_view ADD_FAMILY_BTN = "ADD_FAMILY_BTN";
            static constexpr std::string_view ADD_A_LINE = "AAL";
            static constexpr std::string_view VIDEO_CHOICE_SIGNUP = "VIDEO_CHOICE_SIGNUP";
            static constexpr std::string_view VIDEO_CHOICE_MANAGE = "VIDEO_CHOICE_MANAGE";
        };
        struct AccountTab {
            static constexpr std::string_view ZUVA_CTA = "ZUVA_CTA";
            // Deep-link path of the pending-agreement cancellation (lower case, with its slash).
            static constexpr std::string_view IB_PPO_CANCEL = "/app/zuvacancel";
            static constexpr std::string_view PLANS_SERVICES = "PLANS_SERVICES";
            static constexpr std::string_view PROFILE = "PROFILE";
            static constexpr std::string_view FAQ = "FAQ";
            static constexpr std::string_view SELECT_PLAN = "SELECT_PLAN";
            static constexpr std::string_view VIEW_SERVICES = "VIEW_SERVICES";
            static constexpr std::string_view AGREEMENT = "AGREEMENT";
            static constexpr std::string_view ZUVA_PREFERENCE = "ZUVA_PREFERENCE";
            static constexpr std::string_view SECURITY_QUESTIONS = "SECURITY_QUESTIONS";
            static constexpr std::string_view UPGRADE = "UPGRADE";
            static constexpr std::string_view VORN_INTENT = "VORN_INTENT";
            static constexpr std::string_view GET_DEVICE_UPGRADE_BTN = "GET_DEVICE_UPGRADE_BTN";
            static constexpr std::string_view EARLY_UPGRADE_BTN = "EARLY_UPGRADE_BTN";
            static constexpr std::string_view FULLPRICE_UPGRADE_BTN = "FULLPRICE_UPGRADE_BTN";
            static constexpr std::string_view UPGRADE_BTN = "UPGRADE_BTN";
            static constexpr std::string_view VORN_INTENT_BTN = "VORN_INTENT_BTN";
            static constexpr std::string_view CART_BTN = "CART_BTN";
            static constexpr std::string_view CART_ACTION = "CART";
            static constexpr std::string_view SHOP_INTENT = "SHOP_INTENT";
            static constexpr std::string_view MANAGE_RESERVATION = "QV_CHG_RESERVATION";
            static constexpr std::string_view GET_READY_UPGRADE = "GET_READY_UPGRADE";
            static constexpr std::string_view PRE_ORDER_UPGRADE = "PRE_ORDER_UPGRADE";
        };
        struct BillingTab {
            static constexpr std::string_view AUTOPAY_ENROLL = "AUTOPAY_ENROLL";
            static constexpr std::string_view PAYMENT_METHOD_ADD = "PAYMENT_METHOD_ADD";
            static constexpr std::string_view PAYMENT_METHOD_MANAGE = "PAYMENT_METHOD_MANAGE";
            static constexpr std::string_view SELECT_PAYMENT = "SELECT_PAYMENT";
            static constexpr std::string_view AUTOPAY_MANAGE = "AUTOPAY_MANAGE";
            static constexpr std::string_view PAYMENT_ACTIVITY = "PAYMENT_ACTIVITY";
            static constexpr std::string_view MANAGE_AUTOPAY = "MANAGE_AUTOPAY";
            static constexpr std::string_view ENROLL_EBILL = "ENROLL_EBILL";
            static constexpr std::string_view BILLPDF = "BILLPDF";
            // Mixed case, unlike every other id.
            static constexpr std::string_view QUICK_PAY = "QuickPay";
        };
        struct UsageTab {
            static constexpr std::string_view PREVIOUS_USAGE = "PREVIOUS_USAGE";
            static constexpr std::string_view USAGE_KEY = "USAGE_KEY";
        };
        struct SupportTab {
            // Deep-link path of network-issue reporting.
            static constexpr std::string_view ZIDIZADE_ISSUE = "/app/zidizade";
            static constexpr std::string_view CONTACT_OUTBOUND = "CONTACT_OUTBOUND";
            static constexpr std::string_view ISSUE_CONFIRM = "ISSUE_CONFIRM";
            // Deep-link path of the chat.
            static constexpr std::string_view CHAT_URL = "/app/chat";
            // The chat row, and the action URI that means the native chat.
            static constexpr std::string_view CHAT = "CHAT";
            static constexpr std::string_view CHAT_ID = "CHAT";
            static constexpr std::string_view CHATPAGE = "CHATPAGE";
            static constexpr std::string_view FIND_STORE = "FIND_STORE";
            static constexpr std::string_view CHAT_BUSY = "CHAT_BUSY";
            static constexpr std::string_view ABC_CTA = "ABC_CTA";
            static constexpr std::string_view ACKNOWLEDGEMENT = "ACKNOWLEDGEMENT";
            static constexpr std::string_view TECH_EXPERT = "TECH_EXPERT";
            static constexpr std::string_view CALL_TECH_EXPERT = "CALL_TECH_EXPERT";
        };
        struct Shop {
            static constexpr std::string_view ADD_A_LINE = "AAL";
        };

        // The rows the application asks the action list for by id, through the
        // content-row lookup (any tab, letter case ignored): the cart and chat
        // icons, the profile icon, the Dashboard's add-a-line choice, the Shop
        // filter's action, the reservation entries, the lease rows of the
        // account landing and the line cards, and the reservation reminder.
        // Without the row the tap that needs it can only report an error.
        static constexpr std::array<std::string_view, 11> ROWS_LOOKED_UP{
            AccountTab::CART_BTN,           SupportTab::CHAT_ID,           AccountTab::PROFILE,
            Dashboard::ADD_A_LINE,          AccountTab::SHOP_INTENT,       AccountTab::GET_READY_UPGRADE,
            AccountTab::MANAGE_RESERVATION, AccountTab::PRE_ORDER_UPGRADE, AccountTab::ZUVA_CTA,
            AccountTab::AGREEMENT,          QVIndentifiers::QV_RESERVE_NOTIFICATION,
        };
        // The rows the Dashboard, the line cards and the account landing pick
        // from the Account tab's content by id (exact letter case), for a
        // button's title and action; a missing row leaves the button blank.
        static constexpr std::array<std::string_view, 10> ACCOUNT_CONTENT_ROWS{
            Dashboard::VIEW_BILL_BTN,          Dashboard::ADD_DEVICE_BTN,        Dashboard::ADD_FAMILY_BTN,
            AccountTab::UPGRADE_BTN,           AccountTab::GET_DEVICE_UPGRADE_BTN, AccountTab::EARLY_UPGRADE_BTN,
            AccountTab::FULLPRICE_UPGRADE_BTN, AccountTab::GET_READY_UPGRADE,    AccountTab::MANAGE_RESERVATION,
            AccountTab::PRE_ORDER_UPGRADE,
        };
    };
};

} // namespace veltro
