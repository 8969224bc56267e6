/*
 * Builds appointment slots either from decoded JSON or from a ready text, and keeps the time stamp
 * as text, so a malformed stamp is not noticed until the slots are grouped by day.
 */
#include "Rizirara/Domain/Support/FindStore/StoreAppointmentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

StoreAppointmentEntity::StoreAppointmentEntity(const veltro::Decoder& decoder)
    : appointmentAvailable(decoder.container().decode<std::string>("appointmentAvailable")) {}

StoreAppointmentEntity::StoreAppointmentEntity(std::string appointmentAvailable)
    : appointmentAvailable(std::move(appointmentAvailable)) {}

std::optional<std::vector<StoreAppointmentEntity>> StoreAppointmentEntity::list(const std::string& data) {
    return veltro::BaseEntity::parse<std::vector<StoreAppointmentEntity>>(data);
}

} // namespace rizirara
