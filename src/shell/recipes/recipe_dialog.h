#pragma once
// The script window ("脚本"): a recipe's Lua text in an editor, the recipes
// to start from, "运行" and "停止", the output, and the cells a check put
// back. A run types its cells through the columns' checks on the open save
// and goes in as one step of the edit history ("撤销" takes all of it back)
// when it ends well; an error or a stop leaves the save as it was. The
// window keeps painting while a script runs; only "停止" takes input.
#include <QDialog>
#include <atomic>
#include <memory>
#include <optional>

#include "scripting/script_run.h"
#include "shell/frame/window_context.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace shell {

class CodeEditor;
class InputHold;

class RecipeDialog : public QDialog {
  Q_OBJECT
 public:
  RecipeDialog(WindowContext& window, QWidget* parent);
  ~RecipeDialog() override;

  CodeEditor* editor() const { return editor_; }
  QListWidget* recipes() const { return recipes_; }
  QPushButton* runButton() const { return run_; }
  QPushButton* stopButton() const { return stop_; }
  QPlainTextEdit* output() const { return output_; }
  QTreeWidget* putBack() const { return putBack_; }
  bool running() const { return running_; }
  // Runs the editor's script now; false when it failed or was refused.
  bool runScript();
  // Reloads the list (after the scripts folder changed).
  void fillRecipes();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void loadRecipe(int row);
  void openScript();
  void saveScript();
  void chooseScriptsFolder();
  void showResult(const scripting::ScriptResult& result);
  void showError(const std::string& error);
  std::optional<std::string> chooseCsv(const std::string& name);
  void retranslate();
  bool mayReplaceScript();

  WindowContext& window_;
  CodeEditor* editor_;
  QListWidget* recipes_;
  QPushButton *open_, *save_, *folder_, *run_, *stop_;
  QLabel* state_;
  QPlainTextEdit* output_;
  QTreeWidget* putBack_;
  QTabWidget* results_ = nullptr;
  QString scriptName_ = QStringLiteral("script.lua");
  std::atomic<bool> stopAsked_{false};
  bool running_ = false;
  std::unique_ptr<InputHold> hold_;
};

}  // namespace shell
