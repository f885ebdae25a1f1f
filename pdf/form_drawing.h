#pragma once
// Drawing a form layout on a page: once the part that is the same on
// every page of its kind (boxes, captions, legends, rules), and for each
// page the values in their slots.

#include <hpdf.h>

#include "pdf/form_layout.h"
#include "pdf/form_values.h"
#include "pdf/pdf_document.h"

namespace pdf {

// Draws the ruled boxes with their captions, the fixed texts and the
// rules of `layout`.
void DrawFormFrame(const PdfDocument& document, HPDF_Page page, const FormLayout& layout);

// Draws each value in every slot of its id. A value whose id no slot has
// is a fault of the caller: std::logic_error, naming the id.
void DrawValues(const PdfDocument& document, HPDF_Page page, const FormLayout& layout, const FormValues& values);

}  // namespace pdf
