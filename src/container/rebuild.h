#pragma once
// Rebuilding a save image from its tables: each writer encodes its grid
// into records, the records and the string pool's spill area are spliced
// back at the places found at Open, and nothing else in the image changes.
#include <functional>
#include <span>

#include "container/codec.h"
#include "container/save_tables.h"
#include "container/status.h"

namespace container {

// Replaces `length` bytes of the image at `offset` by `bytes`, which must be
// exactly as long: no offset in a save may move.
void splice(Bytes& image, std::size_t offset, std::size_t length, std::span<const std::uint8_t> bytes);

// The order in which the writers run (and the string pool therefore sees
// new texts): the six player categories, colleges, the five schedules, then
// player statistics, first names, last names, lineups, records, awards,
// draft plan, team-versus-team records, hall of fame and matchups.
std::span<const TableId> saveOrder();

// Writes one table's records (and for category 1 the pointer list) from
// its grid; called once per table of saveOrder() between beginSave and
// endSave of the string pool. Tables without a writer keep their records.
using TableWriter = std::function<void(TableId, SaveTables&)>;

// Runs the writers and splices every written table and the spill area into
// a copy of the image; the image is replaced only when all of it fits.
Status rebuildImage(Bytes& image, SaveTables& tables, const TableWriter& writeTable);

}  // namespace container
