#pragma once
// The user guide of "教程", in the interface language. An open guide turns
// to the other language with the rest of the window.
#include <QTextBrowser>
#include <QUrl>

namespace shell {

// The guide's page for the interface language.
QUrl userGuideUrl();

class UserGuideBrowser : public QTextBrowser {
 public:
  explicit UserGuideBrowser(QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace shell
