/*
 * Holds the literal strings used in form answers, grouped into keys, values and row identifiers.
 * Everything is a compile-time constant, so no object is ever needed. The groups reuse some
 * constant names with different texts, so the group's name is part of the choice.
 */
#pragma once

namespace rizirara {

// The names and fixed texts of the answers to the forms a chat agent pushes.
// Every value is part of the contract with the chat service: used exactly as written.
struct ChatConstants {
    // These are plain character pointers. Compare them by content, for instance through
    // std::string, because == between two pointers compares addresses. The spelling style varies
    // from key to key, so a value cannot be derived from its constant's name.
    struct FormKeys {
        static constexpr const char* FORM_ID = "Form_ID";
        static constexpr const char* DATA = "data";
        static constexpr const char* AUTOMATON_ID = "automatonID";
        // Not interchangeable with AUTOMATON_ID: that one is "automatonID", this one is hyphenated
        // and all lower case.
        static constexpr const char* DATA_AUTOMATON_ID = "data-automaton-id";
        static constexpr const char* AUTOMATON_DATAPASS = "Automaton-Datapass";
        static constexpr const char* SCHEDULE_PAYMENT_DATE = "Schedule_Payment_Date";
        static constexpr const char* FIRST_PAYMENT_DATE = "First_Payment_Date";
        static constexpr const char* SECOND_PAYMENT_DATE = "Second_Payment_Date";
        static constexpr const char* PAYMENT_AMOUNT = "Payment_Amount";
        static constexpr const char* CARD_NUMBER = "Card_Number";
        static constexpr const char* EXP_DATE = "Exp_Date";
        static constexpr const char* SECURITY_CODE = "Security_Code";
        static constexpr const char* ZIP_CODE = "Zip_Code";
        static constexpr const char* BANK_ACCOUNT_NUMBER = "Bank_Account_Number";
        static constexpr const char* ROUTING_NUMBER = "Routing_Number";
        // A different key from EXP_DATE, whose text is "Exp_Date"; swapping them changes the field
        // name sent.
        static constexpr const char* EXPIRATION_DATE = "Expiration_Date";
        static constexpr const char* EMAIL = "Email";
        static constexpr const char* NICKNAME = "Nick_Name";
        static constexpr const char* PAYMENT_METHOD_OR_AMOUNT = "payment_method_or_amount";
        static constexpr const char* PHONE_NUMBER = "Phone_Number";
        static constexpr const char* SECURITY_ANSWER = "Security_Question_Answer";
        static constexpr const char* ACCOUNT_NUMBER = "Account_Number";
        static constexpr const char* PIN = "Pin";
        // The leading hyphen belongs to the value and must stay.
        static constexpr const char* TERMS_CONDITIONS = "-Conditions";
        static constexpr const char* SUBMIT_BUTTON = "Submit_Button";
    };

    // The long and short forms are distinct answers: USER_CLICKED_YES is a whole phrase, YES the
    // single word.
    struct FormValues {
        static constexpr const char* USER_CLICKED_YES = "User clicked Yes";
        static constexpr const char* USER_CLICKED_NO = "User clicked No";
        static constexpr const char* YES = "Yes";
        static constexpr const char* NO = "No";
        // The text has no underscore between MOBILE and FORM, unlike the constant's name.
        static constexpr const char* MOBILE_FORM_NOT_SUPPORTED = "MOBILEFORM_NOT_SUPPORTED";
        static constexpr const char* USER_CANCELLED_FORM = "User cancelled form";
        static constexpr const char* FORGOT_PIN_AND_ANSWER = "Customer forgot pin and security question answer";
    };

    // Identifiers of the rows of two choice panels (also the answer values).
    struct ids {
        // Here the text is "Amount", while FormKeys::PAYMENT_AMOUNT is "Payment_Amount".
        static constexpr const char* PAYMENT_AMOUNT = "Amount";
        static constexpr const char* PAYMENT_METHOD = "Payment method";
        static constexpr const char* AUTHORIZE = "Authorize";
        static constexpr const char* EDIT = "Edit";
    };
};

} // namespace rizirara
