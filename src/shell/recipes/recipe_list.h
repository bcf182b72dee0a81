#pragma once
// The recipes the script window offers: the shipped ones, compiled in from
// the repository's recipes/ folder, then the .lua files of the scripts
// folder kept in the settings, each by its file name.
#include <QString>
#include <vector>

namespace shell {

struct RecipeEntry {
  QString name;  // the file name, "age_by_a_year.lua"
  QString path;  // ":/recipes/…" for a shipped recipe
  bool shipped = false;
};

std::vector<RecipeEntry> listRecipes(const QString& scriptsFolder);

// The recipe's text (UTF-8), or nothing readable.
QString recipeText(const QString& path);
// The comment lines a recipe starts with, for its tooltip.
QString recipeSummary(const QString& text);

}  // namespace shell
