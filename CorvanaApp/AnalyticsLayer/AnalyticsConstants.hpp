#pragma once

#include <string_view>

namespace veltro {

// The names the application reports to analytics: context-variable keys,
// fixed values, and the page and action names of the screens. Every text is
// sent exactly as written (case, blanks and punctuation included); a text
// holding "%@" is a format the screen fills with one text.
//
// The names keep their misspellings (`VolitileVariables`,
// `KEY_APP_PAGENAME_ONLCLICK`, the doubled `KEY_APP_APP_` prefix of the
// purchase keys, `PAGE_NAME_CLIKED_`), since the screens and the analytics
// tables name them so. A name's prefix tells its role: `PAGE_NAME_` (or one
// holding `PAGENAME`) a page name, some of which whose texts begin "Clicked"
// or "Displayed" a screen sends as an action name; `ACTION_` an action name;
// `SELF_SERVICE_` and those holding `SELF_SERVICE_TYPE` values of
// "app.selfServiceType"; `PAYMENT_TYPE_`, `ORDER_TYPE_`, `DELIVERY_METHOD_`
// and `SERVICE_TYPE_` values of the keys their screens report them under
// (the payment type, the order type, the delivery, the self-service type).
struct AnalyticsConstants {
    struct ZOPConstants {
        static constexpr std::string_view ID = "id";
        static constexpr std::string_view ACTION = "action";
        static constexpr std::string_view ACTION_CLICK = "click";
        static constexpr std::string_view REPORT_TYPE = "reportType";
        static constexpr std::string_view REPORT_TYPE_APP = "app";
        struct Launch {
            static constexpr std::string_view ACTION_LAUNCH = "start";
            static constexpr std::string_view REPORT_TYPE_LAUNCH = "launcher";
        };
    };
    struct KeyDefinitions {
        static constexpr std::string_view KEY_APP_SITE_SECTION = "app.siteSection";
        static constexpr std::string_view KEY_APP_SITE_SUBSECTION = "app.siteSubSection";
        static constexpr std::string_view KEY_APP_SITE_SUBSUBSECTION = "app.siteSubSubSection";
        static constexpr std::string_view KEY_APP_SELF_SERVICE_COMPLETE = "app.selfServiceComplete";
        static constexpr std::string_view KEY_APP_SELF_SERVICE_INITIATION = "app.selfServiceInitiation";
        static constexpr std::string_view KEY_APP_SELF_SERVICE_TYPE = "app.selfServiceType";
        static constexpr std::string_view KEY_APP_LOGGED_IN_STATUS = "app.loggedInStatus";
        static constexpr std::string_view KEY_APP_LOGIN = "app.login";
        static constexpr std::string_view KEY_APP_MESSAGE = "app.message";
        static constexpr std::string_view KEY_APP_BAN = "app.ban";
        static constexpr std::string_view KEY_APP_AUTOPAY = "app.autopay";
        static constexpr std::string_view KEY_APP_SUBSCRIBER_ID = "app.subscriberID";
        static constexpr std::string_view KEY_APP_SUBSCRIBERS_ON_ACCOUNT = "app.subsOnAcct";
        static constexpr std::string_view KEY_APP_PAGENAME = "app.pageName";
        static constexpr std::string_view KEY_APP_PREVIOUS_PAGENAME = "app.previousPageName";
        static constexpr std::string_view KEY_APP_CHANNEL_PAGE_NAME = "app.channelPageName";
        static constexpr std::string_view KEY_APP_PAGE_WITH_MESSAGE = "app.pageWithMessage";
        static constexpr std::string_view KEY_APP_ACCT_TYPE_SUBTYPE = "app.accountTypeSubType";
        static constexpr std::string_view KEY_APP_TOUCHID_ENABLED = "app.touchIDEnabled";
        static constexpr std::string_view KEY_APP_ERROR_CODES = "app.errorCodes";
        static constexpr std::string_view KEY_APP_ERROR_DIALOG_MESSAGE = "app.errorDialogMessage";
        static constexpr std::string_view KEY_APP_PAGENAME_ONLCLICK = "app.pageNameForOnClick";
        static constexpr std::string_view KEY_APP_WIDGETINTERACTION = "app.widgetInteraction";
        static constexpr std::string_view KEY_APP_DAY_OF_WEEK = "app.dayOfWeek";
        static constexpr std::string_view KEY_APP_HOUR_OF_DAY = "app.hourOfDay";
        static constexpr std::string_view KEY_APP_WEEKEND_WEEKDAY = "app.weekendWeekday";
        static constexpr std::string_view KEY_APP_LANGUAGE = "app.language";
        static constexpr std::string_view KEY_APP_PAGE_URL = "app.pageURL";
        static constexpr std::string_view KEY_APP_NON_OFFER_IMPRESSION = "app.nonOfferImpression";
        static constexpr std::string_view KEY_APP_ERROR_HANDLING = "app.errorHandling";
        static constexpr std::string_view KEY_APP_APP_PRODUCTS = "&&products";
        static constexpr std::string_view KEY_APP_APP_PURCHASE = "app.appPurchase";
        static constexpr std::string_view KEY_APP_APP_UPGRADE = "app.appUpgrade";
        static constexpr std::string_view KEY_APP_APP_ORDER_ID = "app.orderID";
        static constexpr std::string_view KEY_APP_APP_ORDER_TYPE = "app.orderType";
        static constexpr std::string_view KEY_APP_APP_DEVICES_IN_PLAN = "app.devicesInPlan";
        static constexpr std::string_view KEY_APP_APP_USER_ORDER_TYPE = "app.userOrderType";
        static constexpr std::string_view KEY_APP_APP_PAYMENT_TYPE = "app.paymentType";
        static constexpr std::string_view KEY_APP_ANALYTICSID = "app.analyticsId";
        static constexpr std::string_view KEY_APP_PRODVIEW = "app.prodView";
        static constexpr std::string_view KEY_APP_ORDER_ID_PROXY = "app.OrderIdProxy";
        static constexpr std::string_view KEY_APP_SC_OPEN = "app.scOpen";
        static constexpr std::string_view KEY_APP_SC_ADD = "app.scAdd";
        static constexpr std::string_view KEY_APP_SC_CHECKOUT = "app.scCheckout";
        static constexpr std::string_view KEY_APP_FINANCING_OFFERS = "app.CountOfVPOOffersPresented";
        static constexpr std::string_view KEY_APP_FINANCING_OFFER_SELECTION = "app.vpoSelected";
        static constexpr std::string_view KEY_APP_DELIVERY_OPTION_SELECTED = "app.deliveryOptionSelected";
        static constexpr std::string_view KEY_DELIVERY_METHOD = "app.deliveryMethod";
        static constexpr std::string_view KEY_PIS_STORE_ID = "app.storeID";
        static constexpr std::string_view KEY_DEVICES_IN_APP_CART = "app.devicesInAppCart";
        static constexpr std::string_view KEY_APP_SC_REMOVE = "app.scRemove";
        static constexpr std::string_view KEY_APP_UPGRADE_ELIGIBLE = "app.upgradeEligible";
        static constexpr std::string_view KEY_APP_DEVICE_DISPOSITION = "app.deviceDisposition";
        static constexpr std::string_view KEY_APP_DEVICE_TRADED_IN = "app.deviceTradedIn";
        static constexpr std::string_view KEY_APP_DEVICE_TRADED_IN_CARRIER = "app.deviceTradedInCarrier";
        static constexpr std::string_view KEY_APP_DEVICE_TRADED_IN_MANUFACTURER = "app.deviceTradedInMfg";
        static constexpr std::string_view KEY_APP_DEVICE_TRADED_IN_DEVICE = "app.deviceTradedInDevice";
        static constexpr std::string_view KEY_APP_PHONE_LISTING_FILTER = "app.phoneListingFilter";
        static constexpr std::string_view KEY_APP_ADD_A_LINE = "app.appAddALine";
        static constexpr std::string_view KEY_APP_AGREEMENT_CONTRACT_TYPE = "app.agreementContractType";
        static constexpr std::string_view KEY_APP_CONTRACT_TERM = "app.contractTermInMonths";
        static constexpr std::string_view KEY_APP_DURATION = "app.durationInMonths";
        static constexpr std::string_view KEY_APP_TIME_REMAINING = "app.timeRemainingInMonths";
        static constexpr std::string_view KEY_APP_SITE_HIREARCHY = "app.siteHirearchy";
        static constexpr std::string_view KEY_SHOP_FLOW_TYPE = "app.shopFlowType";
        static constexpr std::string_view KEY_QV_CONFIRMATION = "app.quorvelConfirmation";
        static constexpr std::string_view KEY_QV_OVERRIDE = "app.quorvelOverride";
        static constexpr std::string_view KEY_USER_SELECTION = "app.userselection";
        static constexpr std::string_view KEY_QV_PRODVIEW = "app.qvProdView";
        static constexpr std::string_view KEY_ECID = "app.ecid";
    };
    struct ContextVariables {
        static constexpr std::string_view CONTEXT_SITE_SECTION_MY_VELTRO_APP = "MyVeltroApp";
        static constexpr std::string_view CONTEXT_SITE_SECTION_APPLE_BUSINESS_CHAT = "AppleBusinessChat";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_PROFILE = "Profile";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_ACCOUNT = "Account";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_LOGIN = "Login";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_USAGE = "Usage";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_SHOP = "Shop";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_BILLING = "Billing";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_SUPPORT = "Support";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_SETTING = "Settings";
        static constexpr std::string_view CONTEXT_SITE_SUBSUBSECTION_ACCOUNT_INDIVIDUAL = "Individual";
        static constexpr std::string_view CONTEXT_SITE_SUBSUBSECTION_ACCOUNT_SHARED = "Shared";
        static constexpr std::string_view CONTEXT_LOGGED_IN = "logged-in";
        static constexpr std::string_view CONTEXT_NOT_LOGGED_IN = "not logged-in";
        static constexpr std::string_view CONTEXT_LOGGED_IN_BIOMETRIC = "Biometric logged-in";
        static constexpr std::string_view CONTEXT_TRUE = "1";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE = "eStore";
        static constexpr std::string_view CONTEXT_SITE_SUBSECTION_SALES_MARKETING = "Marketing Pages";
        static constexpr std::string_view CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE = "Device";
        static constexpr std::string_view CONTEXT_SITE_SUBSUBSECTION_SALES_LANDING = "Landing Page";
        static constexpr std::string_view CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT = "Checkout";
        static constexpr std::string_view CONTEXT_SITE_SUBSUBSECTION_DEVICE = "Device";
        static constexpr std::string_view MARKETING = "Marketing Pages";
        static constexpr std::string_view PAGE_NAME_ERROR = "Error";
    };
    struct KeyValues {
        static constexpr std::string_view KEY_VALUE_TRUE = "1";
        static constexpr std::string_view VALUE_UNAVAILABLE = "";
        static constexpr std::string_view KEY_VALUE_YES = "yes";
        static constexpr std::string_view KEY_VALUE_NO = "no";
        static constexpr std::string_view KEY_VALUE_EVAR = "eVar120";
    };
    struct CoreVariables {
        static constexpr std::string_view APP_DOMAIN = "app.domain";
        static constexpr std::string_view APP_RELEASE_VERSION_INFO = "app.releaseVersionInformation";
        static constexpr std::string_view APP_SERVER = "app.server";
        static constexpr std::string_view APP_PLATFORM = "app.platform";
        static constexpr std::string_view APP_DEVICE_ID = "app.currentDeviceID";
        static constexpr std::string_view APP_PROCESSING_RULES = "app.processingRuleName";
        static constexpr std::string_view APP_ADVERTISING_ID = "app.advertisingID ";
        static constexpr std::string_view APP_CREDIT_CLASS = "app.creditClass";
    };
    struct VolitileVariables {
        static constexpr std::string_view APP_HOUROFDAY = "app.hourOfDay";
        static constexpr std::string_view APP_DAYOFWEEK = "app.dayOfWeek";
        static constexpr std::string_view APP_WEEKEND_WEEKDAY = "app.weekendWeekday";
        static constexpr std::string_view APP_MD5_NAI = "app.MD5NAI";
        static constexpr std::string_view APP_LAUNCH_TYPE = "app.appLaunchType";
        static constexpr std::string_view APP_LAUNCH_ECID = "app.ecid";
        static constexpr std::string_view VALUE_LAUNCH_ORGANIC = "Organic";
        static constexpr std::string_view VALUE_LAUNCH_PUSH_NOTIFICATION = "Push";
        static constexpr std::string_view APP_BAN = "app.ban";
        static constexpr std::string_view APP_LOGGED_STATUS = "app.loggedInStatus";
        static constexpr std::string_view APP_ACCT_SUBTYPE = "app.accountTypeSubType";
        static constexpr std::string_view APP_SUBSCRIBER_ID = "app.subscriberID";
        static constexpr std::string_view APP_SUBS = "app.subsOnAcct";
    };
    struct ActionConstants {
        static constexpr std::string_view ACTION_NAME_APP_LAUNCH = "app_launch";
        static constexpr std::string_view ACTION_DECLINE_TOUCHID = "Decline Touch ID";
    };
    struct TabLevelConstants {
        static constexpr std::string_view PAGE_NAME_ACCOUNT = "Account";
        static constexpr std::string_view PAGE_NAME_SUPPORT = "Support";
        static constexpr std::string_view PAGE_NAME_BILLING = "Billing";
        static constexpr std::string_view PAGE_NAME_SETTINGS = "Setting";
        static constexpr std::string_view PAGE_NAME_USAGE = "Usage";
    };
    struct LocationPreferencesConstants {
        static constexpr std::string_view LOCATION_PREFERENCE_PAGENAME = "Location and Customer Data Analysis (Location SDK)";
        static constexpr std::string_view LOCATION_PREFERENCE_CHECKED = "Checked";
        static constexpr std::string_view LOCATION_PREFERENCE_UNCHECKED = "Unchecked";
        static constexpr std::string_view LOCATION_PREFERENCE_USER_PREFERNCE = "Location and Customer Data Analysis (Location SDK) %@";
        static constexpr std::string_view LOCATION_PREFERENCE_CONTINUE = "Location and Customer Data Analysis Continue";
    };
    struct SettingsConstants {
        static constexpr std::string_view SETTINGS_LOCATION_PREFERENCE = "Data Analytics %@";
        static constexpr std::string_view SETTINGS_FINGERPRINT_ACCESS = "Fingerprint Access %@";
    };
    struct AccountPreferencesConstants {
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_USERNAME = "Change Username";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_ACCOUNT_PROFILE_SAVED = "Account Profile Saved";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_ACCOUNT_PROFILE = "Account Profile";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_USERNAME_HINT = "Username Hint";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_PASSWORD = "Change Password";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_PASSWORD_HINT = "Password Hint";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_UPGRADE_ELIGIBILITY = "Upgrade Eligibility";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_EMAIL = "Change Email Address";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_CHANGE_EMAIL = "Email";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_SECURITY_QUESTION = "Change Security Question";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_SELECT_SECURITY_QUESTION = "Select Security Question";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_CHANGE_SECURITY_QUESTION = "Security Question";
        static constexpr std::string_view ACTION_ID_TEXT_ME_MY_SQA = "Text me my SQA";
        static constexpr std::string_view ACTION_ID_TEXT_ME_MY_PIN = "Text me my PIN";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_EDIT_USERNAME = "User Name";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_EDIT_PASSWORD = "Password";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_BILLING_ADDRESS = "Change Billing Address";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_UPDATE_BILLING_ADDRESS = "Billing Address";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_PIN = "Change PIN";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_CHANGE_PIN = "Pin";
        static constexpr std::string_view PAGE_NAME_CONFIRM_ADDRESS_UPDATE = "Confirm Address Update";
        static constexpr std::string_view PAGE_NAME_ADDRESS_UPDATE_SUCCESS = "Profile Update Success";
        static constexpr std::string_view PAGE_NAME_SUBSCRIBER_ADDRESS_INFO = "Subscriber Address Information";
        static constexpr std::string_view PAGE_NAME_CHANGE_SUBSCRIBER_ADDRESS = "Change Subscriber Accounts Billing Address";
        static constexpr std::string_view PAGE_NAME_PO_BOX_ALERT = "PO BOX Updating Billing Address";
        static constexpr std::string_view PAGE_NAME_CHANGE_SUBSCRIBER_ADDRESSES = "Change Subscriber Addresses";
        static constexpr std::string_view SELF_SERVICE_TYPE_SUBSCRIBER_ADDRESS = "Subscriber Addresses";
        static constexpr std::string_view PAGE_NAME_EDIT_SUBSCRIBER_ADDRESS = "Edit Subscriber Addresses";
        static constexpr std::string_view PAGE_NAME_UPDATE_SUBSCRIBER_ADDRESS = "Update Subscriber Addresses";
        static constexpr std::string_view PAGE_NAME_PO_BOX_ERROR = "Invalid Address - PO Box";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_CALLER_ID = "Change Caller ID";
        static constexpr std::string_view ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_CALLER_ID = "CallerID - App";
        static constexpr std::string_view ID_ACCOUNT_VIEW_AGREEMENT_BASE = "View Agreement ";
        static constexpr std::string_view ID_ACCOUNT_PAGENAME_SELECT_USER = "Select User";
        // The plans-and-services screen's page. The previous-plan usage screen,
        // opened after a plan change, reports its own page under the usage
        // names (PAGE_NAME_USAGE_MID_PLAN_CHANGE) and not this one: that is the
        // page a person is on there, and no event of that screen is one of
        // the plans-and-services page.
        static constexpr std::string_view ID_ACCOUNT_PLANS_AND_SERVICES = "Plans And Services";
        static constexpr std::string_view ID_ACCOUNT_VIEW_SERVICES = "View Services";
        static constexpr std::string_view PAGE_NAME_CTA_ACCOUNT = "Account CTA";
        static constexpr std::string_view PAGE_NAME_ZUVA_PURCHASE_OPTIONS = "Veltro Zuva Purchase Options";
        static constexpr std::string_view PAGE_NAME_VIEW_AGREEMENTS = "View Agreements";
        static constexpr std::string_view PAGE_NAME_CANCEL_ZUVA_INSTALLMENT_AGREEMENT = "Cancel Veltro Zuva Installment Agreement";
        static constexpr std::string_view PAGE_NAME_UPGRADE_INFORMATION = "Upgrade Information";
        static constexpr std::string_view ACTION_NAME_CLICKED_MDN_SELECTOR = "Clicked MDN Selector";
        static constexpr std::string_view PAGE_NAME_ACCOUNT_LIST_SWIPED = "Account List Swiped";
        static constexpr std::string_view ACTION_VIEW_MY_OTHER_DEVICE = "View My Other Devices";
        // Kept with the account area's names but sent by no screen: the dashboard's
        // add-a-device button and its device-type picker report nothing of their
        // own (a tap there opens the picker or the reservation entry, a pick
        // opens the add-a-line flow), and the flow they open reports its first
        // page under its own name.
        static constexpr std::string_view PAGE_NAME_SELECT_DEVICE_TYPE = "Gross Add - Select Device Type";
        static constexpr std::string_view PAGE_NAME_UPGRADE_NOW = "Upgrade Now";
        static constexpr std::string_view PAGE_NAME_CURRENT_DEVICE_OPTIONS = "Current Device Options";
        static constexpr std::string_view PAGE_NAME_NAVIGATION_MENU = "Navigation Menu";
    };
    struct UsageConstants {
        static constexpr std::string_view PAGE_NAME_USAGE_DETAILS = "View Usage Details";
        static constexpr std::string_view PAGE_NAME_USAGE_SHARED = "Shared Unbilled Usage";
        static constexpr std::string_view PAGE_NAME_USAGE_SHARED_DETAILS = "Shared Unbilled Usage Details";
        static constexpr std::string_view PAGE_NAME_USAGE_MID_PLAN_CHANGE = "Unbilled Usage - Mid Plan Change";
        static constexpr std::string_view PAGE_NAME_UNBILLED_USAGE = "Unbilled Usage";
        static constexpr std::string_view PAGE_NAME_CTA_USAGE = "Usage CTA";
    };
    struct SupportConstants {
        static constexpr std::string_view PAGE_NAME_CONTACT_SUPPORT = "Contact Us";
        static constexpr std::string_view ACTION_NAME_TECH_EXPERT_CHAT_LINK = "TEAC Link - Chat Link";
        static constexpr std::string_view ACTION_NAME_TECH_EXPERT_CALL_LINK = "Speak to a Tech Expert Link - Call Link";
        static constexpr std::string_view WIDGET_CALL_LINK = "Call Link";
        static constexpr std::string_view WIDGET_CHAT_LINK = "Chat Link";
        static constexpr std::string_view PAGE_NAME_REPORT_ISSUE = "Report An Issue";
        static constexpr std::string_view PAGE_NAME_REPORT_ISSUE_LOCATION = "Report An Issue - Choose Location";
        static constexpr std::string_view PAGE_NAME_REPORT_ISSUE_CONFIRMATION = "Report An Issue - Confirmation";
        static constexpr std::string_view PAGE_NAME_REPORT_ISSUE_PROBLEM = "Report An Issue - Problem with the Device";
        static constexpr std::string_view ACTION_NAME_ISSUE_SELECTED = "Report Device Problem - %@";
        static constexpr std::string_view PAGE_NAME_MAINTENANCE = "Maintenance Splash Page";
        static constexpr std::string_view PAGE_NAME_FORCE_UPDATE = "Force Update";
        static constexpr std::string_view PAGE_NAME_SETTINGS = "Settings Page";
        static constexpr std::string_view PAGE_NAME_CTA_SUPPORT = "Support CTA";
        static constexpr std::string_view PAGE_NAME_FIND_STORE = "Find a Store GPS";
        static constexpr std::string_view PAGE_NAME_FIND_STORE_ERROR = "Find A Store - Error";
        static constexpr std::string_view ACTION_FIND_STORE_CLICK = "Find A Store Clicked";
        static constexpr std::string_view ACTION_FIND_STORE_MAP = "Clicked Store In Map";
        static constexpr std::string_view ACTION_FIND_STORE_LIST = "Clicked Store In List";
        static constexpr std::string_view ACTION_FIND_STORE_FAVORITE_STORE = "Clicked Favorite Store";
        static constexpr std::string_view ACTION_FIND_STORE_DIRECTIONS = "Clicked Store Directions";
        static constexpr std::string_view ACTION_FIND_STORE_SEARCH_LIST = "Clicked Search by Text";
        static constexpr std::string_view ACTION_FIND_STORE_SEARCH_MAP = "Search by Map Location";
        static constexpr std::string_view ACTION_FIND_STORE_FILTER = "Clicked Store Search Facet";
        static constexpr std::string_view ACTION_CLICKED_EXTENSION_CTA = "Clicked to Chat With Messages";
    };
    struct BillingConstants {
        static constexpr std::string_view PAGE_NAME_BILLING_LOGIN = "Login";
        static constexpr std::string_view PAGE_NAME_BILLING_SUMMARY = "Bill Summary";
        static constexpr std::string_view PAGE_NAME_BILLING_PASTDUE = "Bill Summary - Past Due";
        static constexpr std::string_view PAGE_NAME_BILLING_FDP = "Bill Summary - FDP";
        static constexpr std::string_view PAGE_NAME_EDIT_PAYMENT = "Edit Payment";
        static constexpr std::string_view PAGE_NAME_SELECT_PAYMENT_METHOD = "Select Payment Method";
        static constexpr std::string_view PAGE_NAME_MAKE_PAYMENT = "Make a Payment";
        static constexpr std::string_view PAGE_NAME_PAYMENT_METHOD_CHANGE_CONFIRMATION = "Payment Method Change Confirmation";
        static constexpr std::string_view PAGE_NAME_PAYMENT_CONFIRMATION = "Payment Confirmation";
        static constexpr std::string_view PAGE_NAME_ADD_PAYMENT_CC = "Add Payment Method - CC";
        static constexpr std::string_view PAGE_NAME_ADD_PAYMENT = "Add Payment Method";
        static constexpr std::string_view PAGE_NAME_SECURITY_CODE_HINT = "Security Code Details";
        static constexpr std::string_view PAGE_NAME_ADD_PAYMENT_ACH = "Add Payment Method - ACH";
        static constexpr std::string_view PAGE_NAME_CHECKING_ACCOUNT_DETAILS = "Checking Account Details";
        static constexpr std::string_view PAGE_NAME_MANAGE_PAYMENT_METHODS = "Manage Payment Methods";
        static constexpr std::string_view PAGE_NAME_PAYMENT_WARNING = "Warning";
        static constexpr std::string_view PAGE_NAME_PAYMENT_ACTIVITY = "Payment Activity";
        static constexpr std::string_view PAGE_NAME_PRIMARY_EXPIRED = "Alert - Autopay Method Expired";
        static constexpr std::string_view PAGE_NAME_AUTOPAY_SETUP = "Autopay Setup";
        static constexpr std::string_view PAGE_NAME_AUTOPAY_CONFIRMATION = "Autopay Confirmation";
        static constexpr std::string_view PAGE_NAME_AUTOPAY_UPDATE_METHOD = "Autopay Update Method";
        static constexpr std::string_view PAGE_NAME_AUTOPAY_CANCEL = "Warning - Autopay Cancel";
        static constexpr std::string_view PAGE_NAME_AUTOPAY_TERMS_CONDITIONS = "Autopay Terms And Conditions";
        static constexpr std::string_view PAGE_NAME_ENROLL_EBILL = "eBill Enrollment";
        static constexpr std::string_view PAGE_NAME_MANAGE_EBILL = "Manage eBill";
        static constexpr std::string_view PAGE_NAME_SERVICE_CREDIT_APPLIED_CLICKED = "Clicked - Service Credit";
        static constexpr std::string_view ID_APP_PAY_BILL = "Pay Bill";
        static constexpr std::string_view PAGE_NAME_POOF_DISPLAYED = "POOF Displayed";
        static constexpr std::string_view PAGE_NAME_CHANGE_PAYMENT_METHOD = "Change Payment Method";
        static constexpr std::string_view PAYMENT_TYPE_ACH = "ACH";
        static constexpr std::string_view PAYMENT_TYPE_CC = "Credit Debit Card";
        static constexpr std::string_view PAYMENT_TYPE_APPLEPAY = "Apple Pay";
        static constexpr std::string_view PAGE_NAME_OVER_PAYMENT = "Overpayment Warning";
        static constexpr std::string_view PAGE_NAME_REVIEW_PAYMENT = "Review Payment";
        static constexpr std::string_view BILLING_WIDGET_INTERACTION = "Save Link";
        static constexpr std::string_view PAGE_NAME_EXPRESS_PAY_MAKE_A_PAYMENT = "Express Pay Make A Payment";
        static constexpr std::string_view PAGE_NAME_EXPRESS_PAY_CONFIRMATION = "Express Pay Confirmation";
        static constexpr std::string_view PAGE_NAME_EXPRESS_PAY_REVIEW_PAYMENT = "Express Pay Review Payment";
        static constexpr std::string_view PAGE_NAME_EXPRESS_PAY_PAYMENT_ERROR = "Express Pay Error";
        static constexpr std::string_view PAGE_NAME_EXPRESS_PAY_BILLING_EXPRESS_PAY = "Express Pay";
        static constexpr std::string_view ACTION_ID_SKANVO_CLICKED = "Clicked - Skanvo Capture";
        static constexpr std::string_view SELF_SERVICE_EXPRESS_PAY = "Express Pay Bill";
    };
    struct BiometricConstants {
        static constexpr std::string_view PAGE_NAME_BIOMETRIC_APP_LAUNCH = "App Launch Confirm OS Touch ID";
        static constexpr std::string_view PAGE_NAME_BIOMETRIC_LOGIN = "Login with Touch ID";
        static constexpr std::string_view PAGE_NAME_CONFIRM_BIOMETRIC = "Confirm Touch ID";
        static constexpr std::string_view PAGE_NAME_DECLINE_TOUCHID = "Decline Touch ID";
        static constexpr std::string_view PAGE_NAME_TOUCHID_CONFIRMED = "Touch ID confirmed";
        static constexpr std::string_view PAGE_NAME_TOUCHID_LOGIN = "Touch ID Login";
        static constexpr std::string_view PAGE_NAME_TOUCHID_LOGIN_BIOMETRIC_ENABLED = "Login – Biometrics Enabled";
        static constexpr std::string_view PAGE_NAME_TOUCHID_TOGGLE = "Toggle Touch ID";
        static constexpr std::string_view PAGE_NAME_TOUCHID_TEXPIRED = "Touch ID Expired";
        static constexpr std::string_view PAGE_NAME_TOUCHID_WARNING = "Warning";
        static constexpr std::string_view PAGE_NAME_TOUCHID_ENABLED_IN_DEVICE = "Enabled";
        static constexpr std::string_view PAGE_NAME_TOUCHID_ENABLED_FOR_APP = "Enabled for app";
        static constexpr std::string_view PAGE_NAME_TOUCHID_DISABLED = "Disabled";
    };
    struct ChatConstants {
        static constexpr std::string_view PAGE_NAME_CHAT_BUTTON_DISPLAYED = "Chat Button Displayed";
        static constexpr std::string_view PAGE_NAME_CHAT_ROUTING_SURVEY = "Chat Routing Survey";
        static constexpr std::string_view PAGE_NAME_CHAT = "Chat";
        static constexpr std::string_view PAGE_NAME_CHAT_API_ERROR = "Chat API Error";
        static constexpr std::string_view ID_SUPPORT_PREFERENCES_SELF_SERVICE_TYPE_IN_APP_CHAT = "In-App Chat";
        static constexpr std::string_view PAGE_NAME_CHAT_MESSAGE = "Chat Message";
        static constexpr std::string_view PAGE_NAME_CHAT_END = "Chat End";
        static constexpr std::string_view PAGE_NAME_CHAT_DONE = "Chat Done";
        static constexpr std::string_view PAGE_NAME_END_OF_CHAT_TIME_OUT = "End of chat - Timeout";
        static constexpr std::string_view PAGE_NAME_END_OF_CHAT_REP_TERMINATE = "End of chat - Representative terminating the chat";
        static constexpr std::string_view PAGE_NAME_GLOBAL_CHAT_ICON = "Global chat icon ";
        static constexpr std::string_view ACTION_NAME_GLOBAL_CHAT_ICON = "Chat Button Clicked";
    };
    struct ZuvaConstants {
        static constexpr std::string_view PAGE_NAME_ZUVA_LEASE = "Zuva Lease";
        static constexpr std::string_view PAGE_NAME_ZUVA_OWNERSHIP_DISPLAYED = "Displayed - Zuva Ownership";
        static constexpr std::string_view PAGE_NAME_ZUVA_OWNERSHIP_CLICKED = "Clicked - Zuva Ownership";
        static constexpr std::string_view PAGE_NAME_ZUVA_OWNERSHIP = "Zuva Ownership";
        static constexpr std::string_view PAGE_NAME_ZUVA_OWNERSHIP_INTERESTED = "Clicked - Zuva Ownership Interested";
        static constexpr std::string_view PAGE_NAME_ZUVA_OWNERSHIP_NOT_INTERESTED = "Clicked - Zuva Ownership Not Interested";
        static constexpr std::string_view PAGE_NAME_ZUVA_OWNERSHIP_SAVE = "Clicked - Zuva Ownership Save";
        static constexpr std::string_view PAGE_NAME_ZUVA_SELECT_AGREEMENT = "Select Agreement";
        static constexpr std::string_view ACTION_NAME_ZUVA_AGREEMENT_SELECTED = "Agreement Selected for ";
        static constexpr std::string_view PAGE_NAME_OWN_IT_NOW = "Own It Now Lump Sum";
        static constexpr std::string_view ID_LUMP_SUM_PURCHASE = "Lump Sum Purchase";
        static constexpr std::string_view PAGE_NAME_LUMP_SUM_PAYMENT_CONFIRMATION = "Lump Sum Payment Confirmation";
        static constexpr std::string_view PAGE_NAME_LUMP_SUMP_ERROR = "Lump Sum Payment Error";
        static constexpr std::string_view PAGE_NAME_LEASE_INFO_PAGE = "Lease Information";
        static constexpr std::string_view LEASE_INFO_CLICKED_CHAT = "Lease Information Clicked Yes To Chat";
        static constexpr std::string_view PAGE_NAME_ZUVA_INSTALLMENT_AGREEMENT = "Veltro Zuva Installment Agreement";
        static constexpr std::string_view ACTION_NAME_CANCEL_INSTALLMENT_AGREEMENT = "Cancel Installment Agreement Clicked";
        static constexpr std::string_view PAGE_NAME_ZUVA_INSTALLMENT_AGREEMENT_CONFIRMATION = "Veltro Zuva Installment Agreement Confirmation Page";
        static constexpr std::string_view PAGE_NAME_ZUVA_INSTALLMENT_AGREEMENT_ERROR = "Veltro Zuva Installment Agreement Error";
        static constexpr std::string_view PAGE_NAME_CLICKED_NO_CANCEL_AGREEMENT = "Clicked NO to Cancel Zuva Agreement";
        static constexpr std::string_view PAGE_NAME_CANCEL_ZUVA_INSTALLMENT_AGREEMENT_Confirmation = "Cancel Veltro Zuva Installment Agreement Confirmation Page";
    };
    struct SalesConstants {
        static constexpr std::string_view ORDER_TYPE_UPGRADE = "Upgrade";
        static constexpr std::string_view ORDER_TYPE_GROSS_ADD = "Gross Add";
        static constexpr std::string_view ORDER_TYPE_MIXED = "Mixed Order Type";
        static constexpr std::string_view ACTION_DEVICE_FILTER = "%@ - Clicked Device Filter";
        static constexpr std::string_view ACTION_FILTER_BY_DEVICE = "Filter by Device - %@";
        static constexpr std::string_view ACTION_FILTER_DEVICE_BY = "Filter Devices By - %@";
        static constexpr std::string_view ACTION_CLICKED_MANUFACTURER = "Clicked %@";
        static constexpr std::string_view PAGE_NAME_SHOP_LANDING = "Shop Landing";
        static constexpr std::string_view PAGE_NAME_SHOP_LANDING_WATCH = "Shop Landing Watches";
        static constexpr std::string_view PAGE_NAME_SHOP_LANDING_TABLET = "Shop Landing Tablets";
        static constexpr std::string_view PAGE_NAME_SHOP_LANDING_OTHER = "Shop Landing Other";
        static constexpr std::string_view PAGE_NAME_DEVICE_WALL = "%@ - Device Wall";
        static constexpr std::string_view ACTION_SORT_DEVICE = "%@ - Clicked Sort Devices";
        static constexpr std::string_view SORT_DEVICE_BY = "Sort Device By - %@";
        static constexpr std::string_view PAGE_NAME_CURRENT_DEVICE_OPTIONS = "%@ - Current Device Options";
        static constexpr std::string_view PAGE_NAME_DEVICE_OVERVIEW = "%@ - Device Overview";
        static constexpr std::string_view ACTION_ADD_UPGRADE_TO_CART = "Add To Cart";
        static constexpr std::string_view PAGE_NAME_UPGRADE_DEVICE_AGREEMENT = "%@ - Device Agreement";
        static constexpr std::string_view PAGE_NAME_UPGRADE_SUMMARY = "%@ - Summary";
        static constexpr std::string_view PAGE_NAME_UPGRADE_WIRELESS_TERMS_AND_CONDITIONS = "%@ - Wireless Terms and Conditions";
        static constexpr std::string_view PAGE_NAME_UPGRADE_LOAN_TERMS_AND_CONDITIONS = "Upgrade - Loan Terms and Conditions";
        static constexpr std::string_view PAGE_NAME_EDIT_PERSONAL_INFORMATION = "%@ - Edit Personal Information";
        static constexpr std::string_view PAGE_NAME_DELIVERY_OPTIONS = "%@ - Delivery";
        static constexpr std::string_view PAGE_NAME_UPGRADE_PIS_OPTION = "%@ - PIS Select Options";
        static constexpr std::string_view PAGE_NAME_UPGRADE_PIS_FIND_STORE = "%@ - Search for Store";
        static constexpr std::string_view PAGE_NAME_UPGRADE_PIS_STORE_DETAILS = "%@ - View Pickup Store Details";
        static constexpr std::string_view PAGE_NAME_UPGRADE_INVALID_ADDRESS = "%@ - Invalid Address";
        static constexpr std::string_view PAGE_NAME_UPGRADE_ORDER_CONFIRMATION = "%@ - Order Confirmation";
        static constexpr std::string_view PAGE_NAME_UPGRADE_SELECT_PHONE = "%@ - Device Details";
        // Read by no screen yet.
        static constexpr std::string_view PAGE_NAME_UPGRADE_SHOP_VELTRO = "Upgrade - Shop Veltro.example";
        static constexpr std::string_view PAGE_NAME_UPGRADE_ENTER_PAYMENT_METHOD = "%@ - Enter Payment Method";
        // Read by no screen yet.
        static constexpr std::string_view PAGE_NAME_UPGRADE_RETURN_DETAILS = "%@ - ";
        static constexpr std::string_view PAGE_NAME_UPGRADE_PIS_ERROR = "%@ - No Stores In Stock - Error";
        static constexpr std::string_view PAGE_NAME_UPGRADE_PIS_NOSTOCK_MESSAGE = "No Stores In Stock";
        static constexpr std::string_view PAGE_NAME_UPGRADE_ERROR = "%@ - Error";
        // Read by no screen yet, as the next one.
        static constexpr std::string_view ACTION_EQUIPMENT_PROTECTION = "Protect Your Device";
        static constexpr std::string_view PAGE_NAME_RETURN_CURRENT_DEVICE = "Return Current Device and Cancel Installment Agreement";
        static constexpr std::string_view ACTION_PIS_STORE_SELECTED = "Selected New Store";
        static constexpr std::string_view ACTION_PIS_STORE_SELECT_WIDGET = "App Store Select for Pick Up";
        static constexpr std::string_view ACTION_SUBMIT_ORDER = "Submit Order";
        static constexpr std::string_view ACTION_PIS_STORE_DIRECTIONS = "Clicked Directions to store";
        static constexpr std::string_view ACTION_PIS_STORE_DIRECTIONS_WIDGET = "App Get Directions to Store";
        static constexpr std::string_view ACTION_PIS_ADD_CALENDAR = "Clicked Add Appointment to Calendar";
        static constexpr std::string_view ACTION_PIS_ADD_CALENDAR_WIDGET = "App Add Appointment to Calendar";
        static constexpr std::string_view ENROLL_AUTO_UPGRADE = "Enroll in Auto Upgrade";
        static constexpr std::string_view PAGE_NAME_SELECT_PROTECTION = "%@ - Select Device Protection";
        static constexpr std::string_view PAGE_NAME_PROTECTION_OPTION_REMINDER = "%@ - Protection Option - Reminder";
        static constexpr std::string_view PAGE_NAME_CLIKED_CONTINUE_WITH_PROTECTION = "%@ - Clicked Continue With Protection";
        static constexpr std::string_view PAGE_NAME_CLIKED_CONTINUE_WITHOUT_PROTECTION = "%@ - Clicked Continue Without Protection";
        static constexpr std::string_view ACTION_NAME_CLIKED_CONTINUE_WITH_PROTECTION = "Clicked Continue With Protection";
        static constexpr std::string_view ACTION_NAME_CLIKED_CONTINUE_WITHOUT_PROTECTION = "Clicked Continue Without Protection";
        // The protection choice page's Cancel tap; that page offers no Cancel
        // (it is left by Back, Skip or Continue), so nothing sends this name.
        static constexpr std::string_view ACTION_NAME_CANCEL_CPX = "Clicked Cancel on Choose CPX";
        static constexpr std::string_view ACTION_NAME_CLICKED_VIEW_CPX = "Clicked view CPX ";
        static constexpr std::string_view DELIVERY_METHOD_STH = "Ship to Home";
        static constexpr std::string_view DELIVERY_METHOD_PIS = "Pick Up In Store";
        static constexpr std::string_view PAGE_NAME_REVIEW_CART = "%@ - Review Your Cart";
        static constexpr std::string_view PAGE_NAME_CART_DETAILS = "%@ - Cart Details";
        static constexpr std::string_view PAGE_NAME_EDIT_PACKAGE = "Edit Package Modal";
        static constexpr std::string_view PAGE_NAME_REMOVE_PACKAGE = "Remove Package Modal";
        static constexpr std::string_view ACTION_NAME_EDIT_PACKAGE = "Edit Package in Cart";
        static constexpr std::string_view ACTION_NAME_REMOVE_PACKAGE = "Remove Package from Cart";
        static constexpr std::string_view PAGE_NAME_SALES_VIEW_AGREEMENTS = "%@ - View Agreements";
        static constexpr std::string_view PAGE_NAME_EMPTY_CART = "Empty Cart";
        static constexpr std::string_view PAGE_NAME_CHOOSE_FLOW = "Choose Upgrade or Gross Add";
        static constexpr std::string_view PAGE_NAME_SEE_ALL_DEALS = "%@ - See All Deals";
        static constexpr std::string_view PAGE_NAME_ZOOM_VIEW = "%@ - Zoom View";
        static constexpr std::string_view PAGE_NAME_AAL_TRADEIN = "%@ - Trade in a Competitors Device";
        static constexpr std::string_view ACTION_NAME_TRADE_IN_ACCEPTED = "%@ - Trade In Accepted";
        static constexpr std::string_view PAGE_NAME_PORT_IN = "%@ - Number Setup";
        static constexpr std::string_view PAGE_NAME_FINANCING_OFFERS = "%@ - VPO Financing Offers";
        static constexpr std::string_view PAGE_NAME_FINANCING_OFFER_DETAILS = "%@ - VPO Compare Financing Offer";
        static constexpr std::string_view ACTION_NAME_SELECTED_OFFER = "VPO Financing Offer Clicked";
        static constexpr std::string_view PAGE_NAME_ORDER_DETAILS = "%@ - Order Details";
        static constexpr std::string_view PAGE_NAME_PLAN_WALL = "%@ - Plan Wall";
        static constexpr std::string_view PAGE_NAME_PLAN_DETAILS = "%@ - Plan Details";
        static constexpr std::string_view ACTION_PLAN_SELECTED = "%@ - Plan Selected";
    };
    struct LumoraConstants {
        static constexpr std::string_view QUORVEL = "Quorvel";
        static constexpr std::string_view QUORVEL_PRE_ORDER = "Quorvel PreOrder";
        static constexpr std::string_view PAGE_NAME_QV_SPLASH = "Quorvel Info";
        // Read by no screen yet.
        static constexpr std::string_view PAGE_NAME_QV_CAMPAIGN = "Quorvel Campaign";
        static constexpr std::string_view PAGE_NAME_QV_SELECT_DEVICE_TYPE = "Select Quorvel Device Type";
        static constexpr std::string_view PAGE_NAME_QV_DEVICE_WALL = "%@ - Quorvel Device Wall";
        static constexpr std::string_view PAGE_NAME_QV_PDP = "%@ - Quorvel Device Details";
        static constexpr std::string_view PAGE_NAME_QV_CONFIRMATION = "%@ - Quorvel Device Confirmation";
        static constexpr std::string_view ACTION_FAQ_CLICKED = "Clicked Quorvel FAQ";
        static constexpr std::string_view PAGE_NAME_MANAGE_QV = "Manage Quorvel";
        static constexpr std::string_view PAGE_NAME_MANAGE_PRE_ORDER = "Complete Pre-Order";
        static constexpr std::string_view PAGE_NAME_CHANGE_SELECTION = "Change Quorvel Selection";
        static constexpr std::string_view PAGE_NAME_CANCEL_SELECTION = "Cancel Quorvel Selection";
        static constexpr std::string_view ACTION_NAME_MANAGE_RESERVATIONS = "Clicked Manage My Reservations";
        static constexpr std::string_view ACTION_NAME_GET_QUORVEL = "Clicked Get Quorvel";
        static constexpr std::string_view ACTION_NAME_COMPLETE_PREORDER = "Clicked Complete Preorder";
        static constexpr std::string_view PAGE_NAME_QV_DEVICE_OVERVIEW = "Quorvel Device Overview";
        static constexpr std::string_view PAGE_NAME_CHOOSE_INTENT = "Choose Quorvel Upgrade or Gross Add";
        static constexpr std::string_view PAGE_NAME_CAMPAIGN_LOADING_PAGE = "Campaign Loading Page";
    };
    struct LoginConstants {
        static constexpr std::string_view PAGE_NAME_FORGOT_USERNAME_CLICKED = "Forgot Username";
        static constexpr std::string_view PAGE_NAME_FORGOT_USERNAME_CANCEL_CLICKED = "Forgot Username Cancel Clicked";
        static constexpr std::string_view PAGE_NAME_SENT_VIA_EMAIL = "Forgot Username sent via Email";
        static constexpr std::string_view PAGE_NAME_SENT_VIA_TEXT = "Forgot Username Sent via Text";
        static constexpr std::string_view PAGE_NAME_FORGOT_PASSWORD = "Forgot Password";
        static constexpr std::string_view PAGE_NAME_FORGOT_PASSWORD_CANCEL_CLICKED = "Forgot Password Cancel Clicked";
        static constexpr std::string_view PAGE_NAME_RESET_PASSWORD = "Reset Password";
        static constexpr std::string_view PAGE_NAME_RESET_PASSWORD_CANCEL_CLICKED = "Reset Password Cancel Clicked";
        static constexpr std::string_view PAGE_NAME_RESET_PASSWORD_SAVE_CLICKED = "Reset Password Save Clicked";
        static constexpr std::string_view SERVICE_TYPE_USERNAME = "In-App Forgot Username";
        static constexpr std::string_view SERVICE_TYPE_PASSWORD = "In-App Forgot Password";
    };
    struct AuthConstants {
        static constexpr std::string_view PAGE_NAME_MAG_AUTHENTICATION_FAILURE = "Mag Authentication Failure";
        static constexpr std::string_view LAUNCH_3D_TOUCH = "3D Touch Launch";
        static constexpr std::string_view LAUNCH = "Launch";
    };
};

// Names of sign-in events of the crash-report and usage-event service.
struct UsageEventAnalyticsConstant {
    static constexpr std::string_view ANALYTICS_MESSAGE_ID = "MessageId";
    struct Login {
        static constexpr std::string_view LOGIN_METHOD_MAG = "MAG";
        static constexpr std::string_view LOGIN_METHOD_FORM = "FORM";
        static constexpr std::string_view LOGIN_METHOD_TOUCH = "TOUCH";
        static constexpr std::string_view LOGIN_EVENT_SUCCESS = "LOGIN SUCCESS";
        static constexpr std::string_view LOGIN_EVENT_FAILED = "LOGIN FAILED";
    };
    struct CoreVariables {
        static constexpr std::string_view SUCCESS = "success";
        static constexpr std::string_view CUSTOM_ATTRIBUTES = "customAttributes";
    };
};

} // namespace veltro
