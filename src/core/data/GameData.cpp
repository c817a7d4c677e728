/*
 * Finds fields by name for the store's templates and throws their errors.
 */
#include "core/data/GameData.h"

#include <stdexcept>

namespace Kestrune::Core::Data {

// The result lies in the constant table, so its name can outlive the caller's string as a callback
// key.
const Editable::Raw::Field& GameData::FieldNamed(std::string_view fieldName, std::string_view errorSuffix) {
    for (const Editable::Raw::Field& field : Editable::Raw::c_Fields) {
        if (field.name == fieldName) return field;
    }
    throw std::invalid_argument(fmt::format("Field '{}' does not exist{}.", fieldName, errorSuffix));
}

void GameData::ThrowWrongType(std::string_view fieldName) {
    throw std::logic_error(fmt::format("Field '{}' is of another type.", fieldName));
}

}  // namespace Kestrune::Core::Data
