#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One open appointment slot of a store: its time stamp as the server sends it.
class StoreAppointmentEntity : public veltro::BaseEntity {
public:
    explicit StoreAppointmentEntity(const veltro::Decoder& decoder);
    explicit StoreAppointmentEntity(std::string appointmentAvailable);

    // The slots of an appointments answer (a JSON array of slot objects);
    // nothing when the bytes are not such an array.
    static std::optional<std::vector<StoreAppointmentEntity>> list(const std::string& data);

    std::string appointmentAvailable;
};

} // namespace rizirara
