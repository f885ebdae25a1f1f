#include "efile/efw2c_layout.h"

namespace efile {

const RecordLayout* Efw2cLayout::ById(std::string_view id) const {
  for (const RecordLayout* layout : {&rca, &rce, &rcw, &rco, &rcs, &rct, &rcu, &rcv, &rcf}) {
    if (layout->id == id) return layout;
  }
  return nullptr;
}

}  // namespace efile
