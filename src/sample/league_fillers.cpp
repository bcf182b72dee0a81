#include "sample/sample_save.h"

namespace sample {

container::RecordFiller LeagueFiller(container::TableId /*table*/) { return nullptr; }

}  // namespace sample
