// The application object that every widget test needs, made once for the run
// (and not when the tests are only listed). Its windows open on no screen,
// on every system: the offscreen platform is asked for by argument, which
// reaches the program where an environment variable may not (Wine passes no
// QT_ variable on).
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class QtApplication final : public testing::Environment {
 public:
  void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 3;
  char name_[10] = "gui_tests";
  char platform_option_[10] = "-platform";
  char platform_[10] = "offscreen";
  char* argv_[4] = {name_, platform_option_, platform_, nullptr};
  std::unique_ptr<QApplication> application_;
};

// GoogleTest owns the environments it is given.
[[maybe_unused]] const testing::Environment* const qt_application =
    testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
