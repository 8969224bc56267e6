#pragma once

#include <string_view>

namespace veltro {

// Constants of the application's shared components.
struct VeltroConstants {
    // Point size of chat message text.
    static constexpr int CHAT_TEXT_SIZE = 15;

    // Chat polling intervals in seconds: ordinary, in the background, while
    // queued for an agent, after a request failed for lack of a network.
    static constexpr double GET_MESSAGE_FREQUENCY_REGUALR = 1;
    static constexpr double GET_MESSAGE_FREQUENCY_BACKGROUND = 2;
    static constexpr double GET_MESSAGE_FREQUENCY_QUEUED = 15;
    static constexpr double GET_MESSAGE_FREQUENCY_NO_NETWORK = 30;
    // Delays in seconds of the chat survey invitation and of the reservation
    // reminder when its row names no delay.
    static constexpr double SURVEY_NOTIFICATION_SCHEDULE_TIME = 5;
    static constexpr double QV_NOTIFICATION_SCHEDULE_TIME = 45;
    // The chat's going-to-the-background notice reads its delay here rather
    // than from a second 5 s of its own, so the two cannot drift apart.
    static constexpr double CHAT_NOTIFICATION_SCHEDULE_TIME = 5;
    // Reason code of the chat started from the lease details screen.
    static constexpr std::string_view FMV_CHAT_REASON_CODE = "R006";
    // Query parameter of the marketing visitor id in universal and push links.
    static constexpr std::string_view ECID = "ecid";
    // Support number of the in-home signal booster.
    static constexpr std::string_view QUILLON_CARE_PHONE_NUMBER = "800-555-0142";

    struct SalesContentConstants {
        // Placeholder in delivery-option texts, replaced by the option's price.
        static constexpr std::string_view PRICE_DYNAMIC_KEY = "{{price}}";
    };
    // Header names of the push-registration service.
    struct XRKHeaders {
        static constexpr std::string_view API_KEY_HEADER = "x-aky";
        static constexpr std::string_view MDN_HEADER = "x-pcs-mdn";
    };
    // Keychain service of the stored tokens and the access group of each build kind.
    struct Keychain {
        static constexpr std::string_view Service = "AuthenticationMessageBeta";
        static constexpr std::string_view Group = "VELTROTEAM.com.veltro.myveltro";
        struct QA {
            static constexpr std::string_view Group = "VELTROTEAM.com.veltro.myveltro.qa";
        };
        struct PREPROD {
            static constexpr std::string_view Group = "VELTROTEAM.com.veltro.myveltro.preprod";
        };
    };
    // App group of the shared user defaults of each build kind.
    struct Defaults {
        static constexpr std::string_view Group = "group.com.veltro.myveltro";
        struct QA {
            static constexpr std::string_view Group = "group.com.veltro.myveltro.qa";
        };
        struct PREPROD {
            static constexpr std::string_view Group = "group.com.veltro.myveltro.preprod";
        };
    };
};

} // namespace veltro
