#pragma once
// Records named as a user knows them: a player by family and given name, a
// college by its name (the columns that pair records of two saves), and
// found again by their record number wherever a sort has put them.
#include <QString>
#include <string>

#include "views/grid.h"
#include "workbook/workbook.h"

namespace shell {

// The grid row of a record number, or 0: rows stand in record order until
// the page is sorted.
int rowOfRecord(const views::Grid& grid, long long record);

// Whether the records of a page have names of their own.
bool pageHasRecordNames(int page);
// The record's name from its naming columns ("姓 名"), trimmed; empty for a
// page without them.
QString recordNameOf(const workbook::Workbook& book, int page, int row);

// The name a key text of the page gives (its primary texts, as
// recordNameOf shows them); empty when it names none.
QString recordNameOfKey(int page, const std::string& key);

// How a record is offered by name where its index is wanted:
// "姓 名 — 序号 N" ("?" for a record without a name).
QString recordOfferText(const QString& name, long long record);

}  // namespace shell
