/*
 * Builds the start page and handles the mouse and drag events of its two pictures. The game
 * picture launches the game on a left click and stores a dropped path as the game's location,
 * which a later click can then use. The sponsor picture opens a web page and reads its address
 * anew each time the pointer enters. The page creates its contents at the first show event, so
 * constructing it costs little.
 */
#include "shell/tools/start_page.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

#include "settings/game_launch.h"
#include "settings/links.h"
#include "shell/texts/ui_text.h"
#include "shell/tools/tools_dialogs.h"
#include "shell/tools/tools_pictures.h"

namespace shell {

namespace {
// The first local file or folder of a drag, or an empty text.
QString droppedLocalPath(const QMimeData* mime) {
  if (!mime || !mime->hasUrls()) return {};
  // Web addresses and other non-local entries are skipped: a drag of a web link followed by two
  // files gives the first file.
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile() && !url.toLocalFile().isEmpty()) return url.toLocalFile();
  return {};
}

QLabel* captionLabel(const char* source, QWidget* parent) {
  auto* label = new QLabel(parent);
  setUiText(label, source);
  return label;
}
}  // namespace

GamePicture::GamePicture(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("游戏图片"));
  setPixmap(basketballPicture(64));
  setFixedSize(64, 64);
  setCursor(Qt::PointingHandCursor);
  setUiToolTip(this, QT_TRANSLATE_NOOP("shell::Text", "单击启动游戏；把nba2k12.exe拖放到这里以设置游戏位置"));
  setAcceptDrops(true);
}

void GamePicture::mousePressEvent(QMouseEvent* event) {
  // Other buttons keep the label's normal handling.
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  // The outcome is known at once, and only the two failures are reported.
  switch (settings::launchGame()) {
    case settings::LaunchOutcome::Started:
      break;
    case settings::LaunchOutcome::NotFound:
      showInformation(this,
                      Text::tr("没有找到游戏。请把游戏目录中的nba2k12.exe拖放到这张图片上，然后单击图片启动游戏。"));
      break;
    case settings::LaunchOutcome::StartFailed:
      showInformation(this, Text::tr("无法启动游戏，请确认nba2k12.exe可以运行。"));
      break;
  }
}

void GamePicture::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers the drop only if the drag was accepted on entering, so a drag without a local path
  // is turned away here and dropEvent() is not reached.
  if (!droppedLocalPath(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void GamePicture::dropEvent(QDropEvent* event) {
  const QString path = droppedLocalPath(event->mimeData());
  // The path is worked out again from the drop's own data, since nothing is kept from the entering
  // of the drag.
  if (path.isEmpty()) return;
  settings::storeDroppedGamePath(path);
  event->acceptProposedAction();
}

SponsorPicture::SponsorPicture(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("赞助图片"));
  // The caption becomes part of the pixmap, so no source is kept on this label and
  // retranslateTexts() cannot renew it; changeEvent() does that.
  setPixmap(sponsorBanner(Text::tr("赞助商")));
  setFixedSize(100, 23);
}

void SponsorPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  settings::openWebPage(settings::WebPage::SponsorSite);
}

void SponsorPicture::changeEvent(QEvent* event) {
  // Text::tr() already gives the new language here, because Qt sends LanguageChange once the
  // translators have been replaced.
  if (event->type() == QEvent::LanguageChange) setPixmap(sponsorBanner(Text::tr("赞助商")));
  QLabel::changeEvent(event);
}

void SponsorPicture::enterEvent(QEnterEvent* event) {
  // The address is read now: it may have been configured since the last visit.
  const QUrl site = settings::linkUrl(settings::WebPage::SponsorSite);
  // Without a valid address the picture shows the plain arrow, and the empty tooltip removes one
  // left from an earlier visit.
  setCursor(site.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  setToolTip(site.isValid() ? site.toString() : QString());
  QLabel::enterEvent(event);
}

StartPage::StartPage(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("主界面")); }

void StartPage::showEvent(QShowEvent* event) {
  // Show events come again whenever the page is switched back to or the window is restored, so the
  // flag limits building to the first.
  if (!built_) build();
  QWidget::showEvent(event);
}

void StartPage::build() {
  built_ = true;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 24);

  auto* game = new GamePicture(this);
  auto* gameCaption = new QLabel(this);
  // This caption has a fixed object name; the two sponsor captions made by captionLabel() have
  // none.
  gameCaption->setObjectName(QStringLiteral("启动游戏"));
  setUiText(gameCaption, QT_TRANSLATE_NOOP("shell::Text", "启动游戏"));
  layout->addWidget(game, 0, Qt::AlignLeft);
  layout->addWidget(gameCaption, 0, Qt::AlignLeft);
  layout->addSpacing(32);

  layout->addWidget(captionLabel(QT_TRANSLATE_NOOP("shell::Text", "特别赞助："), this), 0, Qt::AlignLeft);
  layout->addWidget(new SponsorPicture(this), 0, Qt::AlignLeft);
  layout->addWidget(captionLabel(QT_TRANSLATE_NOOP("shell::Text", "赞助："), this), 0, Qt::AlignLeft);
  // Takes up the spare height at the bottom, so the pictures and captions stay together at the top
  // when the window grows.
  layout->addStretch();
  // Now, not on the next turn of the event loop: the page is being shown.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

}  // namespace shell
