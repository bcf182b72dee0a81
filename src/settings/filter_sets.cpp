/*
 * Keeps named filter expressions in a settings array. Storing and removing both read the whole
 * list, edit it in memory and write it back through storeAll, so nothing is cached between calls.
 * Because reading skips incomplete entries, the next change of any set also drops them from the
 * settings.
 */
#include "settings/filter_sets.h"

#include "settings/directory_settings.h"

namespace settings {

namespace {

constexpr char kArray[] = "FilterSets";
constexpr char kName[] = "name";
constexpr char kExpression[] = "expression";

void storeAll(const QList<FilterSet>& sets) {
  QSettings stored = gameSettings();
  // Rewritten whole, so that a removed set leaves no entry behind.
  stored.remove(kArray);
  stored.beginWriteArray(kArray, static_cast<int>(sets.size()));
  for (int i = 0; i < sets.size(); ++i) {
    stored.setArrayIndex(i);
    stored.setValue(kName, sets[i].name);
    stored.setValue(kExpression, sets[i].expression);
  }
  stored.endArray();
}

}  // namespace

QList<FilterSet> storedFilterSets() {
  QSettings stored = gameSettings();
  QList<FilterSet> sets;
  const int count = stored.beginReadArray(kArray);
  for (int i = 0; i < count; ++i) {
    stored.setArrayIndex(i);
    FilterSet set{stored.value(kName).toString(), stored.value(kExpression).toString()};
    // An entry without a name or expression (edited by hand) offers nothing.
    if (!set.name.isEmpty() && !set.expression.isEmpty()) sets.push_back(set);
  }
  stored.endArray();
  return sets;
}

void storeFilterSet(const FilterSet& set) {
  QList<FilterSet> sets = storedFilterSets();
  bool replaced = false;
  for (FilterSet& s : sets) {
    if (s.name == set.name) {
      s.expression = set.expression;
      replaced = true;
    }
  }
  // A new name goes to the end, while a known one keeps its place: storing B again into A, B, C
  // leaves that order and changes only B's expression.
  if (!replaced) sets.push_back(set);
  storeAll(sets);
}

void removeFilterSet(const QString& name) {
  QList<FilterSet> sets = storedFilterSets();
  sets.removeIf([&](const FilterSet& s) { return s.name == name; });
  storeAll(sets);
}

}  // namespace settings
