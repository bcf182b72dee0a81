#include "shell/frame/edit_history.h"

#include <QUndoCommand>
#include <algorithm>
#include <functional>
#include <vector>

namespace shell {

namespace {

// A short text lives inside the string object itself; a longer one on the
// heap, which is what counts.
std::size_t heapBytesOf(const std::string& text) {
  // Pointers into different objects are ordered only by std::less.
  const std::less<const char*> before;
  const char* data = text.data();
  const char* object = reinterpret_cast<const char*>(&text);
  const bool inside = !before(data, object) && before(data, object + sizeof(text));
  return inside ? 0 : text.capacity() + 1;
}

}  // namespace

std::size_t heldBytesOf(const workbook::EditBatch& batch) {
  std::size_t bytes =
      sizeof(batch) + batch.cells.capacity() * sizeof(workbook::CellEdit) + batch.rowOrder.capacity() * sizeof(int);
  for (const workbook::CellEdit& cell : batch.cells) bytes += heapBytesOf(cell.before) + heapBytesOf(cell.after);
  bytes += batch.notes.capacity() * sizeof(workbook::CheckNote);
  for (const workbook::CheckNote& note : batch.notes) bytes += heapBytesOf(note.typed);
  return bytes;
}

// One recorded step: the changes of one command, of one page each. It is
// pushed after the workbook made them, so the first redo, which QUndoStack
// runs at the push, has nothing to do.
class EditHistory::Step : public QUndoCommand {
 public:
  using Batches = std::vector<workbook::EditBatch>;
  Step(EditHistory& history, std::shared_ptr<const Batches> batches)
      : history_(history), batches_(std::move(batches)), bytes_(sizeof(Step)) {
    for (const workbook::EditBatch& batch : *batches_) bytes_ += heldBytesOf(batch);
    history_.heldBytes_ += bytes_;
  }
  ~Step() override { history_.heldBytes_ -= bytes_; }

  void undo() override {
    for (auto batch = batches_->rbegin(); batch != batches_->rend(); ++batch) history_.apply(*batch, false);
  }
  void redo() override {
    if (fresh_) {
      fresh_ = false;
      return;
    }
    for (const workbook::EditBatch& batch : *batches_) history_.apply(batch, true);
  }

  const std::shared_ptr<const Batches>& batches() const { return batches_; }
  std::size_t bytes() const { return bytes_; }

 private:
  EditHistory& history_;
  std::shared_ptr<const Batches> batches_;
  std::size_t bytes_;
  bool fresh_ = true;
};

EditHistory::EditHistory(workbook::Workbook& book, std::size_t byteBudget, QObject* parent)
    : QObject(parent), book_(book), byteBudget_(byteBudget) {
  stack_.setUndoLimit(kStepLimit);
  connect(&stack_, &QUndoStack::indexChanged, this, &EditHistory::tellStateChanged);
  connect(&stack_, &QUndoStack::cleanChanged, this, &EditHistory::tellStateChanged);
}

EditHistory::~EditHistory() {
  // The steps count their bytes down here as the stack deletes them; the
  // workbook is left as it is.
  stack_.disconnect(this);
  rebuilding_ = true;
  stack_.clear();
}

const EditHistory::Step* EditHistory::step(int index) const { return static_cast<const Step*>(stack_.command(index)); }

void EditHistory::record(std::optional<workbook::EditBatch> batch) {
  std::vector<workbook::EditBatch> batches;
  if (batch) batches.push_back(std::move(*batch));
  recordAll(std::move(batches));
}

void EditHistory::recordAll(std::vector<workbook::EditBatch> batches) {
  auto kept = std::make_shared<Step::Batches>();
  for (workbook::EditBatch& batch : batches) {
    // The notes stay with the step: its undo withdraws them, its redo
    // shows them again.
    if (!batch.notes.empty()) emit checksNoted(batch.page, batch.notes);
    changedCells_.mark(book_.grid(batch.page), batch);
    if (!batch.empty()) kept->push_back(std::move(batch));
  }
  if (!kept->empty()) {
    stack_.push(new Step(*this, std::move(kept)));
    forgetOldestSteps();
  }
  tellStateChanged();
}

void EditHistory::restart() {
  rebuilding_ = true;
  stack_.clear();
  rebuilding_ = false;
  changedCells_.clear();
  emit checksWithdrawn();
  emit stateChanged();
}

void EditHistory::markSaved() {
  changedCells_.clear();
  stack_.setClean();
  tellStateChanged();
}

void EditHistory::apply(const workbook::EditBatch& batch, bool forward) {
  if (rebuilding_) return;
  // The workbook selects the block a step changed; a one-cell step must not
  // leave an older block selected around its cursor.
  book_.clearSelection(batch.page);
  if (forward) {
    book_.redo(batch);
  } else {
    book_.undo(batch);
  }
  changedCells_.mark(book_.grid(batch.page), batch, forward);
  if (!batch.rowOrder.empty()) emit rowsReordered(batch.page);
  emit stepApplied(batch.page);
  if (forward && !batch.notes.empty()) {
    emit checksNoted(batch.page, batch.notes);
  } else {
    emit checksWithdrawn();
  }
}

void EditHistory::tellStateChanged() {
  if (rebuilding_) return;
  emit stateChanged();
}

// QUndoStack forgets its oldest steps only by count. Past the byte budget
// the stack is built again from its newest steps; the steps then move
// without touching the workbook.
void EditHistory::forgetOldestSteps() {
  const int count = stack_.count();
  if (heldBytes_ <= byteBudget_ || count <= 1) return;
  std::vector<std::shared_ptr<const Step::Batches>> batches;
  batches.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) batches.push_back(step(i)->batches());
  std::size_t kept = heldBytes_;
  int first = 0;
  while (first < count - 1 && kept > byteBudget_) kept -= step(first++)->bytes();
  const int clean = stack_.cleanIndex();
  const int index = stack_.index();

  rebuilding_ = true;
  stack_.clear();
  for (int i = first; i < count; ++i) stack_.push(new Step(*this, batches[static_cast<std::size_t>(i)]));
  if (clean >= first && clean <= count) {
    stack_.setIndex(clean - first);
    stack_.setClean();
    stack_.setIndex(index - first);
  } else {
    stack_.resetClean();
  }
  rebuilding_ = false;
  tellStateChanged();
}

}  // namespace shell
