#include "sample/sample_save.h"

namespace sample {

container::RecordFiller PlayerFiller(container::TableId /*table*/) { return nullptr; }

}  // namespace sample
