// The functions a recipe calls, bound to a ScriptSession. A binding's body
// says what went wrong through the session and the thunk raises the Lua
// error, with the script's line, once the body's own values are gone.
#include "scripting/script_run.h"

#include <charconv>
#include <cmath>

// Lua built as C++: its declarations without extern "C".
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "container/table_directory.h"
#include "exchange/csv_input.h"
#include "scripting/script_session.h"
#include "views/cell_format.h"
#include "views/cell_number.h"

namespace scripting {

namespace {

constexpr const char* kRowType = "corvane.row";

// Two plain numbers and no pointer, so Lua can collect a row without a destructor, and a cell is
// read from the grid anew at each access.
struct RowRef {
  int page = 0;
  int row = 0;
};

// The closures made here carry the session's address as their first upvalue; a binding registered
// without it would dereference null.
ScriptSession& sessionOf(lua_State* state) {
  return *static_cast<ScriptSession*>(lua_touserdata(state, lua_upvalueindex(1)));
}

// A binding's body returns its number of results, or -1 with the session's
// pendingError set.
using Body = int (*)(lua_State*, ScriptSession&);

template <Body body>
int bound(lua_State* state) {
  ScriptSession& session = sessionOf(state);
  const int results = body(state, session);
  if (results >= 0) return results;
  // Level 1 is the function that called the binding, so the message starts with the position of
  // the script's call. lua_error does not return, which is why the message waits in the session
  // and not in a local string here.
  luaL_where(state, 1);
  lua_pushlstring(state, session.pendingError.data(), session.pendingError.size());
  lua_concat(state, 2);
  return lua_error(state);
}

int fail(ScriptSession& session, std::string message) {
  session.pendingError = std::move(message);
  return -1;
}

std::string_view stringAt(lua_State* state, int index) {
  std::size_t size = 0;
  // lua_tolstring turns a number on the stack into a text in place, so callers that must tell the
  // two apart test lua_type first. The view is Lua's memory and holds only while the value stays
  // reachable.
  const char* text = lua_tolstring(state, index, &size);
  return {text, size};
}

// A table as a script names it: a page number, a slug or a tab text.
std::optional<int> pageArgument(lua_State* state, int index) {
  // True for integers only: 3 is a page, while 3.0 is refused and the text "3" is looked up as a
  // name.
  if (lua_isinteger(state, index)) {
    const lua_Integer page = lua_tointeger(state, index);
    if (page >= 1 && page <= container::kPageCount) return static_cast<int>(page);
    return std::nullopt;
  }
  if (lua_type(state, index) != LUA_TSTRING) return std::nullopt;
  const auto table = container::findTable(stringAt(state, index));
  if (!table) return std::nullopt;
  return container::pageOf(*table);
}

int tableError(lua_State* state, ScriptSession& session, const char* function) {
  // Reads argument 1, so it serves only functions that take the table first. A call with no
  // argument is reported as "no value".
  const std::string given = lua_type(state, 1) == LUA_TSTRING || lua_type(state, 1) == LUA_TNUMBER
                                ? std::string(stringAt(state, 1))
                                : std::string(luaL_typename(state, 1));
  return fail(session,
              std::string(function) + ": unknown table \"" + given + "\" (use a page 1-29, a tab text or a slug)");
}

void pushRow(lua_State* state, int page, int row) {
  // Each call makes a new userdata, so two rows for one record are different objects; `==` finds
  // them equal through rowEqual, but as table keys they stay apart.
  auto* ref = static_cast<RowRef*>(lua_newuserdatauv(state, sizeof(RowRef), 0));
  *ref = {page, row};
  luaL_setmetatable(state, kRowType);
}

const RowRef* rowAt(lua_State* state, int index) {
  // Gives null for any other value instead of raising a Lua error, so the body can report it
  // through the session and return normally.
  return static_cast<const RowRef*>(luaL_testudata(state, index, kRowType));
}

// The row a metamethod of rows was called on. Scripts cannot reach the
// metatable (its __metatable field hides it), so only Lua calls these,
// always with a row first: no check is needed on the path every cell read
// takes.
const RowRef& selfRow(lua_State* state) { return *static_cast<const RowRef*>(lua_touserdata(state, 1)); }

std::string pageName(int page) { return std::string(container::infoOf(container::tableOfPage(page)).slug); }

// The cell as a script reads it: a number for a number column, a text for
// a text or colour column; nil for an empty cell, and the text itself for
// a number cell that holds none.
void pushCell(lua_State* state, ScriptSession& session, const RowRef& ref, int column) {
  const edits::ColumnInfo& info = session.columnInfo(ref.page, column);
  const views::Grid& grid = session.book().grid(ref.page);
  // The short way needs both the column's kind and the grid's held format to agree; otherwise, or
  // when no bits are stored, the cell goes through its text below.
  if (info.kind == edits::ValueKind::Integer && grid.columnFormat(column) == views::CellFormat::Integer) {
    // The held number is the cell's own: no text to make and read back.
    if (const auto bits = grid.storedBits(ref.row, column)) {
      // The 32 bits are read as signed: 0xFFFFFFFF is pushed as -1.
      lua_pushinteger(state, static_cast<std::int32_t>(*bits));
      return;
    }
  }
  if (info.kind == edits::ValueKind::Real && grid.columnFormat(column) == views::CellFormat::Single) {
    if (const auto bits = grid.storedBits(ref.row, column)) {
      // Widening the single directly would turn 0.1 into 0.10000000149011612, and a script's
      // comparison with 0.1 would fail. The session gives the double that the single's text reads
      // as.
      lua_pushnumber(state, session.realOfHeldSingle(*bits));
      return;
    }
  }
  char buffer[views::kCellTextBuffer];
  const std::string_view text = grid.cellView(ref.row, column, buffer);
  const char* end = text.data() + text.size();
  if (info.kind == edits::ValueKind::Integer && !text.empty()) {
    long long whole = 0;
    const auto [stop, ec] = std::from_chars(text.data(), end, whole);
    // The number must take up the whole text: "12a" stops at the "a" and is pushed as a text, not
    // as 12.
    if (ec == std::errc() && stop == end) {
      lua_pushinteger(state, static_cast<lua_Integer>(whole));
      return;
    }
  } else if (info.kind == edits::ValueKind::Real && !text.empty()) {
    // The number the text reads as, which is what a script compares.
    double real = 0;
    const auto [stop, ec] = std::from_chars(text.data(), end, real);
    // from_chars also reads "inf" and "nan" as numbers; those cells stay texts.
    if (ec == std::errc() && stop == end && std::isfinite(real)) {
      lua_pushnumber(state, real);
      return;
    }
  }
  // An empty cell of a Text column reads as "", so a script can join or measure it without a nil
  // test.
  if (text.empty() && info.kind != edits::ValueKind::Text)
    lua_pushnil(state);
  else
    lua_pushlstring(state, text.data(), text.size());
}

// What a Lua value types into a cell, as `edit` types its results: a whole
// number as its digits, a real of a real column as the column shows it,
// any other number as its shortest text. Nothing for a value that is no
// number or text.
std::optional<std::string> typedText(lua_State* state, int index, edits::ValueKind kind) {
  switch (lua_type(state, index)) {
    case LUA_TSTRING:
      return std::string(stringAt(state, index));
    case LUA_TNUMBER: {
      // Tested before the column's kind, so 5 goes into a real column as "5", while 5.0 goes
      // through formatSingle.
      if (lua_isinteger(state, index)) return std::to_string(lua_tointeger(state, index));
      const double value = lua_tonumber(state, index);
      if (kind == edits::ValueKind::Real) return views::formatSingle(static_cast<float>(value));
      // Just under 2^63, about 9.22e18, so the cast to long long cannot overflow. 3.0 becomes "3";
      // 2.5 and 1e19 go to shortestText.
      constexpr double kWholeLimit = 9.2e18;
      if (std::isfinite(value) && value == std::round(value) && std::fabs(value) < kWholeLimit)
        return std::to_string(static_cast<long long>(value));
      return views::shortestText(value);
    }
    default:
      return std::nullopt;
  }
}

constexpr const char* kTitleAnchors = "corvane.titles";
// Lua interns texts up to this length: the same title is the same string.
constexpr std::size_t kInternedLength = 40;

// The column a title names on a row's page, or -1 with the error set.
int columnArgument(lua_State* state, ScriptSession& session, const RowRef& ref, int index) {
  if (lua_type(state, index) != LUA_TSTRING) {
    session.pendingError = std::string("a column is named by its title, not by a ") + luaL_typename(state, index);
    return -1;
  }
  const std::string_view title = stringAt(state, index);
  // Only an interned title can be known by its address. An equal longer title may lie at another
  // address each time, so it is looked up by its text.
  const bool interned = title.size() <= kInternedLength;
  if (interned) {
    if (const auto known = session.knownColumn(ref.page, title.data())) return *known;
  }
  const auto column = session.column(ref.page, title);
  if (!column) {
    session.pendingError = pageName(ref.page) + " has no column \"" + std::string(title) + "\"";
    return -1;
  }
  // Anchored before it is remembered: were the title collected, Lua could give its address to
  // another string, which would then find the wrong column. A title that names no column is not
  // remembered.
  if (interned) {
    // Kept alive while the run lasts, so that its address stays its own.
    lua_getfield(state, LUA_REGISTRYINDEX, kTitleAnchors);
    lua_pushvalue(state, index);
    lua_pushboolean(state, 1);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    session.rememberColumn(ref.page, title.data(), *column);
  }
  return *column;
}

// Types the value at `valueIndex` into the cell; nothing, or the error.
std::optional<SetOutcome> setCell(lua_State* state, ScriptSession& session, const RowRef& ref, int titleIndex,
                                  int valueIndex) {
  // Each refusal below comes before session.set, so an error from here leaves the cell untouched.
  const int column = columnArgument(state, session, ref, titleIndex);
  if (column < 0) return std::nullopt;
  const edits::ColumnInfo& info = session.columnInfo(ref.page, column);
  if (!workbook::Workbook::editable(ref.page) || !info.editable) {
    session.pendingError = pageName(ref.page) + " column \"" + info.title + "\" cannot be changed";
    return std::nullopt;
  }
  const auto text = typedText(state, valueIndex, info.kind);
  if (!text) {
    session.pendingError = std::string("\"") + info.title + "\" takes a number or a text, not a " +
                           luaL_typename(state, valueIndex) +
                           (lua_isnil(state, valueIndex) ? " (\"\" empties a cell)" : "");
    return std::nullopt;
  }
  if (const auto problem = exchange::cellTextProblem(*text)) {
    session.pendingError =
        "\"" + info.title + "\": " + exchange::printableText(*text) + ": " + exchange::describeInEnglish(*problem);
    return std::nullopt;
  }
  // A value that the column's check puts back is no error: the script goes on, and the outcome
  // tells what became of it.
  return session.set(ref.page, ref.row, column, *text);
}

int rowIndex(lua_State* state, ScriptSession& session) {
  const RowRef ref = selfRow(state);
  // Tested before the titles, so r.set is always the method. Upvalue 2 is the one rowSet closure
  // that bind made, and no new closure is needed per call.
  if (lua_type(state, 2) == LUA_TSTRING && stringAt(state, 2) == "set") {
    lua_pushvalue(state, lua_upvalueindex(2));
    return 1;
  }
  const int column = columnArgument(state, session, ref, 2);
  if (column < 0) return -1;
  pushCell(state, session, ref, column);
  return 1;
}

int rowNewIndex(lua_State* state, ScriptSession& session) {
  const RowRef ref = selfRow(state);
  // The stack holds the row, the title and the value. An assignment has no result, so a script
  // that wants the outcome calls r:set instead.
  return setCell(state, session, ref, 2, 3) ? 0 : -1;
}

int rowSet(lua_State* state, ScriptSession& session) {
  // Unlike the metamethods, this function is in the script's hands and can be called with
  // anything, as in r.set("title", 1), so its first argument is tested.
  const RowRef* ref = rowAt(state, 1);
  if (!ref) return fail(session, "set: call it on a row, as r:set(title, value)");
  const auto outcome = setCell(state, session, *ref, 2, 3);
  if (!outcome) return -1;
  const std::string_view word = outcomeWord(outcome->result);
  lua_pushlstring(state, word.data(), word.size());
  // The script gets two results: the word, and the reason or nil when there is none.
  if (outcome->reason == tables::CheckReason::None) {
    lua_pushnil(state);
  } else {
    const std::string reason = tables::describeInEnglish(outcome->reason, outcome->bounds);
    lua_pushlstring(state, reason.data(), reason.size());
  }
  return 2;
}

int rowText(lua_State* state, ScriptSession& session) {
  const RowRef ref = selfRow(state);
  const std::string text = pageName(ref.page) + " row " + session.book().grid(ref.page).cell(ref.row, 0);
  lua_pushlstring(state, text.data(), text.size());
  return 1;
}

int rowEqual(lua_State* state, ScriptSession&) {
  // Lua calls __eq when either operand has it, so the other may be a foreign userdata; both are
  // tested, and a foreign one makes the rows unequal.
  const RowRef* a = rowAt(state, 1);
  const RowRef* b = rowAt(state, 2);
  lua_pushboolean(state, a && b && a->page == b->page && a->row == b->row);
  return 1;
}

// The iterator rows() returns: upvalues session, page, list, position.
int nextRow(lua_State* state) {
  auto& session = sessionOf(state);
  const auto page = static_cast<int>(lua_tointeger(state, lua_upvalueindex(2)));
  const auto list = static_cast<std::size_t>(lua_tointeger(state, lua_upvalueindex(3)));
  const auto position = static_cast<std::size_t>(lua_tointeger(state, lua_upvalueindex(4)));
  // The closure keeps the list's index, not its address: a nested rows() adds to rowLists while
  // this loop runs, and the index still names the same list.
  const std::vector<int>& rows = session.rowLists[list];
  // No result reads as nil, which ends the script's for loop.
  if (position >= rows.size()) return 0;
  lua_pushinteger(state, static_cast<lua_Integer>(position + 1));
  // Stores the next position in the closure: the first call finds 0, stores 1 and gives rows[0].
  lua_replace(state, lua_upvalueindex(4));
  pushRow(state, page, rows[position]);
  return 1;
}

int rowsFunction(lua_State* state, ScriptSession& session) {
  const auto page = pageArgument(state, 1);
  if (!page) return tableError(state, session, "rows");
  if (lua_isnoneornil(state, 2)) {
    // The list is fixed when rows() is called, so a set inside the loop that makes a row stop
    // matching the filter neither skips nor repeats rows.
    session.rowLists.push_back(session.rows(*page));
  } else {
    if (lua_type(state, 2) != LUA_TSTRING) return fail(session, "rows: the filter is a text, as --where takes it");
    std::string error;
    auto selected = session.rows(*page, std::string(stringAt(state, 2)), error);
    if (!selected) return fail(session, "rows: " + error);
    session.rowLists.push_back(std::move(*selected));
  }
  // Pushed in the order in which nextRow reads its upvalues: session, page, index of the list just
  // added, position 0.
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_pushinteger(state, *page);
  lua_pushinteger(state, static_cast<lua_Integer>(session.rowLists.size() - 1));
  lua_pushinteger(state, 0);
  lua_pushcclosure(state, nextRow, 4);
  return 1;
}

int rowFunction(lua_State* state, ScriptSession& session) {
  const auto page = pageArgument(state, 1);
  if (!page) return tableError(state, session, "row");
  if (!lua_isinteger(state, 2)) return fail(session, "row: the second argument is a 序号, a whole number");
  const int row = session.rowOfRecord(*page, static_cast<long long>(lua_tointeger(state, 2)));
  // 0 is rowOfRecord's answer for a number that no row has; the script gets nil and can test for
  // it.
  if (row == 0)
    lua_pushnil(state);
  else
    pushRow(state, *page, row);
  return 1;
}

int countFunction(lua_State* state, ScriptSession& session) {
  const auto page = pageArgument(state, 1);
  if (!page) return tableError(state, session, "count");
  // Row 0 is no record: a grid of 30 rows counts 29. The max keeps a grid without rows at 0
  // instead of -1.
  lua_pushinteger(state, std::max(session.book().grid(*page).rowCount() - 1, 0));
  return 1;
}

// A birth date as a table {year, month, day} (fewer parts compare fewer)
// or a text "1990-1-31".
std::optional<std::vector<long long>> birthArgument(lua_State* state, int index) {
  std::vector<long long> parts;
  if (lua_istable(state, index)) {
    for (lua_Integer i = 1; i <= 3; ++i) {
      // The first nil ends the date: {1990, 1} gives year and month, and {} gives no parts, which
      // matches every birth date.
      if (lua_rawgeti(state, index, i) == LUA_TNIL) {
        lua_pop(state, 1);
        break;
      }
      int whole = 0;
      // Takes whatever Lua can convert to a whole number, so 1990.0 and "1990" pass and 1990.5 is
      // refused.
      const lua_Integer value = lua_tointegerx(state, -1, &whole);
      lua_pop(state, 1);
      if (!whole) return std::nullopt;
      parts.push_back(static_cast<long long>(value));
    }
    return parts;
  }
  if (lua_type(state, index) != LUA_TSTRING) return std::nullopt;
  const std::string_view text = stringAt(state, index);
  const char* at = text.data();
  const char* end = text.data() + text.size();
  // "1990-1-31" gives 1990, steps over the "-", gives 1, steps again and gives 31. A shorter
  // "1990/1" gives two parts.
  while (at < end && parts.size() < 3) {
    long long value = 0;
    const auto [next, ec] = std::from_chars(at, end, value);
    if (ec != std::errc()) return std::nullopt;
    parts.push_back(value);
    at = next;
    if (at < end && (*at == '-' || *at == '/' || *at == '.'))
      ++at;
    else if (at < end)
      return std::nullopt;
  }
  return parts;
}

int findPlayerFunction(lua_State* state, ScriptSession& session) {
  if (lua_type(state, 1) != LUA_TSTRING || lua_type(state, 2) != LUA_TSTRING)
    return fail(session, "find_player: give the last name and the first name as texts");
  std::vector<long long> birth;
  if (!lua_isnoneornil(state, 3)) {
    auto given = birthArgument(state, 3);
    if (!given) return fail(session, "find_player: a birth date is {year, month, day} or \"1990-1-31\"");
    birth = std::move(*given);
  }
  const std::vector<int> rows = session.findPlayers(stringAt(state, 1), stringAt(state, 2), birth);
  // With nobody found the script still gets a table, an empty one, so # and ipairs work without a
  // nil test.
  lua_createtable(state, static_cast<int>(rows.size()), 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    pushRow(state, 1, rows[i]);
    lua_rawseti(state, -2, static_cast<lua_Integer>(i + 1));
  }
  return 1;
}

int readCsvFunction(lua_State* state, ScriptSession& session) {
  if (lua_type(state, 1) != LUA_TSTRING) return fail(session, "read_csv: give the name of a CSV, as --input NAME=FILE");
  std::string error;
  const std::vector<exchange::CsvRow>* rows = session.csv(std::string(stringAt(state, 1)), error);
  if (!rows) return fail(session, "read_csv: " + error);
  // Row 0 holds the titles and is not counted; the test for empty keeps size() - 1 from wrapping
  // round.
  const int count = rows->empty() ? 0 : static_cast<int>(rows->size() - 1);
  lua_createtable(state, count, 0);
  for (std::size_t r = 1; r < rows->size(); ++r) {
    const exchange::CsvRow& fields = (*rows)[r];
    lua_createtable(state, 0, static_cast<int>(fields.size()));
    // Stops at the shorter of the row and the titles. With titles a and b, the row 1,2,3 gives
    // {a="1", b="2"}, and the row 1 leaves b nil. Values stay texts, and of two equal titles the
    // later field wins.
    for (std::size_t f = 0; f < fields.size() && f < rows->front().size(); ++f) {
      const std::string& title = rows->front()[f];
      lua_pushlstring(state, fields[f].data(), fields[f].size());
      lua_setfield(state, -2, title.c_str());
    }
    lua_rawseti(state, -2, static_cast<lua_Integer>(r));
  }
  return 1;
}

int printFunction(lua_State* state, ScriptSession& session) {
  const int count = lua_gettop(state);
  luaL_Buffer line;
  luaL_buffinit(state, &line);
  for (int i = 1; i <= count; ++i) {
    // The tab goes in before the value is pushed: a buffer that grows
    // finds its box at the top of the stack only.
    if (i > 1) luaL_addchar(&line, '\t');
    // Honours __tostring, so print(r) shows a row as rowText writes it.
    luaL_tolstring(state, i, nullptr);
    luaL_addvalue(&line);
  }
  luaL_pushresult(&line);
  // The view lasts only while the line is on the stack, so a `print` that keeps the line must copy
  // it.
  if (session.options().print) session.options().print(stringAt(state, -1));
  return 0;
}

void setFunction(lua_State* state, ScriptSession& session, const char* name, lua_CFunction function) {
  // A light userdata is a bare address: Lua neither owns nor frees the session, which must outlive
  // the state.
  lua_pushlightuserdata(state, &session);
  lua_pushcclosure(state, function, 1);
  lua_setglobal(state, name);
}

void bind(lua_State* state, ScriptSession& session) {
  // Must exist before the script runs, since columnArgument writes into it without testing for it.
  lua_newtable(state);
  lua_setfield(state, LUA_REGISTRYINDEX, kTitleAnchors);
  luaL_newmetatable(state, kRowType);
  // Pushed twice on purpose: the closure for rowSet takes the upper one as its upvalue. The lower
  // one and that closure then become upvalues 1 and 2 of rowIndex.
  lua_pushlightuserdata(state, &session);
  lua_pushlightuserdata(state, &session);
  lua_pushcclosure(state, bound<rowSet>, 1);
  lua_pushcclosure(state, bound<rowIndex>, 2);
  lua_setfield(state, -2, "__index");
  const std::pair<const char*, lua_CFunction> methods[] = {
      {"__newindex", bound<rowNewIndex>}, {"__tostring", bound<rowText>}, {"__eq", bound<rowEqual>}};
  for (const auto& [name, function] : methods) {
    lua_pushlightuserdata(state, &session);
    lua_pushcclosure(state, function, 1);
    lua_setfield(state, -2, name);
  }
  lua_pushboolean(state, 0);
  lua_setfield(state, -2, "__metatable");
  lua_pop(state, 1);

  setFunction(state, session, "rows", bound<rowsFunction>);
  setFunction(state, session, "row", bound<rowFunction>);
  setFunction(state, session, "count", bound<countFunction>);
  setFunction(state, session, "find_player", bound<findPlayerFunction>);
  setFunction(state, session, "read_csv", bound<readCsvFunction>);
  setFunction(state, session, "print", bound<printFunction>);
}

void seedRandom(lua_State* state, std::uint64_t seed) {
  // Needs the math library to be loaded already. Called before the script starts, so that the same
  // seed gives the same math.random numbers; a seed of 2^63 or more becomes negative but keeps its
  // bits.
  lua_getglobal(state, LUA_MATHLIBNAME);
  lua_getfield(state, -1, "randomseed");
  lua_pushinteger(state, static_cast<lua_Integer>(seed));
  lua_call(state, 1, 0);
  lua_pop(state, 1);
}

}  // namespace

std::string_view outcomeWord(views::CheckResult result) {
  switch (result) {
    case views::CheckResult::Accepted:
      return "applied";
    case views::CheckResult::Normalised:
      return "normalised";
    case views::CheckResult::PutBack:
      break;
  }
  return "put back";
}

ScriptResult runScript(workbook::Workbook& book, std::string_view source, const std::string& chunkName,
                       const ScriptOptions& options) {
  ScriptResult result;
  // Declared outside the sandbox's block, so that it outlives the closures that hold its address
  // and still has the batches once the script has ended.
  ScriptSession session(book, options);
  {
    LuaSandbox sandbox(options.limits);
    if (lua_State* state = sandbox.state()) {
      bind(state, session);
      seedRandom(state, options.seed);
    }
    result.error = sandbox.run(source, chunkName);
  }
  // A failed run returns the error alone: batches and notes stay empty and the counts 0, whatever
  // the script had set before it failed.
  if (result.error) {
    session.putBack();
    return result;
  }
  session.handOver(result);
  return result;
}

}  // namespace scripting
