// A key held down runs its command once. Under X a held key can come back as
// release and press pairs sharing a time stamp, not marked as repeats; such
// a press, or one within the repeat interval after the release, is dropped,
// on the table and in a message box, while a fresh press acts.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/key_repeats.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// The keyboard's repeats after the first press: a pause before the first,
// then one every 40 ms, each a release and a press `gap` ms later.
constexpr quint64 kRepeatDelay = 660;
constexpr quint64 kRepeatStep = 40;

class KeyRepeatTest : public WindowTest {
 protected:
  // Presses the key, holds it through `repeats` release and press pairs,
  // and lets it go.
  void hold(Qt::Key key, int repeats, quint64 gap) {
    key_clock += kKeyPause;
    send_key(QEvent::KeyPress, key, key_clock);
    quint64 t = key_clock + kRepeatDelay;
    for (int i = 0; i < repeats; ++i, t += kRepeatStep) {
      send_key(QEvent::KeyRelease, key, t);
      send_key(QEvent::KeyPress, key, t + gap);
    }
    send_key(QEvent::KeyRelease, key, t);
    key_clock = t;
  }
};

TEST_F(KeyRepeatTest, AHeldCommandKeyRunsItsCommandOnce) {
  for (const quint64 gap : {quint64{0}, quint64{10}}) {
    SCOPED_TRACE("a repeat's press " + std::to_string(gap) + " ms after its release");
    // Enter held on Start Play deals once and does not go on to Continue.
    open_window(seed_with_starter(2));
    hold(Qt::Key_Return, 60, gap);
    ASSERT_TRUE(state().in_play());
    EXPECT_EQ(state().cur_player, 2) << "Continue was pressed";
    ASSERT_EQ(focused(), button("butCont"));

    // C and Enter held on Continue let one seat move each.
    hold(Qt::Key_C, 60, gap);
    EXPECT_EQ(state().cur_player, 3);
    hold(Qt::Key_Return, 60, gap);
    EXPECT_EQ(state().cur_player, 4);

    // Space held in the hand picks the card once; Escape unpicks.
    ASSERT_NE(focused_slot(), 0);
    const int slot = focused_slot();
    hold(Qt::Key_Space, 5, gap);
    EXPECT_TRUE(state().players[kHumanSeat].cards[slot].selected);
    hold(Qt::Key_Escape, 5, gap);
    EXPECT_FALSE(state().players[kHumanSeat].cards[slot].selected);
  }
}

TEST_F(KeyRepeatTest, AFreshPressAfterTheRepeatIntervalActs) {
  start_game_opened_by(kHumanSeat);
  const int slot = focused_slot();
  press(Qt::Key_Space);
  ASSERT_TRUE(state().players[kHumanSeat].cards[slot].selected);
  // A quick second tap, well outside the repeat interval.
  key_clock += kKeyHeld + 120;
  send_key(QEvent::KeyPress, Qt::Key_Space, key_clock);
  send_key(QEvent::KeyRelease, Qt::Key_Space, key_clock + 60);
  EXPECT_FALSE(state().players[kHumanSeat].cards[slot].selected);
}

// X through XTest gives key events no time stamp; their arrival times judge
// them instead.
TEST_F(KeyRepeatTest, KeysWithoutTimeStampsAreJudgedByWhenTheyArrive) {
  start_game_opened_by(kHumanSeat);
  const int slot = focused_slot();
  send_key(QEvent::KeyPress, Qt::Key_Space, 0);
  send_key(QEvent::KeyRelease, Qt::Key_Space, 0);
  send_key(QEvent::KeyPress, Qt::Key_Space, 0);  // a repeat, arriving with its release
  send_key(QEvent::KeyRelease, Qt::Key_Space, 0);
  EXPECT_TRUE(state().players[kHumanSeat].cards[slot].selected);
  QTest::qWait(200);
  send_key(QEvent::KeyPress, Qt::Key_Space, 0);
  send_key(QEvent::KeyRelease, Qt::Key_Space, 0);
  EXPECT_FALSE(state().players[kHumanSeat].cards[slot].selected) << "a fresh press";
}

TEST_F(KeyRepeatTest, ArrowsKeepRepeatingWhileHeld) {
  start_game_opened_by(kHumanSeat);
  ASSERT_EQ(focused_slot(), 1);
  hold(Qt::Key_Right, 3, 0);
  EXPECT_EQ(focused_slot(), 5);
}

// The box of a refused Play opens while the Enter that pressed Play is still
// down; the repeats of that Enter must leave it open, unread as it is, and
// only a new press closes it.
TEST(KeyRepeatBoxTest, AMessageBoxClosesOnlyOnAFreshPress) {
  KeyRepeatFilter filter(nullptr);
  qApp->installEventFilter(&filter);
  QtDialogs dialogs;
  bool open_through_repeats = false;
  bool closed_by_fresh_press = false;
  QTimer::singleShot(0, [&] {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_FALSE(box.isNull());
    auto send = [&](QEvent::Type type, quint64 t) {
      QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier);
      event.setTimestamp(t);
      QApplication::sendEvent(box->focusWidget() != nullptr ? box->focusWidget() : box.data(),
                              &event);
    };
    quint64 t = 1660;
    for (const int gap : {0, 0, 10, 0, 5}) {
      send(QEvent::KeyRelease, t);
      send(QEvent::KeyPress, t + static_cast<quint64>(gap));
      t += 40;
      if (box.isNull() || !box->isVisible()) return;
    }
    send(QEvent::KeyRelease, t);
    open_through_repeats = true;
    send(QEvent::KeyPress, t + 400);
    closed_by_fresh_press = box.isNull() || !box->isVisible();
    if (!closed_by_fresh_press) box->done(0);
  });
  dialogs.show_message(nullptr, QStringLiteral("Error encountered!"), {});
  qApp->removeEventFilter(&filter);
  EXPECT_TRUE(open_through_repeats) << "a repeat closed the box";
  EXPECT_TRUE(closed_by_fresh_press);
}

}  // namespace
}  // namespace quillmoor::testing
