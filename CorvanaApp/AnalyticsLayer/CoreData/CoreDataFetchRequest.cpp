/*
 * Builds a fetch request, noting once, at construction, whether the context knows the entity; a
 * null context counts as no.
 */
#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataFetchRequest.hpp"

#include "CorvanaApp/AnalyticsLayer/CoreData/ManagedObjectContext.hpp"

namespace veltro {

// The entity check reads entityName_ because name has been moved from; this relies on entityName_
// being declared before hasEntity_.
CoreDataFetchRequest::CoreDataFetchRequest(std::string name, const std::shared_ptr<ManagedObjectContext>& context)
    : entityName_(std::move(name)), hasEntity_(context && context->hasEntity(entityName_)) {}

} // namespace veltro
