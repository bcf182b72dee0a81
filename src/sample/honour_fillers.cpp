#include "sample/sample_save.h"

namespace sample {

container::RecordFiller HonourFiller(container::TableId /*table*/) { return nullptr; }

}  // namespace sample
