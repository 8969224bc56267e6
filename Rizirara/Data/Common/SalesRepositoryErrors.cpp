/*
 * Picks the parser for a failure by ErrorReader, so that shared read and write code needs no
 * branch of its own: `sales` goes to SalesErrorEntity, any other value to RepositoryErrors.
 */
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Sales/SalesErrorEntity.hpp"

namespace rizirara {

using veltro::ErrorConstants;

std::shared_ptr<veltro::ErrorEntity> SalesRepositoryErrors::gateway(
    const std::shared_ptr<veltro::ConnectionErrorResponse>& error) {
    // Checked before the dereference below; both readers thus report a null error as
    // error_UNKNOWN.
    if (!error) {
        return std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_UNKNOWN);
    }
    return SalesErrorEntity::parse(error->connectionResponse, error->errorConstants);
}

std::shared_ptr<veltro::ErrorEntity> SalesRepositoryErrors::parser() {
    // There is no error answer to read, so null is passed and only the category tells what
    // happened.
    return SalesErrorEntity::parse(nullptr, ErrorConstants::error_PARSER);
}

std::shared_ptr<veltro::ErrorEntity> SalesRepositoryErrors::read(
    ErrorReader reader, const std::shared_ptr<veltro::ConnectionErrorResponse>& error) {
    return reader == ErrorReader::sales ? gateway(error) : RepositoryErrors::gateway(error);
}

std::shared_ptr<veltro::ErrorEntity> SalesRepositoryErrors::undecodable(ErrorReader reader) {
    return reader == ErrorReader::sales ? parser() : RepositoryErrors::parser();
}

} // namespace rizirara
