#pragma once
// The about window "关于": program name, version, the developer's links and
// the donation button, and the licences of Corvane and of the libraries it
// is shipped with.
#include <QDialog>

namespace shell {

class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

// Shows the about window as a modal dialog.
void showAboutWindow(QWidget* parent);

}  // namespace shell
