// The controls of the table, created at run time, and their places.
#include <QFontMetrics>
#include <QFrame>
#include <QPushButton>

#include "app/tfrm_main.h"
#include "game/table_geometry.h"

namespace quillmoor {

namespace {

constexpr int kCreatedLabelWidth = 100;
constexpr int kCreatedLabelHeight = 17;
constexpr int kNameLabelPoints = 10;

// The label starts hidden with its top at kParked and waits for a later step, such as init_areas,
// to place it. init_areas reads the label's height back from the zoom, so the size set here feeds
// the layout.
AutoSizeLabel* make_seat_label(TableZoom& zoom, QWidget* parent, int tag) {
  auto* label = new AutoSizeLabel(zoom, parent);
  label->setProperty("tag", tag);
  zoom.set_geometry(label, {0, kParked, kCreatedLabelWidth, kCreatedLabelHeight});
  label->hide();
  return label;
}

}  // namespace

// Siblings stack in creation order: each hand's later slots lie over the
// earlier ones, the centre over the hands and the labels over both. The
// panels of buttons are raised above all of them afterwards.
void TfrmMain::make_control_arrays() {
  for (int k = 1; k <= kCardImages; ++k) {
    auto* image = new CardImage(k, zoom_, client_);
    image->setObjectName(QStringLiteral("card_images_%1").arg(k));
    zoom_.set_geometry(image, image->geometry());
    connect(image, &CardImage::clicked, this, &TfrmMain::on_card_click);
    image->show();
    card_images_[k] = image;
  }
  // The human's cards take the focus from the keyboard only; a click picks a
  // card without moving the focus. They can be read at any turn; the game
  // takes picks on the human's turn alone.
  for (int slot = 1; slot <= kSlots; ++slot) {
    hand_card(slot)->setFocusPolicy(Qt::TabFocus);
    hand_card(slot)->installEventFilter(this);
    hand_card(slot)->installEventFilter(accessibility_);
  }
  for (int i = 1; i <= kMaxSetSize; ++i) {
    auto* image = new CardImage(i, zoom_, client_);
    image->setObjectName(QStringLiteral("table_images_%1").arg(i));
    zoom_.set_geometry(image, image->geometry());
    image->set_picture(imgOrigCard_->content());
    image->hide();
    table_images_[i] = image;
  }
  for (int i = 1; i <= kSeats; ++i) {
    AutoSizeLabel* name = make_seat_label(zoom_, client_, i);
    name->setObjectName(QStringLiteral("name_labels_%1").arg(i));
    QFont larger = zoom_.font(name);
    larger.setPointSize(kNameLabelPoints);
    zoom_.set_font(name, larger);
    name_labels_[i] = name;
    AutoSizeLabel* info = make_seat_label(zoom_, client_, i);
    info->setObjectName(QStringLiteral("info_labels_%1").arg(i));
    info_labels_[i] = info;
  }
  TableFocus::Controls focus_controls{
      {}, {butHelp_, butHOF_, butStartPlay_}, {butPlay_, butPass_, butCont_}};
  for (int slot = 1; slot <= kSlots; ++slot) focus_controls.hand[slot] = hand_card(slot);
  focus_ = std::make_unique<TableFocus>(*this, client_, game_, zoom_, focus_controls);
  pnlTitle_->raise();
  grpMainMenu_->raise();
  grpPlayMenu_->raise();
}

// In designed pixels, whatever the zoom.
void TfrmMain::init_areas() {
  const QRect n1 = zoom_.geometry(name_labels_[1]);
  const QRect n2 = zoom_.geometry(name_labels_[2]);
  const QRect n3 = zoom_.geometry(name_labels_[3]);
  const QRect n4 = zoom_.geometry(name_labels_[4]);

  zoom_.move(name_labels_[1], {kMargin, kMargin});
  TRect seat1;
  seat1.left = kMargin;
  seat1.top = kMargin + n1.height();
  seat1.right = seat1.left + kCardLength;
  seat1.bottom = seat1.top + kStripLength;
  game_.set_seat_area(1, seat1, false);

  zoom_.move(name_labels_[2], {seat1.right + kMargin, kMargin});
  TRect seat2;
  seat2.left = seat1.right + kMargin;
  seat2.top = kMargin + n2.height();
  seat2.right = seat2.left + kStripLength;
  seat2.bottom = seat2.top + kCardLength + kRaise;
  game_.set_seat_area(2, seat2, true);

  zoom_.move(name_labels_[3], {seat2.right + kMargin, kMargin});
  TRect seat3;
  seat3.left = seat2.right + kMargin;
  seat3.top = kMargin + n3.height();
  seat3.right = seat3.left + kCardLength + kRaise;
  seat3.bottom = seat1.bottom;
  game_.set_seat_area(3, seat3, false);

  TRect seat4;
  seat4.left = seat2.left;
  seat4.bottom = seat3.bottom;
  seat4.right = seat4.left + kStripLength;
  seat4.top = seat4.bottom - kCardLength - kRaise;
  game_.set_seat_area(4, seat4, true);

  const QPoint name4(seat4.left, seat4.top - n4.height());
  zoom_.move(name_labels_[4], name4);
  const QPoint play_menu(name4.x(), name4.y() - zoom_.geometry(grpPlayMenu_).height() - kMargin);
  zoom_.move(grpPlayMenu_, play_menu);

  TRect table;
  table.left = play_menu.x();
  table.top = play_menu.y() - kCardLength - kMargin;
  table.right = table.left + kCentreWidth;
  table.bottom = play_menu.y() - kMargin;
  game_.set_table_area(table);

  const int i1 = zoom_.geometry(info_labels_[1]).height();
  const int i2 = zoom_.geometry(info_labels_[2]).height();
  const QRect line1(table.left, table.top - i1 - kMargin, seat2.right - seat2.left, i1);
  zoom_.set_geometry(info_labels_[1], line1);
  zoom_.set_geometry(info_labels_[2], {line1.x(), line1.y() - i2 - kMargin, line1.width(), i2});
  table_extent_ = table_extent();
  zoom_.set_drawn_extent(table_extent_);
}

// The table draws the seats' strips, the centre, the play buttons, the two
// status lines and the seats' names. A computer seat's cards never rise, so
// its strip is a hand long and a card wide from its area's corner; the
// human's takes in the room its picked cards rise into. A name's label is
// wider than the caption it draws from its left edge: the caption counts, in
// bold, the widest it is drawn, so the table stays put as the turn moves on.
QRect TfrmMain::table_extent() const {
  const GameState& s = game_.state();
  QRect drawn = rect_of(s.table_area);
  for (int seat = 1; seat <= kSeats; ++seat) {
    const TPlayer& player = s.players[seat];
    QRect strip = rect_of(player.area);
    if (!player.is_human)
      strip.setSize(player.horizontal ? QSize(kStripLength, kCardLength)
                                      : QSize(kCardLength, kStripLength));
    drawn |= strip;
  }
  for (const QPushButton* button : {butPlay_, butPass_, butCont_})
    drawn |= zoom_.designed_in_client(button);
  for (int line = 1; line <= 2; ++line) drawn |= zoom_.geometry(info_labels_[line]);
  for (const AutoSizeLabel* name : name_labels_) {
    QFont bold = zoom_.font(name);
    bold.setBold(true);
    QRect caption = zoom_.geometry(name);
    caption.setWidth(QFontMetrics(bold).horizontalAdvance(name->text()));
    drawn |= caption;
  }
  return drawn;
}

// One image for each card of the set on the table, a step apart; the rest are
// parked.
void TfrmMain::place_centre_images() {
  const GameState& s = game_.state();
  const int shown = set_size(s.table_kind);
  for (int i = 1; i <= kMaxSetSize; ++i) {
    if (i <= shown)
      zoom_.set_geometry(table_images_[i], {s.table_area.left + kCardStep * (i - 1),
                                            s.table_area.top, kCardWidth, kCardLength});
    else
      zoom_.set_geometry(table_images_[i], {kParked, kParked, 0, 0});
  }
}

void TfrmMain::show_seat_labels(Seat seat) {
  mark_to_move(name_labels_[seat], false);
  name_labels_[seat]->show();
  info_labels_[seat]->show();
}

void TfrmMain::hide_table() {
  for (CardImage* image : card_images_) image->hide();
  for (CardImage* image : table_images_) image->hide();
  for (AutoSizeLabel* label : name_labels_) label->hide();
  for (AutoSizeLabel* label : info_labels_) label->hide();
  accessibility_->update();
}

}  // namespace quillmoor
