#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

AccountEntity::AccountEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decodeIfPresent<std::string>("id");
    type = container.decode<std::string>("type");
    subType = container.decode<std::string>("subtype");
    firstName = container.decodeIfPresent<std::string>("firstName");
    lastName = container.decodeIfPresent<std::string>("lastName");
    creditClass = container.decodeIfPresent<std::string>("creditClass");
    corpId = container.decodeIfPresent<std::string>("corpId");
    const auto status = container.decodeIfPresent<std::string>("accountStatus").value_or("");
    accountStatus = veltro::fromRawValue<AccountStatus>(std::string_view(status)).value_or(AccountStatus::other);
}

} // namespace rizirara
