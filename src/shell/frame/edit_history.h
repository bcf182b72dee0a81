#pragma once
// The undo history of the open save. Every change the workbook made and
// reported as an EditBatch (an edit, a paste, Del, a row paste, a sort)
// becomes one step of a QUndoStack; undo and redo hand the batch back to the
// workbook, which puts the texts back without running any check.
//
// The modified flag is the workbook's own: each undo and redo returns it to
// the state its batch noted, so the file is modified exactly while the
// cells differ from the saved state. The history only tells the window
// when that may have changed.
//
// The history keeps up to kStepLimit steps and holds at most its byte
// budget (kByteBudget unless told) of texts: past either, the oldest steps
// are forgotten; the newest step always stays, however large.
#include <QObject>
#include <QUndoStack>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "workbook/changed_cells.h"
#include "workbook/workbook.h"

namespace shell {

class EditHistory : public QObject {
  Q_OBJECT
 public:
  static constexpr int kStepLimit = 1000;
  static constexpr std::size_t kByteBudget = std::size_t{512} << 20;

  explicit EditHistory(workbook::Workbook& book, std::size_t byteBudget = kByteBudget, QObject* parent = nullptr);
  ~EditHistory() override;

  workbook::Workbook& book() { return book_; }
  QUndoStack& stack() { return stack_; }
  const QUndoStack& stack() const { return stack_; }

  // Makes a change and records it in one call, so that no change the window
  // makes escapes the history, and with it undo and the tint of changed
  // cells: `change` is handed the workbook and returns what it changed. A
  // change that altered nothing (a value put back by its check) records no
  // step.
  template <typename Change>
  void make(Change&& change) {
    record(std::forward<Change>(change)(book_));
  }
  // Records a change the workbook has already made (the workbook driven
  // directly, as the tests and benchmarks do).
  void record(std::optional<workbook::EditBatch> batch);
  // Records changes of several pages the workbook has already made (a
  // merge, a patch) as one step: undone together, last change first.
  void recordAll(std::vector<workbook::EditBatch> batches);
  void undo() { stack_.undo(); }
  void redo() { stack_.redo(); }
  // Open, Close, Save As: the steps so far are forgotten. The modified
  // flag stays as it is.
  void restart();
  // Save: the present is the saved state.
  void markSaved();
  // The bytes the steps hold.
  std::size_t heldBytes() const { return heldBytes_; }
  // The cells changed since the file was opened or last saved.
  const workbook::ChangedCells& changedCells() const { return changedCells_; }

 signals:
  // An undo or redo changed this page; its grid's cursor is on the cells.
  void stepApplied(int page);
  // An undo or redo put the rows of this page in another order.
  void rowsReordered(int page);
  // A change had texts its checks did not keep as typed.
  void checksNoted(int page, const std::vector<workbook::CheckNote>& notes);
  // An undo or redo left no change with notes in the present: what was
  // noted no longer stands.
  void checksWithdrawn();
  // The modified flag or the changed cells may have changed.
  void stateChanged();

 private:
  class Step;
  friend class Step;

  void apply(const workbook::EditBatch& batch, bool forward);
  void tellStateChanged();
  void forgetOldestSteps();
  const Step* step(int index) const;

  workbook::Workbook& book_;
  std::size_t byteBudget_;
  QUndoStack stack_;
  std::size_t heldBytes_ = 0;
  // Set while the stack is rebuilt: the steps then move without touching
  // the workbook.
  bool rebuilding_ = false;
  workbook::ChangedCells changedCells_;
};

// The bytes a batch holds in memory, texts included.
std::size_t heldBytesOf(const workbook::EditBatch& batch);

}  // namespace shell
