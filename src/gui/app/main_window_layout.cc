// The main window's layout: its frames in one grid column, one per row, each
// centred in its row and no larger than its contents.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <span>

#include "gui/app/character_width.h"
#include "gui/app/choices.h"
#include "gui/app/link_label.h"
#include "gui/app/main_window.h"
#include "gui/report/padded.h"
#include "settings/window_values.h"

namespace app {
namespace {

using report_qt::padded;

// Inner margins of the frames: left, top, right, bottom.
constexpr QMargins FOLDER_FRAME_MARGINS{10, 5, 10, 5};
constexpr QMargins FILTER_FRAME_MARGINS{10, 5, 10, 5};
constexpr QMargins BUTTON_FRAME_MARGINS{10, 5, 10, 5};
constexpr QMargins STATUS_FRAME_MARGINS{10, 5, 10, 0};
constexpr QMargins LINK_FRAME_MARGINS{10, 30, 10, 15};

// Widths in characters.
constexpr int FOLDER_FIELD_CHARS = 50;
constexpr int SELECT_BUTTON_CHARS = 8;
constexpr int RECENT_FIELD_CHARS = 6;
constexpr int DAY_FIELD_CHARS = 11;

// Space around the row labels of the filter frame, and around the buttons of
// the button frame.
constexpr int ROW_LABEL_PAD_X = 5;
constexpr int METHOD_ROW_PAD_Y = 10;
constexpr int BUTTON_PAD_X = 25;

QString text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

template <typename Layout>
Layout* frame_layout(QWidget* frame, const QMargins& margins) {
  auto* layout = new Layout(frame);
  layout->setContentsMargins(margins);
  return layout;
}

// A day field shows a text that is no day in red while it is typed: such a
// text is taken as an open end when the run starts.
void mark_unreadable_day(QLineEdit& field) {
  const auto mark = [&field](const QString& typed) {
    const bool unreadable =
        !typed.trimmed().isEmpty() && settings::normalise_day(typed.toStdString()).empty();
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text,
                     unreadable ? QColor(Qt::red) : QApplication::palette().color(QPalette::Text));
    field.setPalette(palette);
  };
  QObject::connect(&field, &QLineEdit::textChanged, &field, mark);
  mark(field.text());
}

void add_row_label(QGridLayout& grid, int row, const char* label, int pad_y) {
  grid.addLayout(padded(new QLabel(text(label), grid.parentWidget()), ROW_LABEL_PAD_X, pad_y), row,
                 0, Qt::AlignRight | Qt::AlignVCenter);
}

// A labelled row of radio buttons, from column 1 on, each `span` columns wide.
// A screen reader tells the row's label with each button, as the eye sees it.
template <typename AnyChoice>
void add_choice_row(QGridLayout& grid, int row, const char* label, RadioValue& value,
                    std::span<const AnyChoice> choices, int span = 1, int pad_y = 0) {
  add_row_label(grid, row, label, pad_y);
  int column = 1;
  for (const AnyChoice& choice : choices) {
    QRadioButton* button = value.add_button(text(choice.label), choice.value, grid.parentWidget());
    button->setAccessibleDescription(text(label));
    grid.addLayout(padded(button, 0, pad_y), row, column, 1, span,
                   Qt::AlignLeft | Qt::AlignVCenter);
    column += span;
  }
}

}  // namespace

void MainWindow::build_layout(const settings::WindowValues& initial) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  folder_frame_ = build_folder_frame(QString::fromStdString(initial.folder));
  filter_frame_ = build_filter_frame(initial);
  int row = 0;
  grid->addWidget(folder_frame_, row++, 0, Qt::AlignCenter);
  grid->addWidget(filter_frame_, row++, 0, Qt::AlignCenter);
  grid->addWidget(build_button_frame(), row++, 0, Qt::AlignCenter);
  // The status line takes the window's width and wraps within it.
  grid->addWidget(build_status_frame(), row++, 0);
  grid->addWidget(build_link_frame(), row++, 0, Qt::AlignCenter);
}

QWidget* MainWindow::build_folder_frame(const QString& folder) {
  auto* frame = new QWidget(this);
  auto* grid = frame_layout<QGridLayout>(frame, FOLDER_FRAME_MARGINS);
  grid->addWidget(new QLabel(text("天鳳ログファイルのあるフォルダを選択してください。"), frame), 0,
                  0, 1, 2, Qt::AlignLeft);

  folder_field_ = new QLineEdit(folder, frame);
  folder_field_->setObjectName(QStringLiteral("folder"));
  folder_field_->setAccessibleName(text("天鳳ログファイルのあるフォルダ"));
  folder_field_->setFixedWidth(field_width(*folder_field_, FOLDER_FIELD_CHARS));
  grid->addWidget(folder_field_, 1, 0, Qt::AlignCenter);

  auto* select = new QPushButton(text("参照"), frame);
  select->setFixedWidth(button_width(*select, SELECT_BUTTON_CHARS));
  connect(select, &QPushButton::clicked, this, &MainWindow::browse_clicked);
  grid->addWidget(select, 1, 1, Qt::AlignCenter);
  return frame;
}

QWidget* MainWindow::build_filter_frame(const settings::WindowValues& initial) {
  auto* frame = new QWidget(this);
  auto* grid = frame_layout<QGridLayout>(frame, FILTER_FRAME_MARGINS);
  int row = 0;
  add_choice_row<Choice>(*grid, row++, "対局部屋", room_, ROOM_CHOICES);
  add_choice_row<Choice>(*grid, row++, "東南戦", length_, LENGTH_CHOICES);
  add_choice_row<Choice>(*grid, row++, "四人/三人", players_, PLAYER_CHOICES);

  add_row_label(*grid, row, "最近", 0);
  recent_field_ = new QLineEdit(QString::fromStdString(initial.recent), frame);
  recent_field_->setObjectName(QStringLiteral("recent"));
  recent_field_->setAccessibleName(text("最近の試合数 (0で全試合)"));
  recent_field_->setFixedWidth(field_width(*recent_field_, RECENT_FIELD_CHARS));
  grid->addWidget(recent_field_, row, 1, Qt::AlignCenter);
  grid->addWidget(new QLabel(text("試合 (0で全試合)"), frame), row, 2, 1, 3, Qt::AlignLeft);
  ++row;

  add_period_row(*grid, row++, initial);
  add_choice_row<MethodChoice>(*grid, row++, "集計方法", method_, METHOD_CHOICES, 2,
                               METHOD_ROW_PAD_Y);
  return frame;
}

// 期間: two day fields, empty for an open end, in one cell that spans the
// choice columns so that their widths stay as they were.
void MainWindow::add_period_row(QGridLayout& grid, int row, const settings::WindowValues& initial) {
  QWidget* frame = grid.parentWidget();
  add_row_label(grid, row, "期間", 0);
  auto* fields = new QHBoxLayout;
  fields->setContentsMargins(0, 0, 0, 0);
  const auto day_field = [&](const std::string& day, const char* name, const char* spoken) {
    auto* field = new QLineEdit(QString::fromStdString(day), frame);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(text(spoken));
    field->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    field->setFixedWidth(field_width(*field, DAY_FIELD_CHARS));
    mark_unreadable_day(*field);
    fields->addWidget(field);
    return field;
  };
  since_field_ = day_field(initial.since, "since", "期間の最初の日 (空欄は制限なし)");
  fields->addWidget(new QLabel(text("〜"), frame));
  until_field_ = day_field(initial.until, "until", "期間の最後の日 (空欄は制限なし)");
  fields->addWidget(new QLabel(text("(空欄は制限なし)"), frame));
  fields->addStretch();
  grid.addLayout(fields, row, 1, 1, 6, Qt::AlignLeft | Qt::AlignVCenter);
}

QWidget* MainWindow::build_button_frame() {
  auto* frame = new QWidget(this);
  auto* row = frame_layout<QHBoxLayout>(frame, BUTTON_FRAME_MARGINS);
  row->setSpacing(0);
  start_button_ = new QPushButton(text("解析開始"), frame);
  connect(start_button_, &QPushButton::clicked, this, &MainWindow::start_clicked);
  row->addLayout(padded(start_button_, BUTTON_PAD_X, 0));
  auto* cancel = new QPushButton(text("キャンセル"), frame);
  connect(cancel, &QPushButton::clicked, this, &MainWindow::cancel_clicked);
  row->addLayout(padded(cancel, BUTTON_PAD_X, 0));
  return frame;
}

// One line that says what became of the last start, or, while a run goes on,
// its progress with the button that stops it, in the same place.
QWidget* MainWindow::build_status_frame() {
  auto* frame = new QWidget(this);
  auto* column = frame_layout<QVBoxLayout>(frame, STATUS_FRAME_MARGINS);
  status_pages_ = new QStackedWidget(frame);
  column->addWidget(status_pages_);

  status_label_ = new QLabel(status_pages_);
  status_label_->setObjectName(QStringLiteral("status"));
  status_label_->setTextFormat(Qt::PlainText);
  status_label_->setWordWrap(true);
  status_label_->setAlignment(Qt::AlignCenter);
  status_pages_->addWidget(status_label_);

  progress_page_ = new QWidget(status_pages_);
  progress_page_->setObjectName(QStringLiteral("progress"));
  auto* row = new QHBoxLayout(progress_page_);
  row->setContentsMargins(0, 0, 0, 0);
  progress_label_ = new QLabel(progress_page_);
  progress_label_->setTextFormat(Qt::PlainText);
  row->addWidget(progress_label_);
  progress_bar_ = new QProgressBar(progress_page_);
  progress_bar_->setTextVisible(false);
  progress_bar_->setAccessibleName(text("進み具合"));
  row->addWidget(progress_bar_, 1);
  stop_button_ = new QPushButton(text("中止"), progress_page_);
  connect(stop_button_, &QPushButton::clicked, this, &MainWindow::stop_clicked);
  row->addWidget(stop_button_);
  status_pages_->addWidget(progress_page_);
  return frame;
}

QWidget* MainWindow::build_link_frame() {
  auto* frame = new QWidget(this);
  auto* column = frame_layout<QVBoxLayout>(frame, LINK_FRAME_MARGINS);
  column->addWidget(new LinkLabel(
      services_.link_address, [this] { link_pressed(); }, frame));
  return frame;
}

}  // namespace app
