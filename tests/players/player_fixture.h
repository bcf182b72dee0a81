#pragma once
// A sample save located in memory, with a player grid set up as the
// desktop program sets it up, for loading and storing single categories.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "container/codec.h"
#include "container/rebuild.h"
#include "container/save_tables.h"
#include "players/player_columns.h"
#include "sample/sample_save.h"
#include "tables/table_engine.h"
#include "views/grid.h"

namespace players::testing {

inline container::Bytes sampleImage(sample::Scale scale, container::SaveKind kind = container::SaveKind::Roster,
                                    std::uint64_t seed = 7) {
  sample::SampleOptions options;
  options.kind = kind;
  options.scale = scale;
  options.seed = seed;
  return sample::writeSample(options);
}

inline views::Grid playerGrid(const container::SaveTables& tables, container::TableId category) {
  views::Grid grid(container::pageOf(category));
  tables::setupColumns(playerTable(category), grid);
  grid.setRowCount(static_cast<int>(tables.table(category).region.count) + 1);
  views::numberRows(grid);
  return grid;
}

// One open save with the six player grids loaded.
struct OpenPlayers {
  container::Bytes image;
  container::SaveTables tables;
  std::vector<views::Grid> grids;  // grids[c - 1] for category c

  explicit OpenPlayers(container::Bytes bytes, container::SaveKind kind = container::SaveKind::Roster)
      : image(std::move(bytes)) {
    const container::Status located = container::locateTables(image, kind, tables);
    EXPECT_TRUE(located.ok()) << located.message();
    for (const tables::Table& category : playerTables()) {
      grids.push_back(playerGrid(tables, category.id));
      tables::loadTable(playerTable(category.id), tables, grids.back());
    }
  }

  views::Grid& grid(container::TableId category) {
    return grids[static_cast<std::size_t>(container::pageOf(category) - 1)];
  }

  // The image a save writes when only the player tables are written back.
  container::Bytes saved() {
    container::Bytes out = image;
    const container::Status s =
        container::rebuildImage(out, tables, [this](container::TableId id, container::SaveTables& t) {
          if (container::isPlayerCategory(id)) tables::storeTable(playerTable(id), t, grid(id));
        });
    EXPECT_TRUE(s.ok()) << s.message();
    return out;
  }

  std::size_t recordStart(container::TableId category, std::size_t k) const {
    return tables.table(category).recordOffset(k);
  }
};

inline void putWord(container::Bytes& image, std::size_t at, std::uint32_t value) {
  container::writeLeUint(image, at, 4, value);
}

inline std::uint32_t floatBits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace players::testing
