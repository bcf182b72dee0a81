#include "sample/sample_save.h"

namespace sample {

container::RecordFiller SeasonFiller(container::TableId table);
container::RecordFiller HonourFiller(container::TableId table);

container::RecordFiller LeagueFiller(container::TableId table) {
  if (container::RecordFiller f = SeasonFiller(table)) return f;
  return HonourFiller(table);
}

}  // namespace sample
