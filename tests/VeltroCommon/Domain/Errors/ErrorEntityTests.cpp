/*
 * Pins down the defaults of ErrorEntity and the raw values of the error enumerations. The
 * enumerations are reached through the generic helpers rawValue, fromRawValue and allCases;
 * indexOf combines the last two into a position within a table, and lookUp picks the enumeration
 * from a table name so that one list of rows can cover the string tables. Since positions are
 * compared, reordering the cases of an enumeration fails these tests just as changing a code does.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Errors/AddressValidationErrors.hpp"
#include "VeltroCommon/Domain/Errors/BiometricsError.hpp"
#include "VeltroCommon/Domain/Errors/CartError.hpp"
#include "VeltroCommon/Domain/Errors/CodeConstants.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Errors/GenericError.hpp"
#include "VeltroCommon/Domain/Errors/PasswordError.hpp"
#include "VeltroCommon/Domain/Errors/SupportIssueError.hpp"
#include "VeltroCommon/Domain/Errors/TFAError.hpp"

namespace veltro {
namespace error_entity_tests {

// The fields not given stay absent rather than becoming empty texts, while the status, a plain
// number, falls back to 999.
TEST(ErrorEntity, CategoryAloneLeavesEveryOtherFieldAtItsDefault) {
    ErrorEntity error(ErrorConstants::error_PARSER);
    EXPECT_EQ(error.errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(error.code, std::nullopt);
    EXPECT_EQ(error.message, std::nullopt);
    EXPECT_EQ(error.api, std::nullopt);
    EXPECT_EQ(error.statusCode, 999);
    // The default status is no maintenance code: that test looks at `code`.
    EXPECT_NE(error.code, std::optional<std::string>(rawValue(GenericError::MAINTENANCE_ERROR_CODE)));
}

// The empty message has to come back as an empty text, not as an absent one. The api is not among
// these arguments, so it stays absent.
TEST(ErrorEntity, StoresEveryArgument) {
    ErrorEntity error(ErrorConstants::error_EXTERNAL, "ADDRESS_CHANGE_PARTIAL_SUCCESS", "", 207);
    EXPECT_EQ(error.errorConstant, ErrorConstants::error_EXTERNAL);
    EXPECT_EQ(error.code, "ADDRESS_CHANGE_PARTIAL_SUCCESS");
    EXPECT_EQ(error.message, "");
    EXPECT_EQ(error.statusCode, 207);
    EXPECT_EQ(error.api, std::nullopt);
}

// The HTTP status and the error code are separate fields: passing 400 as the status fills
// statusCode and leaves code absent, so a comparison of code with "400" does not hold.
TEST(ErrorEntity, StatusCode400IsNotTheStringCode400) {
    ErrorEntity error(ErrorConstants::error_INTERNAL, std::nullopt, std::nullopt, 400);
    EXPECT_EQ(rawValue(CodeConstants::ERROR_400), "400");
    EXPECT_NE(error.code, std::optional<std::string>(rawValue(CodeConstants::ERROR_400)));
}

TEST(ErrorConstantsTable, IntegerRawValuesFollowTheDeclarationOrder) {
    const auto cases = allCases<ErrorConstants>();
    // Fatal on purpose: the loop below indexes positions 0 to 9 and would read past the end of a
    // shorter list.
    ASSERT_EQ(cases.size(), 10u);
    for (int raw = 0; raw < 10; ++raw) {
        EXPECT_EQ(rawValue(cases[static_cast<std::size_t>(raw)]), raw);
        EXPECT_EQ(fromRawValue<ErrorConstants>(raw), cases[static_cast<std::size_t>(raw)]);
    }
    // The loop would still pass if two cases traded places, because position and number would move
    // together. Tying 8 to a named case catches that; 10 and -1 then probe just outside both ends
    // of the range.
    EXPECT_EQ(fromRawValue<ErrorConstants>(8), ErrorConstants::error_PARSER);
    EXPECT_EQ(fromRawValue<ErrorConstants>(10), std::nullopt);
    EXPECT_EQ(fromRawValue<ErrorConstants>(-1), std::nullopt);
}

// Raw values go over the wire and into ErrorEntity::code: every code of every
// table, and that near misses (case, spacing) match nothing.
struct CodeRow {
    // Has to be one of the names lookUp compares against; another text counts as a test failure.
    const char* table;
    std::string raw;
    std::optional<int> caseIndex;  // position in the table, nothing when the text must not match
};

// Turns the text into a case, then searches the declared cases for its position: "MULE-108" in
// GenericError gives 1. A text that matches no case gives nothing, which is what a near-miss row
// expects.
template <typename E>
std::optional<int> indexOf(const std::string& raw) {
    auto value = fromRawValue<E>(raw);
    if (!value) {
        return std::nullopt;
    }
    const auto cases = allCases<E>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i] == *value) {
            return static_cast<int>(i);
        }
    }
    // Reached when a text converts to a case that allCases does not list; a row that expects a
    // position then fails.
    return std::nullopt;
}

// Chooses the enumeration at run time, which the template alone cannot do. For example, CartError
// with "NO_INVENTORY_AVAILABLE" goes to indexOf<CartError> and gives 2.
std::optional<int> lookUp(const std::string& table, const std::string& raw) {
    if (table == "GenericError") return indexOf<GenericError>(raw);
    if (table == "BiometricsError") return indexOf<BiometricsError>(raw);
    if (table == "PasswordError") return indexOf<PasswordError>(raw);
    if (table == "SupportIssueError") return indexOf<SupportIssueError>(raw);
    if (table == "TFAError") return indexOf<TFAError>(raw);
    if (table == "AddressValidationErrors") return indexOf<AddressValidationErrors>(raw);
    if (table == "CartError") return indexOf<CartError>(raw);
    if (table == "CodeConstants") return indexOf<CodeConstants>(raw);
    // The failure is recorded explicitly because returning nothing is also the right answer for a
    // near miss; a misspelt table name in such a row would otherwise pass unnoticed.
    ADD_FAILURE() << "unknown table " << table;
    return std::nullopt;
}

// Several near misses are texts a caller could easily confuse with a code: "Password_Error" and
// "INVALID_CART_ID" are names of cases whose codes read differently, and
// "ERROR_BIOMETRICS_CANCELLED" has one L more than the real code.
TEST(ErrorCodeTables, RawValuesMapToTheirCasesExactly) {
    const std::vector<CodeRow> rows = {
        {"GenericError", "999", 0},
        {"GenericError", "MULE-108", 1},
        {"GenericError", "mule-108", std::nullopt},
        {"GenericError", "MULE-106", 2},
        {"GenericError", "403_ACCESS_DENIED", 3},
        {"GenericError", "MYVELTRO-1001", 4},
        {"GenericError", "ACCOUNT_NOT_OPEN", 5},
        {"GenericError", "INVALID_CREDENTIAL_ERROR_CODE", std::nullopt},
        {"GenericError", "", std::nullopt},
        {"BiometricsError", "ERROR_BIOMETRICS_MODIFIED", 0},
        {"BiometricsError", "ERROR_BIOMETRICS_CANCELED", 1},
        {"BiometricsError", "ERROR_BIOMETRICS_PERMISSION_DENIED", 2},
        {"BiometricsError", "ERROR_BIOMETRICS_LOCKOUT", 3},
        {"BiometricsError", "ERROR_BIOMETRICS_TOKEN", 4},
        {"BiometricsError", "ERROR_BIOMETRICS_CANCELLED", std::nullopt},
        {"PasswordError", "409", 0},
        {"PasswordError", "PASSWORD_NOT_ALLOWED", 1},
        {"PasswordError", "Password_Error", std::nullopt},
        {"SupportIssueError", "UNABLE_TO_POST_ISSUES", 0},
        {"TFAError", "OTP_REQUIRED", 0},
        {"TFAError", "Otp_Required", std::nullopt},
        {"AddressValidationErrors", "INVALID_ADDRESS", 0},
        {"AddressValidationErrors", "ADDRESS_IS_POBOX", 1},
        {"CartError", "270403AVS", 0},
        {"CartError", "INVALID_ORDER_ID", 1},
        {"CartError", "INVALID_CART_ID", std::nullopt},
        {"CartError", "NO_INVENTORY_AVAILABLE", 2},
        {"CartError", "CART_SPENDING_LIMIT_EXCEEDED", 3},
        {"CodeConstants", "VALIDATION_EXCEPTION", 0},
        {"CodeConstants", "400", 1},
        {"CodeConstants", " 400", std::nullopt},
        {"CodeConstants", "ADDRESS_CHANGE_PARTIAL_SUCCESS", 2},
    };
    for (const auto& row : rows) {
        // The raw text is printed in quotes so that an empty text or a leading space, as in "
        // 400", shows in the failure message.
        EXPECT_EQ(lookUp(row.table, row.raw), row.caseIndex) << row.table << " \"" << row.raw << "\"";
    }
}

// The case name is what the code uses and the raw value is what gets compared with received codes,
// so the two must not be brought into line with each other. INVALID_CART_ID, for instance, stands
// for the text "INVALID_ORDER_ID".
TEST(ErrorCodeTables, CaseNamesThatDifferFromTheirCodesKeepTheCodes) {
    EXPECT_EQ(rawValue(PasswordError::Password_Error_409), "409");
    EXPECT_EQ(rawValue(PasswordError::Password_Error), "PASSWORD_NOT_ALLOWED");
    EXPECT_EQ(rawValue(CartError::INVALID_CART_ID), "INVALID_ORDER_ID");
    EXPECT_EQ(rawValue(GenericError::NON_VELTRO_ERROR), "MYVELTRO-1001");
    EXPECT_EQ(rawValue(SupportIssueError::Support_Issue_Error), "UNABLE_TO_POST_ISSUES");
}

} // namespace error_entity_tests
} // namespace veltro
