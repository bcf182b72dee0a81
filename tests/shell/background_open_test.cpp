// An open loads beside the window's thread: while it runs the window takes
// no input but the progress dialog's, and a cancelled open keeps the file,
// the edits and their history as they were.
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <future>

#include "container/file_io.h"
#include "sample/sample_save.h"
#include "shell/frame/background_open.h"
#include "shell/frame/edit_history.h"
#include "shell/texts/window_texts.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kPlayers = 1;

// Holds the load on its thread where it opens the file, until released:
// the test acts while the open is surely still running.
class HeldLoad {
 public:
  HeldLoad() {
    container::setFileStepHook([gate = released_.get_future().share()](container::FileStep step) {
      if (step == container::FileStep::OpenForWriting) gate.wait();
      return 0;
    });
  }
  ~HeldLoad() {
    release();
    container::setFileStepHook({});
  }
  void release() {
    if (!done_) released_.set_value();
    done_ = true;
  }

 private:
  std::promise<void> released_;
  bool done_ = false;
};

class BackgroundOpenTest : public ShellTest {
 protected:
  QString otherSave() const {
    const QString path = folder_.filePath(QStringLiteral("OTHER.ROS"));
    sample::SampleOptions options;
    options.seed = 99;
    EXPECT_TRUE(sample::writeSampleFile(path.toStdString(), options).ok());
    return path;
  }
  // What the window's open does once it runs, with the load held.
  bool openWhileHeld(const QString& path, const std::function<void(QProgressDialog&)>& whileLoading) {
    HeldLoad held;
    bool acted = false;
    // The open may ask about unsaved edits first: the load starts after.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, window_.get(), [this, &held, &whileLoading, &poll, &acted] {
      // The user acts on the dialog once it shows.
      auto* dialog = window_->findChild<QProgressDialog*>();
      if (!dialog || !dialog->isVisible()) return;
      poll.stop();
      whileLoading(*dialog);
      acted = true;
      held.release();
    });
    poll.start();
    const bool opened = window_->openPath(path);
    EXPECT_TRUE(acted);
    return opened;
  }
};

TEST_F(BackgroundOpenTest, CancelKeepsTheOpenFileItsEditsAndTheirHistory) {
  const QString other = otherSave();
  typeIntoCell(kPlayers, 1, 2, QStringLiteral("Edited"));
  const QString title = window_->windowTitle();
  // Asked about the edits first, the user lets them go, then cancels the
  // open: nothing was replaced, so nothing is lost.
  MessageBoxAnswer answer(QMessageBox::No);
  EXPECT_FALSE(openWhileHeld(other, [](QProgressDialog& dialog) {
    auto* cancel = dialog.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("取消"));
    // Through the dialog's window, as a click on the screen arrives.
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, cancel->mapTo(&dialog, cancel->rect().center()));
  }));
  EXPECT_TRUE(answer.seen());

  EXPECT_EQ(window_->book().image().fileName, "ROSTER.ROS");
  EXPECT_EQ(grid(kPlayers).cell(1, 2), "Edited");
  EXPECT_TRUE(window_->book().modified());
  EXPECT_EQ(window_->windowTitle(), title);
  EXPECT_TRUE(window_->history().stack().canUndo());
  EXPECT_TRUE(window_->tablePages()->isVisible());
  EXPECT_TRUE(window_->statusBar()->currentMessage().contains(QStringLiteral("已取消打开“OTHER.ROS”")));
}

TEST_F(BackgroundOpenTest, TheWindowTakesNoInputWhileALoadRuns) {
  const QString other = otherSave();
  moveCursor(kPlayers, 1, 2);
  const std::string name = grid(kPlayers).cell(1, 2);
  const bool opened = openWhileHeld(other, [this, &name](QProgressDialog&) {
    // Closing would end the window under the running load; Del would empty
    // a cell of the file about to be replaced.
    EXPECT_FALSE(window_->close());
    QTest::keyClick(view(kPlayers), Qt::Key_Delete);
    EXPECT_EQ(grid(kPlayers).cell(1, 2), name);
    EXPECT_FALSE(window_->book().modified());
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(window_->book().image().fileName, "OTHER.ROS");
  EXPECT_FALSE(window_->book().modified());
}

TEST_F(BackgroundOpenTest, AnOpenThatEndsShowsTheNewFileAtOnce) {
  const QString other = otherSave();
  workbook::Workbook reference;
  ASSERT_TRUE(reference.open(other.toStdString()));
  ASSERT_TRUE(openWhileHeld(other, [](QProgressDialog&) {}));
  EXPECT_EQ(window_->book().image().fileName, "OTHER.ROS");
  EXPECT_EQ(view(kPlayers)->model()->rowCount(), reference.grid(kPlayers).rowCount() - 1);
  EXPECT_EQ(grid(kPlayers).cell(1, 2), reference.grid(kPlayers).cell(1, 2));
  EXPECT_FALSE(window_->history().stack().canUndo());
  // The dialog went with its load.
  EXPECT_EQ(window_->findChild<QProgressDialog*>(), nullptr);
}

// `corvane FILE` starts reading before its window exists; the window's
// open then takes the read over, whether it is still running or done.
TEST_F(BackgroundOpenTest, AReadStartedBeforeTheOpenIsTakenOverRunningOrDone) {
  const QString other = otherSave();
  workbook::Workbook reference;
  ASSERT_TRUE(reference.open(other.toStdString()));
  for (const bool doneFirst : {false, true}) {
    SCOPED_TRACE(doneFirst ? "done before the open" : "running at the open");
    ASSERT_TRUE(window_->openPath(savePath()));
    auto held = std::make_unique<HeldLoad>();
    shell::SaveRead read(shell::saveReadPath(other), container::OpenAccess::WriteIfAllowed,
                         workbook::PageDecoding::FirstPageNow);
    if (doneFirst) {
      held.reset();
      while (!read.finished()) QTest::qWait(5);
    } else {
      QTimer::singleShot(50, window_.get(), [&held] { held.reset(); });
    }
    ASSERT_TRUE(window_->openStarted(other, read));
    EXPECT_EQ(window_->book().image().fileName, "OTHER.ROS");
    EXPECT_EQ(window_->windowTitle(), shell::windowTitleWithFile(QStringLiteral("OTHER.ROS")));
    EXPECT_EQ(view(kPlayers)->model()->rowCount(), reference.grid(kPlayers).rowCount() - 1);
    EXPECT_EQ(grid(kPlayers).cell(1, 2), reference.grid(kPlayers).cell(1, 2));
    // The pages the read left for later show their own cells.
    constexpr int kLegends = 6;
    EXPECT_EQ(view(kLegends)->model()->rowCount(), reference.grid(kLegends).rowCount() - 1);
    EXPECT_EQ(grid(kLegends).cell(1, 2), reference.grid(kLegends).cell(1, 2));
  }
}

}  // namespace
}  // namespace shell_test
