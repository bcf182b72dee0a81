#pragma once
// The "主界面" page: the game picture that starts the game and accepts the
// game's executable by drag and drop, and the sponsor picture.
#include <QLabel>
#include <QWidget>

namespace shell {

// The 64 × 64 picture "游戏图片": a left click starts the game, a dropped
// file's path becomes the stored "Program" value.
class GamePicture : public QLabel {
  Q_OBJECT
 public:
  explicit GamePicture(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// The 100 × 23 sponsor picture: a left click opens the sponsor's site when
// one is configured.
class SponsorPicture : public QLabel {
  Q_OBJECT
 public:
  explicit SponsorPicture(QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  // The banner's caption is painted, so it is painted anew in a new language.
  void changeEvent(QEvent* event) override;
};

// Its pictures are drawn when it is first shown: a window opened on a file
// shows the tables and may never show this page.
class StartPage : public QWidget {
  Q_OBJECT
 public:
  explicit StartPage(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  bool built_ = false;
};

}  // namespace shell
