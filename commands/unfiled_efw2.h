#pragma once
// yearend efw2 NAME --unfiled [-o FILE]: the EFW2 file of the employees no
// filing recorded in NAME.filed/ holds yet (default NAME-unfiled.efw2).

#include <string>

namespace commands {

int WriteUnfiledEfw2File(const std::string& name, const std::string& output_option);

}  // namespace commands
