/*
 * Builds the modal about window from labels and buttons placed at fixed coordinates, and a second
 * modal dialog for the licence texts. The constructor runs the link table through addLink, which
 * asks the settings for each address and leaves a bare, disabled caption where none is usable.
 * Clicks go back to settings::openWebPage with the page's enum value, so the address is looked up
 * again at that moment. The widgets belong to their dialog, which lives on the stack for the
 * length of exec.
 */
#include "shell/about_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/links.h"
#include "shell/tools_pictures.h"
#include "shell/ui_text.h"

namespace shell {

namespace {

// One link line: the widget's object name, the untranslated caption, the page it opens and its
// place in the window.
struct AboutLink {
  const char* name;
  const char* caption;
  settings::WebPage page;
  QRect geometry;
};

// QT_TRANSLATE_NOOP only marks the captions for translation; addLink translates them when the
// window is built, in the language then in use.
const AboutLink kAboutLinks[] = {
    {"超级链接框1", QT_TRANSLATE_NOOP("shell::Text", "我的博客："), settings::WebPage::Blog, {19, 108, 265, 24}},
    {"超级链接框3", QT_TRANSLATE_NOOP("shell::Text", "我的轻博客："), settings::WebPage::LightBlog, {19, 128, 265, 24}},
    {"超级链接框2", QT_TRANSLATE_NOOP("shell::Text", "我的微博："), settings::WebPage::Microblog, {19, 147, 235, 24}},
};

QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setGeometry(geometry);
  return label;
}

QPushButton* placedButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(geometry);
  return button;
}

// "我的博客：" followed by the address as a link, or the bare caption,
// disabled, when no address is configured.
void addLink(QWidget* parent, const AboutLink& link) {
  const QUrl url = settings::linkUrl(link.page);
  const QString caption = Text::tr(link.caption);
  QLabel* label = placedLabel(parent, link.name, caption, link.geometry);
  if (!url.isValid()) {
    label->setEnabled(false);
    return;
  }
  // Escaped because the address goes into HTML twice, as the href and as the visible text: an &
  // becomes &amp;amp; in both.
  const QString address = url.toString().toHtmlEscaped();
  // One arg call fills both %1 markers. The caption is joined outside the template, so arg never
  // searches it for markers.
  label->setText(caption + QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
  label->setTextFormat(Qt::RichText);
  label->setToolTip(url.toString());
  const settings::WebPage page = link.page;
  // The page is captured by value, so the handler does not depend on the reference passed to
  // addLink.
  QObject::connect(label, &QLabel::linkActivated, label, [page] { settings::openWebPage(page); });
}

QString resourceText(const QString& name) {
  QFile file(name);
  // A resource that cannot be opened gives an empty text, leaving its part of the licence view
  // blank.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Corvane's licence, then the notices of the libraries it is shipped with,
// as the packages carry them.
void showLicences(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("许可"));
  dialog.setWindowTitle(Text::tr("许可与声明"));
  auto* text = new QPlainTextEdit(&dialog);
  text->setObjectName(QStringLiteral("许可文本"));
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text->setPlainText(resourceText(QStringLiteral(":/tools/LICENSE")) + QStringLiteral("\n\n") +
                     resourceText(QStringLiteral(":/tools/THIRD-PARTY-NOTICES")));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // The Close button has the reject role, so the box reports it through rejected, not accepted.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(text);
  layout->addWidget(buttons);
  dialog.resize(640, 480);
  dialog.exec();
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("关于"));
  // Shown modally, so the language cannot change while it is open.
  setWindowTitle(Text::tr("关于"));
  // No layout manages this window: the coordinates below are meant for exactly this size.
  setFixedSize(380, 250);

  auto* picture = placedLabel(this, "图片框1", QString(), {19, 24, 32, 32});
  picture->setPixmap(basketballPicture(32));

  QLabel* name = placedLabel(this, "透明标签2", QStringLiteral("Corvane"), {58, 16, 120, 48});
  QFont nameFont = name->font();
  // Scales the label's own font instead of naming a size: 10 points become 16.
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
  nameFont.setBold(true);
  name->setFont(nameFont);
  placedLabel(this, "透明标签1", Text::tr("版本：%1").arg(QStringLiteral("2.1")), {248, 8, 108, 24});
  placedLabel(this, "透明标签3", Text::tr("全 新 的 NBA 2K 系 列 修 改 器"), {19, 62, 218, 24});

  for (const AboutLink& link : kAboutLinks) addLink(this, link);

  QPushButton* donate = placedButton(this, "超级按钮1", Text::tr("捐赠"), {296, 54, 56, 32});
  // Uses the same validity test as the links, so the button is enabled only when there is a web
  // address to open.
  donate->setEnabled(settings::linkUrl(settings::WebPage::Donation).isValid());
  connect(donate, &QPushButton::clicked, this, [] { settings::openWebPage(settings::WebPage::Donation); });
  QPushButton* licences = placedButton(this, "许可按钮", Text::tr("许可"), {288, 134, 64, 32});
  connect(licences, &QPushButton::clicked, this, [this] { showLicences(this); });
  QPushButton* ok = placedButton(this, "超级按钮2", Text::tr("确定"), {296, 176, 56, 32});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void showAboutWindow(QWidget* parent) {
  AboutWindow about(parent);
  about.exec();
}

}  // namespace shell
