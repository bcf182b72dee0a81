#pragma once
// The about window "关于": program name, version, the developer's links and
// the donation button.
#include <QDialog>

namespace shell {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

// Shows the about window as a modal dialog.
void showAboutDialog(QWidget* parent);

}  // namespace shell
