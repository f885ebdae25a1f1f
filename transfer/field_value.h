#pragma once
// One CSV value stored into its field of a record's byte image, held to
// what the entry screen accepts there.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "transfer/record_columns.h"

namespace transfer {

// Stores `value` into the field of `column`; nothing when it is accepted,
// otherwise why not ("is longer than 15 characters", ...).
std::optional<std::string> StoreValue(const Column& column, std::string_view value, std::uint8_t* record);

}  // namespace transfer
