/*
 * Lets a cell that refers to another page's record be filled in by name while the stored value
 * stays a record number. refill() builds the offers together with a map from offer to number, and
 * storedText() uses that map to turn the chosen text back. The completer can be attached to any
 * line edit; the delegate does so for table cells and converts the text as it writes to the model.
 */
#include "shell/reference_completer.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStringListModel>
#include <QStyle>
#include <algorithm>

#include "shell/record_names.h"
#include "shell/ui_text.h"
#include "tables/table_engine.h"
#include "views/cell_number.h"

namespace shell {

namespace {

// Refills the offers whenever the box gets the focus: the names may have
// been edited since the last time.
class RefillOnFocus : public QObject {
 public:
  // The line edit is passed as parent and so deletes this filter.
  RefillOnFocus(ReferenceCompleter* completer, QObject* parent) : QObject(parent), completer_(completer) {}

 protected:
  // Watches without consuming: the base class returns false, so the box still gets its focus
  // event.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) completer_->refill();
    return QObject::eventFilter(watched, event);
  }

 private:
  ReferenceCompleter* completer_;
};

QString noneText() { return Text::tr("无"); }

}  // namespace

// Columns count from 1 here; column 0, the record number, is no reference.
bool isReferenceColumn(const tables::Table& table, int column) {
  return column >= 1 && static_cast<std::size_t>(column) <= table.columns.size() &&
         table.columns[static_cast<std::size_t>(column - 1)].kind == tables::FieldKind::Reference;
}

// Returns 0 unless the column is a reference and its target page is decoded and has named records.
// Callers take 0 as "no offers".
int namedTargetPage(const workbook::Workbook& book, int page, int column) {
  const tables::Table* table = book.tableOf(page);
  if (!table || !isReferenceColumn(*table, column)) return 0;
  const int target = container::pageOf(table->columns[static_cast<std::size_t>(column - 1)].target);
  const tables::Table* targetTable = book.tableOf(target);
  return targetTable && targetTable->decoded() && pageHasRecordNames(target) ? target : 0;
}

ReferenceCompleter::ReferenceCompleter(const workbook::Workbook& book, std::function<int()> page, int column,
                                       QObject* parent)
    : QCompleter(parent), book_(book), page_(std::move(page)), column_(column) {
  // refill() casts the model back to QStringListModel without a check, so the model must stay of
  // this type.
  setModel(new QStringListModel(this));
  setFilterMode(Qt::MatchContains);
  setCaseSensitivity(Qt::CaseInsensitive);
  setCompletionMode(QCompleter::PopupCompletion);
  setMaxVisibleItems(12);
}

void ReferenceCompleter::refill() {
  // The map is rebuilt along with the list, so an offer that has gone no longer converts to its
  // old number.
  indexOfOffer_.clear();
  QStringList offers;
  // The page is asked for at each refill, so one box can serve a page that changes.
  const int page = page_();
  const int target = book_.fileOpen() ? namedTargetPage(book_, page, column_) : 0;
  if (target) {
    const tables::ColumnBounds bounds = tables::boundsOf(*book_.tableOf(page), column_, book_.checkContext());
    // A minimum below zero means the column accepts -1, which is offered as the "none" entry.
    if (bounds.minimum < 0) {
      offers << noneText();
      indexOfOffer_.insert(noneText(), QStringLiteral("-1"));
    }
    const views::Grid& grid = book_.grid(target);
    offers.reserve(grid.rowCount());
    for (int row = 1; row < grid.rowCount(); ++row) {
      const std::optional<long long> record = views::exactInteger<long long>(grid.cell(row, 0));
      // Only the records the column may point at: the check refuses others.
      if (!record || *record > bounds.maximum) continue;
      const QString offer = recordOfferText(recordNameOf(book_, target, row), *record);
      offers << offer;
      // The record number is part of the offer, so two records with the same name still get
      // separate entries in the map.
      indexOfOffer_.insert(offer, QString::number(*record));
    }
  }
  static_cast<QStringListModel*>(model())->setStringList(offers);
  // The list opens as wide as the cell it edits, which is narrower than
  // "姓 名 — 序号 N": it is made wide enough for the longest offer.
  const QFontMetrics metrics = popup()->fontMetrics();
  int widest = 0;
  for (const QString& offer : offers) widest = std::max(widest, metrics.horizontalAdvance(offer));
  const int frame = 2 * popup()->frameWidth() + popup()->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                    metrics.averageCharWidth() * 2;
  // With a longest offer of 180 pixels, a frame of 1, a scroll bar of 16 and an average character
  // of 7, the width is 180 + 2 + 16 + 14 = 212. An empty list drops the minimum again.
  popup()->setMinimumWidth(offers.isEmpty() ? 0 : widest + frame);
}

// An offer for record 12 comes back as "12". Text that matches no offer, such as a number typed by
// hand, is returned as typed, without trimming.
QString ReferenceCompleter::storedText(const QString& typed) const {
  const QString trimmed = typed.trimmed();
  if (const auto found = indexOfOffer_.constFind(trimmed); found != indexOfOffer_.constEnd()) return *found;
  // The map lacks this entry when the bounds exclude -1 or before the first refill; the word still
  // becomes a number.
  if (trimmed == noneText()) return QStringLiteral("-1");
  return typed;
}

ReferenceCompleter* attachReferenceCompleter(QLineEdit* edit, const workbook::Workbook& book, std::function<int()> page,
                                             int column) {
  auto* completer = new ReferenceCompleter(book, std::move(page), column, edit);
  edit->setCompleter(completer);
  edit->installEventFilter(new RefillOnFocus(completer, edit));
  return completer;
}

QString storedTextOf(const QLineEdit* edit) {
  // qobject_cast gives null for a null pointer too, so a box without a completer falls through to
  // its plain text.
  if (const auto* completer = qobject_cast<const ReferenceCompleter*>(edit->completer()))
    return completer->storedText(edit->text());
  return edit->text();
}

ReferenceDelegate::ReferenceDelegate(const workbook::Workbook& book, int page, QObject* parent)
    : QStyledItemDelegate(parent), book_(book), page_(page) {}

QWidget* ReferenceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  // The model's first column is table column 1, since the record number is not among the model's
  // columns.
  const int column = index.column() + 1;
  auto* edit = qobject_cast<QLineEdit*>(editor);
  if (!edit || !namedTargetPage(book_, page_, column)) return editor;
  const int page = page_;
  ReferenceCompleter* completer = attachReferenceCompleter(
      edit, book_, [page] { return page; }, column);
  // Fills the list at once, without waiting for the editor to receive the focus.
  completer->refill();
  // A name chosen from the list ends the edit, as Enter does. Enter while
  // the list is open reaches the box past the view's own key handling.
  const auto finish = [this, edit] {
    // createEditor() is const, but the delegate's signals are not, hence the cast.
    auto* self = const_cast<ReferenceDelegate*>(this);
    // Commit comes before close, because the view gives up the editor on closing and the text
    // would be lost.
    emit self->commitData(edit);
    emit self->closeEditor(edit, QAbstractItemDelegate::NoHint);
  };
  connect(completer, qOverload<const QString&>(&QCompleter::activated), edit, finish);
  connect(edit, &QLineEdit::returnPressed, edit, finish);
  return editor;
}

void ReferenceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  // Writes the converted text, so the model receives the record number and not the offer shown in
  // the box.
  if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && edit->completer()) {
    model->setData(index, storedTextOf(edit), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace shell
