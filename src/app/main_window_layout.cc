// The main window's layout: four frames in one grid column, one per row, each
// centred in its row and no larger than its contents.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "app/character_width.h"
#include "app/link_label.h"
#include "app/main_window.h"
#include "report/qt/padded.h"

namespace app {
namespace {

using report_qt::padded;

// Inner margins of the frames: left, top, right, bottom.
constexpr QMargins FOLDER_FRAME_MARGINS{10, 5, 10, 5};
constexpr QMargins FILTER_FRAME_MARGINS{10, 5, 10, 5};
constexpr QMargins BUTTON_FRAME_MARGINS{10, 5, 10, 5};
constexpr QMargins LINK_FRAME_MARGINS{10, 30, 10, 15};

// Widths in characters.
constexpr int FOLDER_FIELD_CHARS = 50;
constexpr int SELECT_BUTTON_CHARS = 8;
constexpr int RECENT_FIELD_CHARS = 6;

// Space around the row labels of the filter frame, and around the buttons of
// the button frame.
constexpr int ROW_LABEL_PAD_X = 5;
constexpr int METHOD_ROW_PAD_Y = 10;
constexpr int BUTTON_PAD_X = 25;

// One radio button: its caption and its id in the group, which becomes the window value when the
// button is clicked.
struct Choice {
  const char* label;
  int value;
};

// These numbers are what a start saves and passes to the run as filters, so renumbering a choice
// would change the meaning of values already stored.
constexpr Choice ROOM_CHOICES[] = {{"全て", 0}, {"鳳凰", 1}, {"特上", 2}, {"上級", 3}, {"一般", 4}};
constexpr Choice LENGTH_CHOICES[] = {{"全て", 0}, {"東南", 1}, {"東風", 2}};
// There is no choice for 0 here, so a stored "0" leaves both buttons unchecked.
constexpr Choice PLAYER_CHOICES[] = {{"四麻", 1}, {"三麻", 2}};
// The values are the constants that the start handler compares against, which keeps the buttons
// and the choice of statistics in step.
constexpr Choice METHOD_CHOICES[] = {{"通常集計", OVERALL_CHOICE}, {"和了役集計", HANDS_CHOICE}};

QString text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Constructing the layout on the frame installs it there and gives the frame ownership, so callers
// use the returned pointer only to fill the layout.
template <typename Layout>
Layout* frame_layout(QWidget* frame, const QMargins& margins) {
  auto* layout = new Layout(frame);
  layout->setContentsMargins(margins);
  return layout;
}

// The label takes its parent from the grid, so the grid must already be installed on a widget.
// Labels sit in column 0, aligned right against the choices.
void add_row_label(QGridLayout& grid, int row, const char* label, int pad_y) {
  grid.addLayout(padded(new QLabel(text(label), grid.parentWidget()), ROW_LABEL_PAD_X, pad_y), row,
                 0, Qt::AlignRight | Qt::AlignVCenter);
}

// A labelled row of radio buttons, from column 1 on, each `span` columns wide.
void add_choice_row(QGridLayout& grid, int row, const char* label, RadioValue& value,
                    std::span<const Choice> choices, int span = 1, int pad_y = 0) {
  add_row_label(grid, row, label, pad_y);
  int column = 1;
  for (const Choice& choice : choices) {
    QRadioButton* button = value.add_button(text(choice.label), choice.value, grid.parentWidget());
    grid.addLayout(padded(button, 0, pad_y), row, column, 1, span,
                   Qt::AlignLeft | Qt::AlignVCenter);
    // With a span of 2 the two method buttons start at columns 1 and 3 and cover columns 1 to 4,
    // which the room row fills with one button each. The longer captions can thus spread over two
    // columns instead of widening one.
    column += span;
  }
}

}  // namespace

// Runs from the constructor, once the radio values and the services are initialised, because the
// frames read both. It also creates the two text fields, whose pointers are null until then and
// which the button handlers use unchecked.
void MainWindow::build_layout(const settings::WindowValues& initial) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->addWidget(build_folder_frame(QString::fromStdString(initial.folder)), 0, 0,
                  Qt::AlignCenter);
  grid->addWidget(build_filter_frame(QString::fromStdString(initial.recent)), 1, 0,
                  Qt::AlignCenter);
  grid->addWidget(build_button_frame(), 2, 0, Qt::AlignCenter);
  grid->addWidget(build_link_frame(), 3, 0, Qt::AlignCenter);
}

QWidget* MainWindow::build_folder_frame(const QString& folder) {
  auto* frame = new QWidget(this);
  auto* grid = frame_layout<QGridLayout>(frame, FOLDER_FRAME_MARGINS);
  // The prompt spans both columns, above the field and its button.
  grid->addWidget(new QLabel(text("天鳳ログファイルのあるフォルダを選択してください。"), frame), 0,
                  0, 1, 2, Qt::AlignLeft);

  folder_field_ = new QLineEdit(folder, frame);
  folder_field_->setObjectName(QStringLiteral("folder"));
  // The width is worked out from the field itself, so the field has to exist before it can be
  // sized.
  folder_field_->setFixedWidth(field_width(*folder_field_, FOLDER_FIELD_CHARS));
  grid->addWidget(folder_field_, 1, 0, Qt::AlignCenter);

  auto* select = new QPushButton(text("参照"), frame);
  select->setFixedWidth(button_width(*select, SELECT_BUTTON_CHARS));
  connect(select, &QPushButton::clicked, this, &MainWindow::browse_clicked);
  grid->addWidget(select, 1, 1, Qt::AlignCenter);
  return frame;
}

QWidget* MainWindow::build_filter_frame(const QString& recent) {
  auto* frame = new QWidget(this);
  auto* grid = frame_layout<QGridLayout>(frame, FILTER_FRAME_MARGINS);
  add_choice_row(*grid, 0, "対局部屋", room_, ROOM_CHOICES);
  add_choice_row(*grid, 1, "東南戦", length_, LENGTH_CHOICES);
  add_choice_row(*grid, 2, "四人/三人", players_, PLAYER_CHOICES);

  // This row is put together by hand because it holds a text field and not radio buttons. The
  // field takes column 1 and the note after it columns 2 to 4, within the columns of the rows
  // above.
  add_row_label(*grid, 3, "最近", 0);
  recent_field_ = new QLineEdit(recent, frame);
  recent_field_->setObjectName(QStringLiteral("recent"));
  recent_field_->setFixedWidth(field_width(*recent_field_, RECENT_FIELD_CHARS));
  grid->addWidget(recent_field_, 3, 1, Qt::AlignCenter);
  grid->addWidget(new QLabel(text("試合 (0で全試合)"), frame), 3, 2, 1, 3, Qt::AlignLeft);

  add_choice_row(*grid, 4, "集計方法", method_, METHOD_CHOICES, 2, METHOD_ROW_PAD_Y);
  return frame;
}

QWidget* MainWindow::build_button_frame() {
  auto* frame = new QWidget(this);
  auto* row = frame_layout<QHBoxLayout>(frame, BUTTON_FRAME_MARGINS);
  row->setSpacing(0);
  auto* exec = new QPushButton(text("解析開始"), frame);
  connect(exec, &QPushButton::clicked, this, &MainWindow::start_clicked);
  row->addLayout(padded(exec, BUTTON_PAD_X, 0));
  auto* cancel = new QPushButton(text("キャンセル"), frame);
  connect(cancel, &QPushButton::clicked, this, &MainWindow::cancel_clicked);
  row->addLayout(padded(cancel, BUTTON_PAD_X, 0));
  return frame;
}

QWidget* MainWindow::build_link_frame() {
  auto* frame = new QWidget(this);
  auto* column = frame_layout<QVBoxLayout>(frame, LINK_FRAME_MARGINS);
  // The callback captures the window. The label belongs to a frame that is the window's child, so
  // it goes when the window does and cannot be pressed afterwards.
  column->addWidget(new LinkLabel(
      services_.project_url, [this] { link_pressed(); }, frame));
  return frame;
}

}  // namespace app
