/*
 * Words an Error value as one English message. englishText is the entry point: it sends the kinds
 * about tables that do not fit to layoutText and words the others itself, and both name tables
 * through englishTableName. Which fields of the Error are read, and what they mean, depends on its
 * kind, so whoever fills one in must follow the list in the enum. A kind without a case yields an
 * empty text rather than a failure.
 */
#include "container/error.h"

#include "container/codec.h"

namespace container {

namespace {

// Keeps the low 32 bits, which is enough for the header slots passed here, as they are 32-bit
// themselves.
std::string hex(std::uint64_t v) { return "0x" + hexTextFormat(static_cast<std::uint32_t>(v)); }
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
// Takes unsigned values only. The byte offsets are signed and may be negative, so the sentences
// below pass them to std::to_string directly; through this function -5 would print as a number of
// twenty digits.
std::string number(std::uint64_t v) { return std::to_string(v); }

// Cuts down to tenths and leaves out a zero tenth: 2500 ms gives "2.5 s", 2000 ms gives "2 s" and
// 1999 ms gives "1.9 s".
std::string waitedText(std::uint64_t milliseconds) {
  const auto tenths = milliseconds / 100;
  return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + " s";
}

std::string layoutText(const Error& e) {
  // Worked out before the kind is known. NoTables and TooShort do not use it, and with no table
  // set the slot arithmetic is unsigned, so it merely wraps.
  const std::string table = englishTableName(e.table, e.slot);
  switch (e.kind) {
    case ErrorKind::NoTables:
      return "This kind of save holds no tables.";
    case ErrorKind::TooShort:
      return "The file is " + number(e.size) + " bytes long, shorter than the table header of a " + e.extension +
             " save (which ends at byte " + number(e.limit) + "). It is not a save of this kind.";
    case ErrorKind::SlotOutsideFile:
      return "The header slot " + hex(e.slot) + " (start of " + table + ") points at byte " + std::to_string(e.offset) +
             ", outside the file of " + number(e.size) + " bytes. The file is damaged or not a save of this kind.";
    // Here the table field holds the next table, not the one at fault, so the faulty one is named
    // by its slot alone. The 0 passed for the next table's slot is not read as long as the table
    // is set.
    case ErrorKind::TableBeforeSlotEnd:
      return "The table at header slot " + hex(e.slot) + " starts at byte " + std::to_string(e.offset) +
             " but the next table, " + englishTableName(e.table, 0) + ", starts before it, at byte " +
             std::to_string(e.otherOffset) + " (a negative size). The file is damaged.";
    case ErrorKind::NegativeSize:
      return table + " starts at byte " + std::to_string(e.offset) + " but the next table starts before it, at byte " +
             std::to_string(e.otherOffset) + " (a negative size). The file is damaged.";
    // otherOffset is the end of this table here, whereas for NegativeSize it is the start of the
    // next one.
    case ErrorKind::TableInHeader:
      return table + " lies at bytes " + std::to_string(e.offset) + " to " + std::to_string(e.otherOffset) +
             ", inside the table header (which ends at byte " + number(e.limit) +
             "); a save would write over the header. The file is damaged.";
    // The minimum of 8 is part of the wording; limit is not read for this kind.
    case ErrorKind::PointerListTooShort:
      return table + " is " + number(e.size) +
             " bytes long; it needs at least its 8 trailing bytes. The file is damaged.";
    case ErrorKind::OverCapacity:
      return table + " holds " + number(e.size) + " records, more than the " + number(e.limit) +
             " this editor supports. The file is damaged or not a save of this kind.";
    default:
      return {};
  }
}

}  // namespace

// Relies on the order of the enum: a new layout kind must stand between NoTables and OverCapacity
// and get a case in layoutText. Placed outside that range, it would reach the switch in
// englishText and miss the "Cannot open" prefix.
bool isLayoutError(ErrorKind kind) { return kind >= ErrorKind::NoTables && kind <= ErrorKind::OverCapacity; }

std::string englishTableName(std::optional<TableId> table, std::uint32_t slot) {
  // With no table known, the message points to the slot 12 bytes earlier: slot 0x2C gives "the
  // table after slot 0x20". The slot is used only in this case.
  if (!table) return "the table after slot " + hex(slot - 12);
  const TableInfo& info = infoOf(*table);
  // A table with a tab is named by both, the tab in quotes and the slug in brackets. Those without
  // one get a phrase of their own below, or failing that the bare slug.
  if (!info.tab.empty()) return quoted(std::string(info.tab)) + " (" + std::string(info.slug) + ")";
  switch (info.id) {
    case TableId::PointerList:
      return "the free-agent pointer list";
    case TableId::SpillArea:
      return "the spill text area";
    case TableId::MainTextArea:
      return "the main text area";
    default:
      return std::string(info.slug);
  }
}

std::string englishText(const Error& e) {
  const std::string file = quoted(e.file);
  if (isLayoutError(e.kind)) {
    // The workbook names the file it was opening; the layout alone does not.
    return e.file.empty() ? layoutText(e) : "Cannot open " + file + ": " + layoutText(e);
  }
  switch (e.kind) {
    case ErrorKind::None:
      return {};
    // The extensions are spelled out in the sentence, so the list has to be changed by hand when
    // the set of known ones changes.
    case ErrorKind::UnknownExtension:
      return file + " is not a save this editor knows: the extension " + quoted(e.extension) +
             " is none of .ROS, .FXG, .CMG, .SMG, .RFG, .PMG, .SRO, .LRF or .iff (in any letter case).";
    case ErrorKind::IsFolder:
      return file + " is a folder, not a save file.";
    // The reason is set into the middle of the sentence and a full stop follows it, so it should
    // come without one of its own. The same holds for the other kinds that carry a reason.
    case ErrorKind::CannotOpen:
      return "Cannot open " + file + ": " + e.reason + ". Check that the file exists and is not in use by the game.";
    case ErrorKind::CannotOpenForReading:
      return "Cannot open " + file + " for reading: " + e.reason +
             ". Check that the file exists and is not in use by the game.";
    case ErrorKind::NotOrdinaryFile:
      return "Cannot read " + file + ": " + e.reason + ". It is not an ordinary file.";
    case ErrorKind::CannotRead:
      return "Cannot read " + file + ": " + e.reason + ".";
    case ErrorKind::NotOpen:
      return "No save is open.";
    case ErrorKind::ReadOnly:
      return file + " was opened read-only because it may not be written; save it under another name with Save As.";
    case ErrorKind::TextAreaFull:
      return "The new texts need " + number(e.size) + " bytes but the save's text area has only " + number(e.limit) +
             " bytes free. Nothing was written; shorten or reuse some names and save again.";
    case ErrorKind::PointerListResized:
      return "The free-agent pointer list was rebuilt as " + number(e.size) + " bytes instead of its " +
             number(e.limit) + ". Nothing was written.";
    // The table may be absent here too, in which case englishTableName falls back on the slot.
    case ErrorKind::RebuiltTablesMoved:
      return "The save as rebuilt would not open again with the same tables (" + englishTableName(e.table, e.slot) +
             " would not be where it is now). Nothing was written.";
    case ErrorKind::BackupFolder:
      return "Cannot create the backup folder " + file + ". The save was not made.";
    case ErrorKind::BackupWrite:
      return "Cannot write the backup " + file + ": " + e.reason + ". The save was not made.";
    case ErrorKind::TargetIsFolder:
      return "Cannot write " + file + ": it is a folder.";
    case ErrorKind::CannotWriteBeside:
      return "Cannot write beside " + file + ": " + e.reason + ". The file was left as it was.";
    case ErrorKind::CannotWrite:
      return "Cannot write " + file + ": " + e.reason + ". The file was left as it was.";
    case ErrorKind::FileInUse:
      return "Cannot replace " + file +
             ": another program has it open. Close NBA 2K12, which holds its saves while it runs, and save again. "
             "The file was left as it was.";
    case ErrorKind::CannotReplace:
      return "Cannot replace " + file + ": " + e.reason + ". The file was left as it was.";
    case ErrorKind::CannotOpenToLock:
      return "Cannot open " + file + " to lock it: " + e.reason + ".";
    case ErrorKind::CannotLock:
      return "Cannot lock " + file + ": " + e.reason + ".";
    // limit is a time in milliseconds for this kind, not a size or a count, hence waitedText
    // instead of number.
    case ErrorKind::LockTimeout:
      return file + " is being saved by another program; gave up waiting after " + waitedText(e.limit) +
             ". Nothing was written.";
    case ErrorKind::OpenCancelled:
      return "The opening of " + file + " was cancelled; the file open before stays open.";
    // Passed on word for word: neither the file name nor the reason is added, so the text must be
    // complete in itself.
    case ErrorKind::Other:
      return e.text;
    // A kind added to the enum without a case here ends up as an empty message, the same result as
    // None.
    default:
      return {};
  }
}

}  // namespace container
