/*
 * Formats a save result for messages; a failure reads like "failure: disk full (store 13)", with
 * domain and code in brackets.
 */
#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataSaveResult.hpp"

namespace veltro {

std::string CoreDataSaveResult::description() const {
    if (!error_) {
        return "success";
    }
    return "failure: " + error_->description + " (" + error_->domain + " " + std::to_string(error_->code) + ")";
}

} // namespace veltro
