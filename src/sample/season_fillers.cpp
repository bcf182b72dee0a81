#include "sample/sample_save.h"

namespace sample {

container::RecordFiller SeasonFiller(container::TableId /*table*/) { return nullptr; }

}  // namespace sample
