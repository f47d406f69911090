// The application object that every widget test needs, made once for the run
// (and not when the tests are only listed).
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class QtApplication final : public testing::Environment {
 public:
  void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[10] = "gui_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

// GoogleTest owns the environments it is given.
[[maybe_unused]] const testing::Environment* const qt_application =
    testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
