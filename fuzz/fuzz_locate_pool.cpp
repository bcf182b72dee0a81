// The container alone, fast: locate the tables of arbitrary bytes as a
// roster, read every text pointer a record could hold, give some of them new
// texts and rebuild. Inputs share the layout of fuzz_open_save (first byte
// chosen kind, ignored here), so what one finds the other's replay covers.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "container/rebuild.h"
#include "container/save_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const container::ByteSpan image(data + 1, size - 1);
  container::SaveTables tables;
  if (!container::locateTables(image, container::SaveKind::Roster, tables)) return 0;

  // Every aligned word of every located record, read as a text pointer.
  std::vector<std::pair<std::size_t, container::TextSlot>> fields;
  const container::StringPool& pool = tables.pool();
  for (int page = 1; page <= container::kPageCount; ++page) {
    const container::TableData& table = tables.table(container::tableOfPage(page));
    for (std::size_t k = 0; k < table.records.count() && fields.size() < 4096; ++k) {
      const auto record = table.records.record(k);
      for (std::size_t at = 0; at + 4 <= record.size(); at += 4) {
        const std::size_t position = table.recordOffset(k) + at;
        fields.emplace_back(position, pool.readText(position, record, at).slot);
      }
    }
  }

  container::Bytes rebuilt(image.begin(), image.end());
  std::size_t n = 0;
  const container::Status status =
      container::rebuildImage(rebuilt, tables, [&](container::TableId id, container::SaveTables& t) {
        if (id != container::TableId::Players) return;
        for (const auto& [position, slot] : fields) {
          const std::string text = (n % 3 == 0) ? "" : (n % 3 == 1) ? "Kai" : "名" + std::to_string(n % 7);
          ++n;
          t.pool().writeText(position, text, slot);
        }
      });
  if (status && rebuilt.size() != image.size()) {
    std::fprintf(stderr, "a rebuild changed the length of the file\n");
    std::abort();
  }
  return 0;
}
