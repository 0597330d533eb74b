#include "app/hall_of_fame_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "app/box_follower.h"
#include "app/dialogs.h"
#include "app/dialogs_box.h"
#include "app/settings_store.h"
#include "app/table_zoom.h"

namespace quillmoor {

namespace {

enum Column { kPlayed, kWon, kShare, kStreak, kLongest, kFewest, kColumns };

QStringList column_names() {
  return {
      HallOfFameDialog::tr("Played"),
      HallOfFameDialog::tr("Won"),
      //: The share of the games played that were won, in per cent.
      HallOfFameDialog::tr("Win share"),
      //: The games won in a row since the last game lost.
      HallOfFameDialog::tr("Current streak"),
      HallOfFameDialog::tr("Longest streak"),
      //: The person's own turns in the quickest game won.
      HallOfFameDialog::tr("Fewest turns to a win"),
  };
}

QStringList row_names() {
  return {HallOfFameDialog::tr("Level 1"), HallOfFameDialog::tr("Level 2"),
          HallOfFameDialog::tr("Level 3"), HallOfFameDialog::tr("Expert")};
}

QString share_text(const LevelRecord& record) {
  //: A share won in per cent, as "75%".
  return HallOfFameDialog::tr("%1%").arg(QLocale().toString(qRound(win_share(record) * 100)));
}

// Room for the text with the style's margin on both sides, as the table's
// buttons have; Qt's own size gives a long text, as some languages write,
// the margin once.
void make_room_for_text(QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const QStyle* style = button.style();
  const int sides = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
                    2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
  const QString text = QString(button.text()).remove(QLatin1Char('&'));
  button.setMinimumWidth(button.fontMetrics().horizontalAdvance(text) + sides);
}

}  // namespace

HallOfFameDialog::HallOfFameDialog(SettingsStore& settings, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), settings_(settings), dialogs_(dialogs) {
  setObjectName(QStringLiteral("dlgHallOfFame"));
  setWindowTitle(tr("Hall of Fame"));
  setModal(true);
  table_ = new QTableWidget(kOpponentChoices, kColumns, this);
  table_->setObjectName(QStringLiteral("tblHallOfFame"));
  table_->setAccessibleName(tr("Hall of Fame"));
  table_->setHorizontalHeaderLabels(column_names());
  table_->setVerticalHeaderLabels(row_names());
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setTabKeyNavigation(false);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setWordWrap(false);
  auto* buttons = new QDialogButtonBox(this);
  reset_ = buttons->addButton(tr("&Reset"), QDialogButtonBox::ResetRole);
  reset_->setObjectName(QStringLiteral("butHallOfFameReset"));
  close_ = buttons->addButton(QDialogButtonBox::Close);
  close_->setObjectName(QStringLiteral("butHallOfFameClose"));
  close_->setText(tr("&Close"));
  close_->setDefault(true);
  connect(reset_, &QPushButton::clicked, this, &HallOfFameDialog::reset);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  fill();
  close_->setFocus(Qt::OtherFocusReason);
  host_ = dynamic_cast<const BoxHost*>(parent);
  if (host_ == nullptr) return;
  normal_font_ = font();
  normal_margins_ = layout->contentsMargins();
  normal_spacing_ = layout->spacing();
  new BoxFollower(*this, *parent->window(), [this] { fit_to_zoom(); });
}

void HallOfFameDialog::fill() {
  const HallOfFame& hall = settings_.hall_of_fame();
  const QLocale locale;
  for (int level = 1; level <= kOpponentChoices; ++level) {
    const LevelRecord& r = hall.record(level);
    const std::array<QString, kColumns> cells = {
        locale.toString(r.played),
        locale.toString(r.won),
        share_text(r),
        locale.toString(r.streak),
        locale.toString(r.longest_streak),
        //: No game has been won yet at this level.
        r.fewest_turns == 0 ? tr("None") : locale.toString(r.fewest_turns),
    };
    for (int column = 0; column < kColumns; ++column) {
      auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(column)]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(level - 1, column, item);
    }
  }
  reset_->setEnabled(hall.any_played());
}

void HallOfFameDialog::reset() {
  if (!dialogs_.ask_yes_no(this, tr("Clear the Hall of Fame? Every count starts again from zero.")))
    return;
  settings_.reset_hall_of_fame();
  fill();
  close_->setFocus(Qt::OtherFocusReason);
}

// The box takes the table's zoom: its font, the table's cells and the box's
// margins scale by it, and the table shows every cell without scrolling. It
// is centred on the table, and kept on the screen.
void HallOfFameDialog::fit_to_zoom() {
  const qreal zoom = host_ != nullptr ? host_->box_zoom() : 1;
  if (host_ != nullptr) {
    setFont(scaled_font(normal_font_, zoom));
    layout()->setContentsMargins(normal_margins_ * zoom);
    layout()->setSpacing(qRound(normal_spacing_ * zoom));
  }
  make_room_for_text(*reset_);
  make_room_for_text(*close_);
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  const int frame = 2 * table_->frameWidth();
  table_->setFixedSize(
      table_->verticalHeader()->sizeHint().width() + table_->horizontalHeader()->length() + frame,
      table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() + frame);
  layout()->activate();
  setFixedSize(sizeHint());
  if (host_ != nullptr) place_over_table(*this, host_->table_on_screen());
}

void HallOfFameDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  fit_to_zoom();
}

}  // namespace quillmoor
