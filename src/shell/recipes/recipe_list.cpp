#include "shell/recipes/recipe_list.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include "scripting/script_file.h"

// The shipped recipes are compiled into this static library; their
// resource has to be registered by hand before the first use.
static void registerShippedRecipes() { Q_INIT_RESOURCE(recipes); }

namespace shell {

std::vector<RecipeEntry> listRecipes(const QString& scriptsFolder) {
  static const bool registered = (registerShippedRecipes(), true);
  (void)registered;
  std::vector<RecipeEntry> entries;
  const QDir shipped(QStringLiteral(":/recipes"));
  for (const QString& name : shipped.entryList({QStringLiteral("*.lua")}, QDir::Files, QDir::Name))
    entries.push_back({name, shipped.filePath(name), true});
  if (!scriptsFolder.isEmpty()) {
    const QDir folder(scriptsFolder);
    for (const QString& name : folder.entryList({QStringLiteral("*.lua")}, QDir::Files, QDir::Name))
      entries.push_back({name, folder.filePath(name), false});
  }
  return entries;
}

QString recipeText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A recipe is a page of text: a file far larger is no script.
  return QString::fromUtf8(file.read(static_cast<qint64>(scripting::kScriptBytes)));
}

QString recipeSummary(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (!line.startsWith(QStringLiteral("--"))) break;
    lines.push_back(line.mid(2).trimmed());
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace shell
