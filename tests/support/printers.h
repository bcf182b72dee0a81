#pragma once
// How test parameters made of the program's enums are printed: by name, so
// that failure messages and test listings show "Roster" or "colleges"
// instead of the enum's raw bytes.
#include <ostream>

#include "container/save_kind.h"
#include "container/table_directory.h"
#include "sample/sample_save.h"

namespace container {

inline void PrintTo(SaveKind kind, std::ostream* os) { *os << kindName(kind); }
inline void PrintTo(TableId id, std::ostream* os) { *os << infoOf(id).slug; }

}  // namespace container

namespace sample {

inline void PrintTo(Scale scale, std::ostream* os) {
  switch (scale) {
    case Scale::Small:
      *os << "small";
      return;
    case Scale::Realistic:
      *os << "realistic";
      return;
    case Scale::Full:
      *os << "full";
      return;
  }
  *os << "scale " << static_cast<int>(scale);
}

}  // namespace sample
