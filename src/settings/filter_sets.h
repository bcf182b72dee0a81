#pragma once
// Saved filter sets: a name and a row-filter expression, kept as the array
// "FilterSets" beside the directory settings so that they outlive the
// program and every open file. Names are unique; the order is the order of
// saving.
#include <QList>
#include <QString>

namespace settings {

struct FilterSet {
  QString name;
  QString expression;
  bool operator==(const FilterSet&) const = default;
};

QList<FilterSet> storedFilterSets();
// Adds the set, or replaces the expression of the set of that name.
void storeFilterSet(const FilterSet& set);
void removeFilterSet(const QString& name);

}  // namespace settings
