// The controls of the table, created at run time, and their places.
#include <QFrame>

#include "app/tfrm_main.h"
#include "game/table_geometry.h"

namespace quillmoor {

namespace {

constexpr int kCreatedLabelWidth = 100;
constexpr int kCreatedLabelHeight = 17;
constexpr int kNameLabelPoints = 10;

int bottom_of(const QWidget* w) {
  return w->y() + w->height();
}

AutoSizeLabel* make_seat_label(QWidget* parent, int tag) {
  auto* label = new AutoSizeLabel(parent);
  label->setProperty("tag", tag);
  label->setGeometry(0, kParked, kCreatedLabelWidth, kCreatedLabelHeight);
  label->hide();
  return label;
}

}  // namespace

// Siblings stack in creation order: each hand's later slots lie over the
// earlier ones, the centre over the hands and the labels over both. The
// panels of buttons are raised above all of them afterwards.
void TfrmMain::make_control_arrays() {
  for (int k = 1; k <= kCardImages; ++k) {
    auto* image = new CardImage(k, client_);
    image->setObjectName(QStringLiteral("card_images_%1").arg(k));
    connect(image, &CardImage::clicked, this, &TfrmMain::on_card_click);
    image->show();
    card_images_[k] = image;
  }
  // The human's cards take the focus from the keyboard only; a click picks a
  // card without moving the focus. They are enabled on the human's turn.
  for (int slot = 1; slot <= kSlots; ++slot) {
    hand_card(slot)->setFocusPolicy(Qt::TabFocus);
    hand_card(slot)->setEnabled(false);
    hand_card(slot)->installEventFilter(this);
  }
  for (int i = 1; i <= kMaxSetSize; ++i) {
    auto* image = new CardImage(i, client_);
    image->setObjectName(QStringLiteral("table_images_%1").arg(i));
    image->set_picture(imgOrigCard_->content());
    image->hide();
    table_images_[i] = image;
  }
  for (int i = 1; i <= kSeats; ++i) {
    AutoSizeLabel* name = make_seat_label(client_, i);
    name->setObjectName(QStringLiteral("name_labels_%1").arg(i));
    QFont larger = name->font();
    larger.setPointSize(kNameLabelPoints);
    name->setFont(larger);
    name_labels_[i] = name;
    AutoSizeLabel* info = make_seat_label(client_, i);
    info->setObjectName(QStringLiteral("info_labels_%1").arg(i));
    info_labels_[i] = info;
  }
  focus_mark_ = new FocusMark(client_);
  focus_mark_->setObjectName(QStringLiteral("focus_mark"));
  pnlTitle_->raise();
  grpMainMenu_->raise();
  grpPlayMenu_->raise();
}

void TfrmMain::init_areas() {
  AutoSizeLabel* n1 = name_labels_[1];
  AutoSizeLabel* n2 = name_labels_[2];
  AutoSizeLabel* n3 = name_labels_[3];
  AutoSizeLabel* n4 = name_labels_[4];

  n1->move(kMargin, kMargin);
  TRect seat1;
  seat1.left = kMargin;
  seat1.top = bottom_of(n1);
  seat1.right = seat1.left + kCardLength;
  seat1.bottom = seat1.top + kStripLength;
  game_.set_seat_area(1, seat1, false);

  n2->move(seat1.right + kMargin, kMargin);
  TRect seat2;
  seat2.left = n2->x();
  seat2.top = bottom_of(n2);
  seat2.right = seat2.left + kStripLength;
  seat2.bottom = seat2.top + kCardLength + kRaise;
  game_.set_seat_area(2, seat2, true);

  n3->move(seat2.right + kMargin, kMargin);
  TRect seat3;
  seat3.left = n3->x();
  seat3.top = bottom_of(n3);
  seat3.right = seat3.left + kCardLength + kRaise;
  seat3.bottom = seat1.bottom;
  game_.set_seat_area(3, seat3, false);

  TRect seat4;
  seat4.left = seat2.left;
  seat4.bottom = seat3.bottom;
  seat4.right = seat4.left + kStripLength;
  seat4.top = seat4.bottom - kCardLength - kRaise;
  game_.set_seat_area(4, seat4, true);

  n4->move(seat4.left, seat4.top - n4->height());
  grpPlayMenu_->move(n4->x(), n4->y() - grpPlayMenu_->height() - kMargin);

  TRect table;
  table.left = grpPlayMenu_->x();
  table.top = grpPlayMenu_->y() - kCardLength - kMargin;
  table.right = table.left + kCentreWidth;
  table.bottom = grpPlayMenu_->y() - kMargin;
  game_.set_table_area(table);

  AutoSizeLabel* i1 = info_labels_[1];
  AutoSizeLabel* i2 = info_labels_[2];
  i1->setGeometry(table.left, table.top - i1->height() - kMargin, seat2.right - seat2.left,
                  i1->height());
  i2->setGeometry(i1->x(), i1->y() - i2->height() - kMargin, i1->width(), i2->height());
}

void TfrmMain::calc_card_areas(int seat) {
  game_.calc_card_areas(seat);
  const GameState& s = game_.state();
  const int shown = s.table_kind > four ? kMaxSetSize : s.table_kind;
  for (int i = 1; i <= kMaxSetSize; ++i) {
    if (i <= shown)
      table_images_[i]->setGeometry(s.table_area.left + kCardStep * (i - 1), s.table_area.top,
                                    kCardWidth, kCardLength);
    else
      table_images_[i]->setGeometry(kParked, kParked, 0, 0);
  }
}

void TfrmMain::show_seat_labels(int seat) {
  mark_to_move(name_labels_[seat], false);
  name_labels_[seat]->show();
  info_labels_[seat]->show();
}

void TfrmMain::hide_table() {
  for (CardImage* image : card_images_) image->hide();
  for (CardImage* image : table_images_) image->hide();
  for (AutoSizeLabel* label : name_labels_) label->hide();
  for (AutoSizeLabel* label : info_labels_) label->hide();
}

}  // namespace quillmoor
