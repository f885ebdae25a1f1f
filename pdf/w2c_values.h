#pragma once
// From a W-2 as previously reported and as it is correct to the values of
// its Form W-2c copies: boxes a to i as on the form, and for each box that
// changed its previously reported and correct amounts (a zero shown as
// 0.00); a box that did not change stays empty in both columns.

#include "data/records.h"
#include "filing/w2_boxes.h"
#include "pdf/copy_values.h"
#include "pdf/form_values.h"

namespace pdf {

FormValues W2cValues(const filing::W2Boxes& previous, const filing::W2Boxes& correct,
                     const data::EmployerRecord& employer, const CopyOptions& options);

}  // namespace pdf
