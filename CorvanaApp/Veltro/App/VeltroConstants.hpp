#pragma once

#include <string_view>

// Fixed values that several of the application's features share. A table of
// names only: nothing here is made or changed at run time.
namespace veltro::VeltroConstants {

// Point size of chat message text.
inline constexpr int CHAT_TEXT_SIZE = 15;

// Chat polling intervals in seconds: ordinary, in the background, while
// queued for an agent, after a request failed for lack of a network.
inline constexpr double GET_MESSAGE_FREQUENCY_REGUALR = 1;
inline constexpr double GET_MESSAGE_FREQUENCY_BACKGROUND = 2;
inline constexpr double GET_MESSAGE_FREQUENCY_QUEUED = 15;
inline constexpr double GET_MESSAGE_FREQUENCY_NO_NETWORK = 30;
// Delays in seconds of the chat survey invitation and of the reservation
// reminder when its row names no delay.
inline constexpr double SURVEY_NOTIFICATION_SCHEDULE_TIME = 5;
inline constexpr double QV_NOTIFICATION_SCHEDULE_TIME = 45;
// The chat's going-to-the-background notice reads its delay here rather
// than from a second 5 s of its own, so the two cannot drift apart.
inline constexpr double CHAT_NOTIFICATION_SCHEDULE_TIME = 5;
// Reason code of the chat started from the lease details screen.
inline constexpr std::string_view FMV_CHAT_REASON_CODE = "R006";
// Query parameter of the marketing visitor id in universal and push links.
inline constexpr std::string_view ECID = "ecid";
// Support number of the in-home signal booster.
inline constexpr std::string_view QUILLON_CARE_PHONE_NUMBER = "800-555-0142";

namespace SalesContentConstants {
// Placeholder in delivery-option texts, replaced by the option's price.
inline constexpr std::string_view PRICE_DYNAMIC_KEY = "{{price}}";
} // namespace SalesContentConstants

// Header names of the push-registration service.
namespace XRKHeaders {
inline constexpr std::string_view API_KEY_HEADER = "x-aky";
inline constexpr std::string_view MDN_HEADER = "x-pcs-mdn";
} // namespace XRKHeaders

// Keychain service of the stored tokens and the access group of each build
// kind. The framework set-up does not take them from here: it takes the
// service and the groups from the build kind's settings file
// (Resources/Settings_*.plist), which VeltroCommon reads itself and which every
// build kind, production included, carries (BuildFlags::isQA). The tokens and
// biometric credentials already stored on a machine sit under the service
// that file names, "com.veltro.myveltro.tokens"; handing the framework this
// table's service instead would leave them unreadable and sign every person
// out. The groups here are those of the settings files, and a test keeps the
// two tables in step.
namespace Keychain {
inline constexpr std::string_view Service = "AuthenticationMessageBeta";
inline constexpr std::string_view Group = "VLTTEAM001.com.veltro.myveltro";
namespace QA {
inline constexpr std::string_view Group = "VLTTEAM001.com.veltro.myveltro.qa";
} // namespace QA
namespace PREPROD {
inline constexpr std::string_view Group = "VLTTEAM001.com.veltro.myveltro.preprod";
} // namespace PREPROD
} // namespace Keychain

// App group of the shared user defaults of each build kind: the analytics
// start-up names its suite with them, the framework set-up takes the same
// names from the settings files.
namespace Defaults {
inline constexpr std::string_view Group = "group.com.veltro.myveltro";
namespace QA {
inline constexpr std::string_view Group = "group.com.veltro.myveltro.qa";
} // namespace QA
namespace PREPROD {
inline constexpr std::string_view Group = "group.com.veltro.myveltro.preprod";
} // namespace PREPROD
} // namespace Defaults

} // namespace veltro::VeltroConstants
