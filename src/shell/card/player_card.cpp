/*
 * Shows one player, at page_ and row_, as a heading, bars, a radar, a court and a form with a
 * field for each column of the player table's groups. showPlayer chooses the row and refresh reads
 * it again from the workbook, leaving alone a field being typed into. Edits from the fields and
 * the bars meet in editField, which goes through the edit history; a click on the court just moves
 * the focus to a field. Titles and values are matched by position, so showTitles and showPictures
 * must walk the columns in one order.
 */
#include "shell/card/player_card.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "container/table_directory.h"
#include "league/schedules.h"
#include "players/player_card_facts.h"
#include "players/player_columns.h"
#include "shell/card/hot_spot_court.h"
#include "shell/card/rating_bars.h"
#include "shell/card/rating_radar.h"
#include "shell/grid/cell_tips.h"
#include "shell/grid/record_names.h"
#include "shell/grid/reference_completer.h"
#include "shell/texts/core_texts.h"
#include "shell/texts/page_catalog.h"
#include "shell/texts/ui_text.h"
#include "views/cell_number.h"

namespace shell {

// One value of the form. Its tooltip, the column's allowed values, is made
// when asked for: the limits of some columns follow the open file.
class CardField : public QLineEdit {
 public:
  CardField(int column, std::function<QString()> tip, QWidget* parent)
      : QLineEdit(parent), column_(column), tip_(std::move(tip)) {}
  int column() const { return column_; }

 protected:
  bool event(QEvent* event) override {
    // Set before the base handler runs, which shows whatever tooltip the field holds at that
    // moment.
    if (event->type() == QEvent::ToolTip) setToolTip(tip_());
    return QLineEdit::event(event);
  }

 private:
  int column_;
  std::function<QString()> tip_;
};

namespace {

constexpr int kFieldWidth = 110;
// Width of the card in pixels from which resizeEvent puts the pictures beside the bars: 760 does,
// 759 stacks them.
constexpr int kSideBySideWidth = 760;
constexpr int kNarrowestWidth = 340;

// A null name, for a number outside the known ones, gives the fallback, which callers fill with
// the raw cell, so the card still shows what the file holds.
QString word(const players::TwoLanguageName* name, const QString& otherwise) {
  if (!name) return otherwise;
  const std::string_view text = name->in(titleLanguage());
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Cell texts go into a rich-text label; unescaped, a "<" in a name would be read as markup.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// A rating as the grid's check keeps it: one decimal at most, none for a
// whole number ("61", "58.3"), so that a step is no normalised value.
QString ratingText(double value) { return QString::number(std::round(value * 10) / 10, 'g', 6); }

std::optional<long long> integerAt(const views::Grid& grid, int row, int column) {
  // Row 0 is what a lookup of a record gives when it finds none, so it must give nothing; the
  // column is checked at its upper end, callers passing fixed columns.
  if (row < 1 || row >= grid.rowCount() || column >= grid.columnCount()) return std::nullopt;
  return views::exactInteger<long long>(grid.cell(row, column));
}

// The save's own day: that of the first game of its 82-game schedule. A
// schedule left at its defaults (2000-1-0) tells none.
std::optional<players::Day> saveDay(const workbook::Workbook& book) {
  const int page = container::pageOf(container::TableId::Schedule82);
  const tables::Table* table = book.tableOf(page);
  if (!table || !table->decoded()) return std::nullopt;
  const views::Grid& grid = book.grid(page);
  // The game is looked up by its record number 0, not taken from row 1, since sorting moves rows.
  const int row = rowOfRecord(grid, 0);
  const auto year = integerAt(grid, row, league::kYearColumn);
  const auto month = integerAt(grid, row, league::kMonthColumn);
  const auto day = integerAt(grid, row, league::kDayColumn);
  // One unreadable part is enough to give no day; the heading then shows the birth date without an
  // age.
  if (!year || !month || !day || (*year == 2000 && *month == 1 && *day == 0)) return std::nullopt;
  return players::Day{*year, *month, *day};
}

}  // namespace

// book_ is the history's own workbook, so what the card reads is what its edits change. The
// widgets must exist before buildSections, which already talks to bars_ and fills sectionsArea_;
// showTitles needs the labels made there; showPlayer(0, 0) ends in the state without a player, the
// placeholder alone.
PlayerCard::PlayerCard(EditHistory& history, QWidget* parent)
    : QWidget(parent), history_(history), book_(history.book()) {
  // Narrower, the bars would have no room left for their titles.
  setMinimumWidth(kNarrowestWidth);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  tools_ = new QToolBar(this);
  tools_->setObjectName(QStringLiteral("球员卡工具"));
  tools_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(tools_);

  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  auto* content = new QWidget(scroll_);
  auto* contentLayout = new QVBoxLayout(content);

  placeholder_ = new QLabel(content);
  placeholder_->setWordWrap(true);
  placeholder_->setAlignment(Qt::AlignCenter);
  setUiText(placeholder_, QT_TRANSLATE_NOOP("shell::Text", "球员卡显示球员页当前行的球员。"));
  contentLayout->addWidget(placeholder_);

  // Holds what shareImage grabs, so the placeholder and the form stay out of the picture; it fills
  // its own background, being grabbed without the widgets behind it.
  shareArea_ = new QWidget(content);
  shareArea_->setObjectName(QStringLiteral("球员卡图片"));
  shareArea_->setAutoFillBackground(true);
  auto* shareLayout = new QVBoxLayout(shareArea_);
  head_ = new QLabel(shareArea_);
  head_->setObjectName(QStringLiteral("球员卡标题"));
  head_->setTextFormat(Qt::RichText);
  head_->setWordWrap(true);
  shareLayout->addWidget(head_);
  bars_ = new RatingBars(shareArea_);
  bars_->setObjectName(QStringLiteral("球员卡技术"));
  auto* pictures = new QVBoxLayout;
  radar_ = new RatingRadar(shareArea_);
  court_ = new HotSpotCourt(shareArea_);
  pictures->addWidget(radar_);
  pictures->addWidget(court_);
  pictures->addStretch(1);
  body_ = new QBoxLayout(QBoxLayout::TopToBottom);
  body_->addWidget(bars_, 3, Qt::AlignTop);
  body_->addLayout(pictures, 2);
  shareLayout->addLayout(body_);
  contentLayout->addWidget(shareArea_);

  sectionsArea_ = new QWidget(content);
  auto* sectionsLayout = new QVBoxLayout(sectionsArea_);
  sectionsLayout->setContentsMargins(0, 0, 0, 0);
  contentLayout->addWidget(sectionsArea_);
  contentLayout->addStretch(1);
  scroll_->setWidget(content);
  layout->addWidget(scroll_, 1);

  buildSections();
  showTitles();
  connect(bars_, &RatingBars::ratingEdited, this,
          [this](int column, double value) { editField(column, ratingText(value)); });
  connect(court_, &HotSpotCourt::spotClicked, this, &PlayerCard::focusField);
  showPlayer(0, 0);
}

// Builds the form once, from the Players table, and uses it for whichever player page is shown, so
// it relies on those pages sharing their columns.
void PlayerCard::buildSections() {
  const tables::Table& table = players::playerTable(container::TableId::Players);
  // Indexed by grid column. A column that belongs to no group keeps a null here, which is why
  // readers test each entry; a group reaching past kPlayerGridColumns would write outside the
  // vectors.
  fields_.assign(static_cast<std::size_t>(players::kPlayerGridColumns), nullptr);
  fieldTitles_.assign(static_cast<std::size_t>(players::kPlayerGridColumns), nullptr);
  std::vector<int> ratingColumns;
  for (int column = players::kFirstRatingColumn; column < players::kFirstRatingColumn + players::kRatingCount; ++column)
    ratingColumns.push_back(column);
  bars_->setBars(QStringList(), ratingColumns);
  for (const tables::ColumnGroup& group : table.columnGroups) {
    auto* box = new QGroupBox(sectionsArea_);
    box->setObjectName(QStringLiteral("球员卡_") +
                       QString::fromUtf8(group.caption.data(), static_cast<qsizetype>(group.caption.size())));
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // English titles such as "Anim: Dribble: In-out between the legs" leave
    // a narrow dock no room for the field beside them: the field goes under
    // its title, and the card needs no sideways scrolling, which would cut
    // the head's lines.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setLabelAlignment(Qt::AlignRight);
    for (int column = group.firstColumn; column < group.firstColumn + group.count; ++column) {
      auto* title = new QLabel(box);
      // A title wider than the card, as Windows' wider fonts make the
      // longest English ones, breaks between its words.
      title->setWordWrap(true);
      // The tip reads page_ when asked for, as the form outlives the page it was first shown for;
      // page_ 0 gives an empty tip.
      auto* field = new CardField(
          column, [this, column] { return page_ ? columnTip(book_, page_, column) : QString(); }, box);
      field->setMinimumWidth(kFieldWidth);
      title->setBuddy(field);
      form->addRow(title, field);
      fields_[static_cast<std::size_t>(column)] = field;
      fieldTitles_[static_cast<std::size_t>(column)] = title;
      // Runs on Enter, when focus leaves and when a list entry is chosen, so one edit can reach it
      // twice. After 61 was typed over 58 and stored by Enter, leaving the field compares 61 with
      // 61 and stops.
      const auto finish = [this, field] {
        if (field->isReadOnly() || !showsPlayer()) return;
        const QString stored = storedTextOf(field);
        // Focus leaving an unchanged field is no edit.
        if (stored == QString::fromStdString(book_.grid(page_).cell(row_, field->column()))) return;
        editField(field->column(), stored);
      };
      connect(field, &QLineEdit::editingFinished, this, finish);
      if (isReferenceColumn(table, column)) {
        // Given page_ through a function, because the completer stays while the card moves between
        // pages.
        ReferenceCompleter* completer = attachReferenceCompleter(
            field, book_, [this] { return page_; }, column);
        // A name chosen from the list is the edit, as Enter is.
        connect(completer, qOverload<const QString&>(&QCompleter::activated), this, finish);
      }
    }
    sectionsArea_->layout()->addWidget(box);
    // Same order as table.columnGroups: showTitles finds the caption of sections_[i] at index i.
    sections_.push_back(box);
  }
}

void PlayerCard::showTitles() {
  const tables::Table& table = players::playerTable(container::TableId::Players);
  // columnTitleOf needs a page even while no player is shown, so the Players page stands in.
  const int page = page_ ? page_ : container::pageOf(container::TableId::Players);
  for (std::size_t i = 0; i < sections_.size(); ++i) sections_[i]->setTitle(coreText(table.columnGroups[i].caption));
  for (int column = 1; column < static_cast<int>(fieldTitles_.size()); ++column) {
    if (QLabel* title = fieldTitles_[static_cast<std::size_t>(column)])
      title->setText(columnTitleOf(book_, page, column));
  }
  QStringList ratingTitles;
  for (int column = players::kFirstRatingColumn; column < players::kFirstRatingColumn + players::kRatingCount;
       ++column) {
    QString title = columnTitleOf(book_, page, column);
    // "技.中距离投篮" and "Skill: Mid-range shot" read as what follows their
    // group's mark beside the bars, which are all of that group.
    if (const qsizetype colon = title.indexOf(QStringLiteral(": ")); colon >= 0) {
      // The colon is tried first, and just the first one cuts: in "Skill: Mid-range shot" it
      // stands at 5, so the title starts at 7. A title with neither mark stays whole.
      title = title.mid(colon + 2);
    } else if (const qsizetype dot = title.indexOf(QLatin1Char('.')); dot >= 0) {
      title = title.mid(dot + 1);
    }
    ratingTitles << title;
  }
  std::vector<int> ratingColumns;
  for (int column = players::kFirstRatingColumn; column < players::kFirstRatingColumn + players::kRatingCount; ++column)
    ratingColumns.push_back(column);
  // showPictures pushes its ratings in this same column order, so title, column and value at one
  // index belong together.
  bars_->setBars(ratingTitles, ratingColumns);
  QStringList spokes, members;
  for (const players::RatingGroup& group : players::ratingGroups()) {
    const std::string_view name = group.name.in(titleLanguage());
    spokes << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QStringList ratings;
    for (int column : group.columns) ratings << ratingTitles.value(column - players::kFirstRatingColumn);
    members << Text::tr("平均：%1").arg(ratings.join(QStringLiteral(", ")));
  }
  radar_->setSpokes(spokes, members);
  QStringList spots;
  for (const players::CourtPlace& place : players::hotSpotPlaces()) spots << columnTitleOf(book_, page, place.column);
  court_->setTitles(spots);
  court_->setLegendTexts(Text::tr("冷"), Text::tr("热"));
}

void PlayerCard::resizeEvent(QResizeEvent* event) {
  // Wide enough, the pictures stand beside the bars; a narrow dock stacks
  // them.
  body_->setDirection(event->size().width() >= kSideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  QWidget::resizeEvent(event);
}

void PlayerCard::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // Titles first, then refresh, since the heading is put together from titles and words in the
    // chosen language.
    showTitles();
    refresh();
  }
  QWidget::changeEvent(event);
}

QLineEdit* PlayerCard::fieldEditor(int column) const {
  if (column < 1 || column >= static_cast<int>(fields_.size())) return nullptr;
  return fields_[static_cast<std::size_t>(column)];
}

void PlayerCard::showPlayer(int page, int row) {
  // The order of the tests matters: the number must lie in the page range before it is used as a
  // page.
  const bool playerPage = page >= 1 && page <= container::kPageCount &&
                          container::isPlayerCategory(container::tableOfPage(page)) && book_.fileOpen();
  const int rows = playerPage ? book_.grid(page).rowCount() : 0;
  const int newPage = playerPage ? page : 0;
  // A row the filter hides is no one's to see or edit.
  const int newRow = playerPage && row >= 1 && row < rows && !book_.grid(page).rowHidden(row) ? row : 0;
  // Text typed for another player (the file changed under it, or a move
  // that did not go through commitPendingEdit) is never written to this one.
  if (newPage != page_ || newRow != row_) {
    // refresh leaves a focused, modified field alone, so with the flag still set the new player
    // would show the old one's typed text.
    for (CardField* field : fields_) {
      if (field) field->setModified(false);
    }
  }
  page_ = newPage;
  row_ = newRow;
  refresh();
}

// Sends text still being typed down the same path as Enter. It must run before showPlayer moves
// the card, while page_ and row_ still name the player it was typed for.
void PlayerCard::commitPendingEdit() {
  for (CardField* field : fields_) {
    if (field && field->hasFocus() && field->isModified()) emit field->editingFinished();
  }
}

void PlayerCard::refresh() {
  // The grid may have lost rows since (another file, a close).
  if (page_ && (!book_.fileOpen() || row_ >= book_.grid(page_).rowCount() || book_.grid(page_).rowHidden(row_)))
    row_ = 0;
  const bool shown = showsPlayer();
  placeholder_->setVisible(!shown);
  shareArea_->setVisible(shown);
  sectionsArea_->setVisible(shown);
  if (!shown) return;
  const views::Grid& grid = book_.grid(page_);
  const bool editable = book_.editable(page_);
  for (int column = 1; column < static_cast<int>(fields_.size()); ++column) {
    CardField* field = fields_[static_cast<std::size_t>(column)];
    if (!field) continue;
    // A field being typed into keeps what is typed.
    if (field->hasFocus() && field->isModified()) continue;
    const QString text = QString::fromStdString(grid.cell(row_, column));
    // setText moves the cursor to the end and drops the field's undo steps, so an unchanged field
    // is left as it is.
    if (field->text() != text) field->setText(text);
    // Equal means the wrong state: editable and read-only are both true, or both false.
    if (field->isReadOnly() == editable) field->setReadOnly(!editable);
  }
  bars_->setEditable(editable);
  showHead();
  showPictures();
}

std::optional<double> PlayerCard::ratingOf(int page, int row, int column) const {
  return views::exactReal(book_.grid(page).cell(row, column));
}

int PlayerCard::comparedRow() const {
  if (!compared_ || !book_.fileOpen()) return 0;
  // The compared player is kept by record number and looked up at each use, so sorting his page
  // does not lose him; 0 tells that no row has him.
  return rowOfRecord(book_.grid(compared_->page), compared_->record);
}

void PlayerCard::showPictures() {
  std::vector<std::optional<double>> ratings;
  std::vector<std::optional<double>> theirRatings;
  const int theirRow = comparedRow();
  for (int column = players::kFirstRatingColumn; column < players::kFirstRatingColumn + players::kRatingCount;
       ++column) {
    ratings.push_back(ratingOf(page_, row_, column));
    if (theirRow) theirRatings.push_back(ratingOf(compared_->page, theirRow, column));
  }
  bars_->setValues(ratings);
  bars_->setComparedValues(theirRatings);

  // Averages the cells of a group that read as numbers: 60, 70 and an unreadable cell give 130 / 2
  // = 65. A group with none gives nothing, not 0, which would look like a real rating.
  const auto means = [this](int page, int row) {
    std::vector<std::optional<double>> result;
    for (const players::RatingGroup& group : players::ratingGroups()) {
      double sum = 0;
      int count = 0;
      for (int column : group.columns) {
        if (const std::optional<double> value = ratingOf(page, row, column)) {
          sum += *value;
          ++count;
        }
      }
      result.push_back(count ? std::optional<double>(sum / count) : std::nullopt);
    }
    return result;
  };
  radar_->setValues(means(page_, row_));
  radar_->setComparedValues(theirRow ? means(compared_->page, theirRow) : std::vector<std::optional<double>>{});

  // The court shows the card's own player; the compared one appears in the bars and the radar.
  std::vector<std::optional<int>> spots;
  const views::Grid& grid = book_.grid(page_);
  for (const players::CourtPlace& place : players::hotSpotPlaces())
    spots.push_back(views::exactInteger<int>(grid.cell(row_, place.column)));
  court_->setValues(spots);
}

void PlayerCard::showHead() {
  using namespace players::head;
  const views::Grid& grid = book_.grid(page_);
  const auto cell = [&](int column) { return QString::fromStdString(grid.cell(row_, column)); };
  const auto number = [&](int column) { return views::exactInteger<long long>(grid.cell(row_, column)); };
  const auto titled = [&](int column, const QString& value) {
    // Both texts go in with one arg call: with two, a "%2" inside the title would be replaced by
    // the value.
    return QStringLiteral("%1 <b>%2</b>").arg(escaped(columnTitleOf(book_, page_, column)), escaped(value));
  };
  const QString unknown = QStringLiteral("?");

  const QString name = playerName();

  const std::optional<long long> position = number(kPosition);
  const std::optional<long long> second = number(kSecondPosition);
  const QString positions = word(position ? players::positionName(*position) : nullptr, cell(kPosition)) +
                            QStringLiteral(" / ") +
                            word(second ? players::positionName(*second) : nullptr, cell(kSecondPosition));
  const std::optional<long long> hand = number(kHand);
  const std::optional<long long> freeAgent = number(kFreeAgent);

  // The college by its name where the file has it.
  QString college = cell(kCollege);
  const int collegePage = container::pageOf(container::TableId::Colleges);
  // A record that is missing or has no name leaves the raw number standing; a negative number is
  // shown as no college.
  if (const std::optional<long long> index = number(kCollege); index && *index >= 0) {
    if (const int collegeRow = rowOfRecord(book_.grid(collegePage), *index)) {
      if (const QString collegeName = recordNameOf(book_, collegePage, collegeRow); !collegeName.isEmpty())
        college = collegeName;
    }
  } else if (index && *index < 0) {
    college = Text::tr("无");
  }

  const QString birth = QStringLiteral("%1-%2-%3").arg(cell(kBirthYear), cell(kBirthMonth), cell(kBirthDay));
  QString born = Text::tr("出生 <b>%1</b>").arg(escaped(birth));
  const std::optional<long long> birthYear = number(kBirthYear), birthMonth = number(kBirthMonth),
                                 birthDay = number(kBirthDay);
  // An age needs the save's day and a full birth date; ageOn can still give nothing, and then the
  // line keeps the birth date alone.
  if (const std::optional<players::Day> today = book_.fileOpen() ? saveDay(book_) : std::nullopt;
      today && birthYear && birthMonth && birthDay) {
    if (const std::optional<int> age = players::ageOn({*birthYear, *birthMonth, *birthDay}, *today))
      born = Text::tr("<b>%1</b> 岁").arg(*age) + QStringLiteral(" (") + born + QLatin1Char(')');
  }
  const QString dot = QStringLiteral(" · ");
  QStringList lines{
      QStringLiteral("<span style='font-size:large'><b>%1</b></span>").arg(escaped(name)),
      titled(kPlayerId, cell(kPlayerId)) + dot + titled(kJerseyNumber, cell(kJerseyNumber)) + dot +
          escaped(columnTitleOf(book_, page_, kPosition)) + QStringLiteral(" <b>%1</b>").arg(escaped(positions)),
      born + dot + titled(kHeight, cell(kHeight)) + dot + titled(kWeight, cell(kWeight)) + dot +
          titled(kHand, word(hand ? players::handName(*hand) : nullptr, cell(kHand))),
      Text::tr("大学 <b>%1</b>").arg(escaped(college)) + dot + titled(kTeam, cell(kTeam)) + dot +
          titled(kFreeAgent, freeAgent ? (*freeAgent ? Text::tr("是") : Text::tr("否")) : unknown) + dot +
          Text::tr("序号 <b>%1</b>").arg(escaped(QString::fromStdString(grid.cell(row_, 0)))),
  };
  // Whom the marks on the bars and the second outline of the radar show.
  if (const int theirRow = comparedRow()) {
    lines << Text::tr("对比 <b>%1</b>（%2，序号 %3）")
                 .arg(escaped(recordNameOf(book_, compared_->page, theirRow)), escaped(tabCaptionOf(compared_->page)))
                 .arg(compared_->record);
  }
  head_->setText(lines.join(QStringLiteral("<br>")));
}

// Takes nothing to end the comparison. The fields do not depend on it, so heading and pictures are
// redrawn alone; without a player it is kept for the next refresh.
void PlayerCard::setCompared(std::optional<ComparedPlayer> compared) {
  compared_ = compared;
  if (!showsPlayer()) return;
  showHead();
  showPictures();
}

// The column is not checked here and must be an index of fields_, as those of the form and the
// bars are.
void PlayerCard::editField(int column, const QString& text) {
  if (!showsPlayer() || !book_.editable(page_)) return;
  // The workbook announces a changed cell, which reaches the grid and this
  // card; a value its check put back changes no cell, so the card reads
  // the row again itself.
  history_.make([&](workbook::Workbook& book) { return book.editCell(page_, row_, column, text.toStdString()).batch; });
  // Cleared before refresh, which would otherwise keep the typed text in the focused field even
  // when the check stored another value.
  if (CardField* field = fields_[static_cast<std::size_t>(column)]) field->setModified(false);
  refresh();
}

void PlayerCard::focusField(int column) {
  QLineEdit* field = fieldEditor(column);
  if (!field || !showsPlayer()) return;
  scroll_->ensureWidgetVisible(field);
  field->setFocus(Qt::OtherFocusReason);
  // Selected, so that typing replaces the old value.
  field->selectAll();
}

QString PlayerCard::playerName() const {
  if (!showsPlayer()) return {};
  using namespace players::head;
  const views::Grid& grid = book_.grid(page_);
  const auto cell = [&](int column) { return QString::fromStdString(grid.cell(row_, column)); };
  // trimmed() drops the joining space when one of the two names is empty.
  QString name = (cell(kFamilyName) + QLatin1Char(' ') + cell(kGivenName)).trimmed();
  if (const QString nickname = cell(kNickname).trimmed(); !nickname.isEmpty())
    name += QStringLiteral(" (%1)").arg(nickname);
  return name.isEmpty() ? Text::tr("（无名）") : name;
}

QImage PlayerCard::shareImage() const {
  if (!showsPlayer()) return {};
  // grab() renders the whole widget, including what is scrolled out of view.
  return shareArea_->grab().toImage();
}

}  // namespace shell
