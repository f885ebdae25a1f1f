#include "efile/efw2_layout.h"

namespace efile {

const LayoutField* RecordLayout::Find(std::string_view key) const {
  for (const LayoutField& field : fields) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

const RecordLayout* Efw2Layout::ById(std::string_view id) const {
  for (const RecordLayout* layout : {&ra, &re, &rw, &ro, &rt, &ru, &rf}) {
    if (layout->id == id) return layout;
  }
  return nullptr;
}

const Efw2Layout* Efw2LayoutFor(int tax_year) {
  switch (tax_year) {
    case 2025:
      return &Efw2LayoutTy2025();
    case 2026:
      return &Efw2LayoutTy2026();
    default:
      return nullptr;
  }
}

}  // namespace efile
