#pragma once
// A stored record on its entry form: every field starts with its stored
// value, and is corrected with the entry screens' field editor, passes and
// Correct? question. A field left without typing keeps its value.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/program.h"
#include "review/record_list.h"

namespace review {

// Shows record `index` of `list` on Form.003 with W2.Tmp (employees) or
// Form.004 with 1099.Tmp (contractors), numbered as it is in its file.
// Past the last field, or at Esc in a field, Correct? comes with every
// value as it stands (the fields left before with what was typed, the
// rest, the one Esc was pressed in included, with their stored values).
// Y gives the corrected record's byte image; N goes back to the first
// field; Esc at the question gives nothing.
std::optional<std::vector<std::uint8_t>> CorrectOnForm(data::Program& program, const RecordList& list,
                                                       std::int64_t index);

}  // namespace review
