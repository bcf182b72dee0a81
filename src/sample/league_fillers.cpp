#include "sample/sample_save.h"

namespace sample {

container::RecordFiller seasonFiller(container::TableId table);
container::RecordFiller honourFiller(container::TableId table);

container::RecordFiller leagueFiller(container::TableId table) {
  if (container::RecordFiller f = seasonFiller(table)) return f;
  return honourFiller(table);
}

}  // namespace sample
