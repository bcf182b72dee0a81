#pragma once
// Chinese names the core hands to the interface: the captions of the
// column-filter boxes and the labels of the save kinds, whose core text is
// the key of their translation; and the page names and column titles, which
// the core holds in both languages.
#include <QString>
#include <string_view>

#include "tables/titles.h"
#include "workbook/workbook.h"

namespace shell {

// `name` in the interface language.
QString coreText(std::string_view name);

// The language of the titles that goes with the interface language.
tables::TitleLanguage titleLanguage();
// The title of grid column `column` (1 = the first after the row numbers)
// of a page in the interface language; the grid's own header text for a
// page shown without its columns.
QString columnTitleOf(const workbook::Workbook& book, int page, int column);

}  // namespace shell
