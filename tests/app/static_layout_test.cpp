// The window as designed: its place and size, the title screen, the menu,
// fonts, captions, enabled states and the tab order.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// Opens the window without starting a game, so the tests see the controls as they are created,
// before a game has moved or filled them.
class StaticLayoutTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    open_window();
  }
  // A control's rectangle within its parent.
  QRect place(const char* name) const { return control<QWidget>(name)->geometry(); }
};

TEST_F(StaticLayoutTest, WindowIsPlacedAndSizedWithItsCaption) {
  EXPECT_EQ(window->windowTitle(), "Quillmoor for Win95");
  EXPECT_EQ(window->frameGeometry(), QRect(138, 118, 602, 481));
  // Every position of the table is measured in the client area below the menu.
  EXPECT_EQ(window->centralWidget()->geometry().top(), window->menuBar()->height());
  // The table takes the full width and all the height that the menu bar leaves, so nothing else
  // may claim room in the window.
  EXPECT_EQ(window->centralWidget()->width(), window->width());
  EXPECT_EQ(window->centralWidget()->height(), window->height() - window->menuBar()->height());
}

// One row of the design: the rectangle is relative to the control's parent, and the caption is
// nullptr for controls that are listed without text.
struct DesignedControl {
  const char* name;
  QRect geometry;
  const char* caption;
  bool enabled;
};

TEST_F(StaticLayoutTest, DesignedControlsHaveTheirPlacesCaptionsAndStates) {
  const DesignedControl controls[] = {
      {"pnlTitle", {21, 15, 548, 82}, nullptr, true},
      {"grpMainMenu", {117, 127, 244, 106}, nullptr, true},
      {"butHelp", {9, 73, 230, 25}, "Help: Submitting Bug Reports", true},
      {"butHOF", {9, 41, 230, 25}, "Hall of Fame", false},
      {"butStartPlay", {9, 9, 230, 25}, "Start Play", true},
      {"grpPlayMenu", {109, 255, 252, 41}, nullptr, true},
      {"butPlay", {1, 9, 75, 25}, "Play", false},
      {"butPass", {82, 9, 75, 25}, "Pass", false},
      {"butCont", {162, 9, 75, 25}, "Continue", false},
      {"imgOrigCard", {383, 259, 66, 78}, nullptr, true},
  };
  for (const DesignedControl& c : controls) {
    QWidget* widget = control<QWidget>(c.name);
    // Stops the test when a control is missing, before the pointer is used below.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    // isEnabled() is also false when a parent is disabled, so the enabled buttons prove their
    // panel enabled too. Visibility plays no part: the play buttons are checked while their panel
    // is hidden.
    EXPECT_EQ(widget->isEnabled(), c.enabled) << c.name;
    // Captions are compared only for controls that turn out to be labels or push buttons. For the
    // others the caption of the row is not read.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), c.caption) << c.name;
    }
    if (auto* push = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(push->text(), c.caption) << c.name;
    }
  }
}

// The designed width is a minimum here, unlike in DesignedControl, where the whole rectangle must
// match.
struct TitleLabel {
  const char* name;
  QRect designed;
  const char* caption;
};

// A title label keeps its designed place and grows only where our font needs
// more room than the designed width.
TEST_F(StaticLayoutTest, TitleLabelsShowTheirWholeCaptionsAtTheirDesignedPlaces) {
  const TitleLabel labels[] = {
      {"lblTitle", {2, 5, 531, 52}, "Quillmoor for Win95"},
      {"Label2", {373, 61, 164, 13}, "(proper title graphics coming soon!)"},
      {"lblVersion", {2, 61, 65, 13}, "Version 0.31a"},
  };
  for (const TitleLabel& l : labels) {
    auto* label = control<QLabel>(l.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), l.caption);
    // Measured in the label's own font, so the expected width follows whatever font the label
    // really uses.
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    const QRect at = label->geometry();
    // The larger width wins. A caption needing 80 pixels in lblVersion would widen it from 65 to
    // 80, while one needing 60 would leave it at 65.
    EXPECT_EQ(at.width(), std::max(needed, l.designed.width())) << l.name;
    EXPECT_EQ(at.top(), l.designed.top()) << l.name;
    EXPECT_EQ(at.height(), l.designed.height()) << l.name;
    // A label grows away from the edge its text is aligned to. Label2 is right-aligned and spans
    // 373 to 536, since right() is left + width - 1. If it needed 180 pixels, it would keep 536
    // and start at 357.
    if (label->alignment().testFlag(Qt::AlignRight))
      EXPECT_EQ(at.right(), l.designed.right()) << l.name;
    else
      EXPECT_EQ(at.left(), l.designed.left()) << l.name;
  }
}

TEST_F(StaticLayoutTest, TitleScreenShowsTitleAndMainMenuOnly) {
  EXPECT_TRUE(control<QWidget>("pnlTitle")->isVisible());
  EXPECT_TRUE(control<QWidget>("grpMainMenu")->isVisible());
  EXPECT_FALSE(control<QWidget>("grpPlayMenu")->isVisible());
  EXPECT_FALSE(control<QWidget>("imgOrigCard")->isVisible());
  EXPECT_TRUE(control<CardImage>("imgOrigCard")->picture().isNull());
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(window->table_image(i)->isVisible()) << i;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(window->name_label(i)->isVisible()) << i;
    EXPECT_FALSE(window->info_label(i)->isVisible()) << i;
  }
  // The card images exist and are visible, but hold no picture yet.
  for (int k = 1; k <= 52; ++k) {
    // isHidden() tells only whether the image itself was hidden, whatever its parents do. An image
    // without a picture paints no card, so the title screen can leave all 52 unhidden.
    EXPECT_FALSE(window->card_image(k)->isHidden()) << k;
    EXPECT_TRUE(window->card_image(k)->picture().isNull()) << k;
  }
}

TEST_F(StaticLayoutTest, HallOfFameCannotBePressed) {
  QPushButton* hof = button("butHOF");
  bool pressed = false;
  // The handler writes to a local variable of this test, so the button must not be clicked after
  // the test body ends.
  QObject::connect(hof, &QPushButton::clicked, [&] { pressed = true; });
  click(hof);
  EXPECT_FALSE(pressed);
}

TEST_F(StaticLayoutTest, FontsAreTheWindowSansSerifAndTheRedSerifTitle) {
  // QFontInfo describes the font that was actually found, whereas QFont repeats what was asked
  // for. A missing font family therefore shows up here.
  const QFontInfo window_font(window->font());
  EXPECT_EQ(window_font.family(), "Liberation Sans");
  EXPECT_EQ(window->font().pointSize(), 8);
  auto* title = control<QLabel>("lblTitle");
  const QFontInfo title_font(title->font());
  EXPECT_EQ(title_font.family(), "Liberation Serif");
  // The title is sized in pixels, not points, so its size does not depend on the screen's
  // resolution in dots per inch. The other fonts are sized in points.
  EXPECT_EQ(title->font().pixelSize(), 45);
  EXPECT_TRUE(title_font.bold());
  EXPECT_TRUE(title_font.italic());
  // A label draws its text in the palette's WindowText colour.
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(control<QLabel>("Label2")->alignment().testFlag(Qt::AlignRight));
  EXPECT_EQ(QFontInfo(button("butStartPlay")->font()).pointSize(), 8);
}

TEST_F(StaticLayoutTest, MenuHasItsThreeMenusAndItems) {
  const QList<QAction*> menus = window->menuBar()->actions();
  // The entries are indexed below, so a wrong count has to stop the test here.
  ASSERT_EQ(menus.size(), 3);
  // text() keeps the ampersand that marks the underlined access key, so the expected strings
  // contain it.
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Options");
  EXPECT_EQ(menus[2]->text(), "&Help");
  EXPECT_EQ(action("mnuFileExit")->text(), "&Exit");
  EXPECT_EQ(action("mnuOptionsCheat")->text(), "Cheat Mode: Off");
  EXPECT_EQ(action("mnuHelpBugs")->text(), "Submitting &bug reports");
  // An access key marked by an ampersand is not a shortcut, so the items must have empty shortcuts
  // in spite of it.
  for (const char* name : {"mnuFileExit", "mnuOptionsCheat", "mnuHelpBugs"})
    EXPECT_TRUE(action(name)->shortcut().isEmpty()) << name;
}

TEST_F(StaticLayoutTest, TabOrderFollowsTheDesign) {
  // The focus chain holds every widget, including disabled ones, so each expectation also demands
  // that nothing stands between the two buttons. The two panels are checked separately, and the
  // link between them is left open.
  EXPECT_EQ(button("butHelp")->nextInFocusChain(), button("butHOF"));
  EXPECT_EQ(button("butHOF")->nextInFocusChain(), button("butStartPlay"));
  EXPECT_EQ(button("butPlay")->nextInFocusChain(), button("butPass"));
  EXPECT_EQ(button("butPass")->nextInFocusChain(), button("butCont"));
}

TEST_F(StaticLayoutTest, LabelsOfTheTableAreCreatedOneLineHigh) {
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(window->name_label(i)->height(), 16) << i;
    EXPECT_EQ(window->name_label(i)->font().pointSize(), 10) << i;
    EXPECT_EQ(window->name_label(i)->text(), QStringLiteral("Player %1").arg(i));
    // The labels wait at y = -1000, far above the client area, until a game places them. This
    // keeps them out of sight whether or not they are hidden.
    EXPECT_EQ(window->name_label(i)->geometry(), QRect(0, -1000, 100, 16)) << i;
    EXPECT_EQ(window->info_label(i)->geometry(), QRect(0, -1000, 100, 17)) << i;
    EXPECT_EQ(window->info_label(i)->font().pointSize(), 8) << i;
    // The tag property carries the number of the label's seat.
    EXPECT_EQ(window->name_label(i)->property("tag").toInt(), i);
    EXPECT_EQ(window->info_label(i)->property("tag").toInt(), i);
  }
}

TEST_F(StaticLayoutTest, ControlsOfTheTableStackInCreationOrderUnderThePanels) {
  // Qt keeps child widgets in stacking order: a later child is drawn over an earlier one and
  // receives the clicks where they overlap. Raising or lowering a widget changes this list.
  const QObjectList& children = window->centralWidget()->children();
  // The cast only satisfies the pointer type of indexOf(). The object is not changed.
  auto position = [&](const QObject* o) { return children.indexOf(const_cast<QObject*>(o)); };
  // Later cards of a hand must lie over earlier ones, since neighbours overlap. Each image is
  // compared with the one before, so the loop starts at 2.
  for (int k = 2; k <= 52; ++k)
    EXPECT_LT(position(window->card_image(k - 1)), position(window->card_image(k))) << k;
  EXPECT_LT(position(window->card_image(52)), position(window->table_image(1)));
  EXPECT_LT(position(window->table_image(5)), position(window->name_label(1)));
  EXPECT_LT(position(window->name_label(1)), position(window->info_label(1)));
  // Name and information labels alternate seat by seat: name 1, info 1, name 2 and so on. That
  // makes info 4 the last label, against which the panels are checked below.
  EXPECT_LT(position(window->info_label(1)), position(window->name_label(2)));
  for (const char* panel : {"pnlTitle", "grpMainMenu", "grpPlayMenu"})
    EXPECT_GT(position(control<QWidget>(panel)), position(window->info_label(4))) << panel;
  for (int k = 1; k <= 52; ++k) EXPECT_EQ(window->card_image(k)->tag(), k);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(window->table_image(i)->tag(), i);
}

}  // namespace
}  // namespace quillmoor::testing
