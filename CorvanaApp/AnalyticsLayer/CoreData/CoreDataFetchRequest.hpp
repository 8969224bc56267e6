#pragma once

#include <memory>
#include <string>

namespace veltro {

class ManagedObjectContext;

// A request for every object of one entity, made for a context: no predicate,
// no sort order (objects come back in the order the store keeps them).
class CoreDataFetchRequest {
public:
    CoreDataFetchRequest(std::string name, const std::shared_ptr<ManagedObjectContext>& context);

    const std::string& entityName() const { return entityName_; }
    // Whether the context's model has an entity of that name.
    bool hasEntity() const { return hasEntity_; }

private:
    std::string entityName_;
    bool hasEntity_ = false;
};

} // namespace veltro
