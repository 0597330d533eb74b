// Options > Card faces: the window's cards drawn from an SVG deck, and as
// designed by default and after a deck.
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "app/card_faces_menu.h"
#include "app/translations.h"
#include "deck_fixture.h"
#include "picture_checks.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

QRgb middle_pixel(const QImage& picture) {
  return picture.pixel(picture.width() / 2, picture.height() / 2);
}

// A window whose deck folder holds two coloured decks, in a game that the
// human opens.
class CardFacesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    decks.add_coloured("svg-zebra", "Zebra & Co");
    decks.add_coloured("svg-alpha", "Alpha");
    deck_folder = decks.path();
    start_game_opened_by(kHumanSeat);
  }
  QMenu* menu() const { return control<QMenu>("mnuOptionsCardFaces"); }
  QAction* item(const QString& id) const {
    for (QAction* action : menu()->actions())
      if (action->data().toString() == id) return action;
    ADD_FAILURE() << "no item for " << id.toStdString();
    return nullptr;
  }
  QString checked_item() const {
    for (QAction* action : menu()->actions())
      if (action->isChecked()) return action->data().toString();
    return {};
  }
  // Every card image and centre image of the window, in a fixed order.
  QList<CardImage*> images() const {
    QList<CardImage*> all;
    for (int k = 1; k <= kCardImages; ++k) all << window->card_image(k);
    for (int i = 1; i <= kMaxSetSize; ++i) all << window->table_image(i);
    return all;
  }
  QList<QImage> pictures() const {
    QList<QImage> all;
    for (const CardImage* image : images()) all << image->picture();
    return all;
  }
  void expect_drawn_from_deck() const {
    for (int seat = 1; seat <= kSeats; ++seat)
      for (int j = 1; j <= kSlots; ++j) {
        const CardImage* image = card(seat, j);
        const QImage& picture = image->picture();
        const std::string what = "seat " + std::to_string(seat) + " slot " + std::to_string(j);
        EXPECT_EQ(picture.size(), image->size() * image->devicePixelRatio()) << what;
        const bool face_up = seat == kHumanSeat || state().cheat_mode;
        EXPECT_EQ(middle_pixel(picture),
                  (face_up ? coloured_card(state().players[seat].cards[j]) : coloured_back()).rgb())
            << what;
      }
  }

  DeckFolder decks;
};

TEST_F(CardFacesTest, TheCardsAreAsDesignedUntilTheMenuSaysOtherwise) {
  EXPECT_EQ(window->card_faces(), "designed");
  EXPECT_EQ(checked_item(), "designed");
  EXPECT_EQ(menu()->title(), "Card &faces");
  QStringList captions;
  for (const QAction* action : menu()->actions()) captions << action->text();
  EXPECT_EQ(captions, QStringList({"&Designed", "Alpha", "Zebra && Co"}));
  const QList<QAction*> options = control<QMenu>("mnuOptions")->actions();
  ASSERT_GE(options.size(), 4);
  EXPECT_EQ(options.at(1)->menu()->objectName(), "mnuOptionsOpponents");
  EXPECT_EQ(options.at(2)->menu()->objectName(), "mnuOptionsComputerSeats");
  EXPECT_EQ(options.at(3), options.back());
  EXPECT_EQ(options.at(3)->menu(), menu());
  for (int j = 1; j <= kSlots; ++j) {
    expect_face_at(card(4, j)->picture(), 1, kUprightCard, state().players[4].cards[j], "human");
    expect_back_at(card(2, j)->picture(), 1, kUprightCard, "seat 2");
  }
}

TEST_F(CardFacesTest, ADeckChosenFromTheMenuDrawsEveryCardAndIsToldOnce) {
  QSignalSpy chosen(window.get(), &TfrmMain::card_faces_chosen);
  item("svg-alpha")->trigger();
  EXPECT_EQ(window->card_faces(), "svg-alpha");
  EXPECT_EQ(checked_item(), "svg-alpha");
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).toString(), "svg-alpha");
  expect_drawn_from_deck();
  item("svg-alpha")->trigger();
  EXPECT_EQ(chosen.count(), 1) << "the same deck again is no change";
  item("designed")->trigger();
  ASSERT_EQ(chosen.count(), 2);
  EXPECT_EQ(chosen.at(1).at(0).toString(), "designed");
}

TEST_F(CardFacesTest, AChoiceMadeByTheProgramIsNotToldAsThePlayers) {
  QSignalSpy chosen(window.get(), &TfrmMain::card_faces_chosen);
  window->set_card_faces("svg-zebra");
  EXPECT_EQ(window->card_faces(), "svg-zebra");
  EXPECT_EQ(checked_item(), "svg-zebra");
  expect_drawn_from_deck();
  EXPECT_EQ(chosen.count(), 0);
}

TEST_F(CardFacesTest, BackToDesignedTheCardsAreAsBeforePixelForPixel) {
  const QList<QImage> designed = pictures();
  window->set_card_faces("svg-alpha");
  const QList<QImage> from_deck = pictures();
  window->set_card_faces("designed");
  const QList<QImage> again = pictures();
  const QList<CardImage*> all = images();
  for (qsizetype i = 0; i < all.size(); ++i) {
    EXPECT_EQ(again[i], designed[i]) << all[i]->objectName().toStdString();
    if (all[i]->isVisible()) {
      EXPECT_NE(from_deck[i], designed[i]) << all[i]->objectName().toStdString();
    }
    EXPECT_TRUE(all[i]->testAttribute(Qt::WA_OpaquePaintEvent));
  }
}

TEST_F(CardFacesTest, ADeckThatIsGoneLeavesTheCardsAsDesigned) {
  window->set_card_faces("svg-alpha");
  StderrCapture stderr_lines;
  window->set_card_faces("svg-removed");
  EXPECT_EQ(window->card_faces(), "designed");
  EXPECT_EQ(checked_item(), "designed");
  for (int j = 1; j <= kSlots; ++j)
    expect_face_at(card(4, j)->picture(), 1, kUprightCard, state().players[4].cards[j], "human");
  EXPECT_EQ(stderr_lines.lines().size(), 1);
}

TEST_F(CardFacesTest, ABrokenDeckPickedFromTheMenuIsGreyedAndTheCardsStayAsDesigned) {
  window.reset();
  decks.add("svg-broken", deck_index("Broken", "b.svgz"), "b.svgz", "<svg");
  open_window();
  StderrCapture stderr_lines;
  QSignalSpy chosen(window.get(), &TfrmMain::card_faces_chosen);
  item("svg-broken")->trigger();
  EXPECT_EQ(window->card_faces(), "designed");
  EXPECT_EQ(checked_item(), "designed");
  EXPECT_FALSE(item("svg-broken")->isEnabled());
  EXPECT_TRUE(item("svg-alpha")->isEnabled());
  EXPECT_EQ(chosen.count(), 0);
  EXPECT_EQ(stderr_lines.lines().size(), 1);
}

TEST_F(CardFacesTest, CheatModeAndTheCentreShowTheDecksFaces) {
  window->set_card_faces("svg-zebra");
  action("mnuOptionsCheat")->trigger();
  expect_drawn_from_deck();
  for (const int seat : {1, 3}) {
    const QImage& lying = card(seat, 1)->picture();
    EXPECT_GT(lying.width(), lying.height()) << seat;
  }
  load({.held = {"3/2", "4/2", "6/2", "5/1"},
        .table = "13/1 13/4",
        .table_kind = pair,
        .cur_player = kHumanSeat});
  EXPECT_EQ(middle_pixel(window->table_image(1)->picture()), coloured_card(make_card(13, 1)).rgb());
  EXPECT_EQ(middle_pixel(window->table_image(2)->picture()), coloured_card(make_card(13, 4)).rgb());
  EXPECT_FALSE(window->table_image(1)->testAttribute(Qt::WA_OpaquePaintEvent));
}

// A deck draws each card for the device pixels it covers; a size drawn once
// is not drawn again when the table comes back to it.
TEST_F(CardFacesTest, AZoomDrawsAtTheNewSizeAndABackToAnOldSizeReusesItsPicture) {
  window->set_card_faces("svg-alpha");
  const qint64 designed_size = card(4, 1)->picture().cacheKey();
  zoom_to(2);
  expect_drawn_from_deck();
  const QImage& zoomed = card(4, 1)->picture();
  EXPECT_EQ(zoomed.size(), card(4, 1)->size());
  EXPECT_GT(zoomed.width(), 2 * kCardWidth - 2);
  EXPECT_NE(zoomed.cacheKey(), designed_size);
  back_to_designed();
  EXPECT_EQ(card(4, 1)->picture().cacheKey(), designed_size);
  EXPECT_FALSE(card(4, 1)->picture_is_scaled());
  const qint64 back = card(1, 1)->picture().cacheKey();
  for (int j = 2; j <= kSlots; ++j)
    if (card(1, j)->size() == card(1, 1)->size()) {
      EXPECT_EQ(card(1, j)->picture().cacheKey(), back) << "backs of one size are one picture";
    }
}

// A drag of the window's edge shows each card scaled from its last size at
// once; a pause renders it for its size.
TEST_F(CardFacesTest, AResizedTableIsScaledAtOnceAndRenderedForItsSizeAfterAPause) {
  window->set_card_faces("svg-alpha");
  zoom_to(1.5);
  CardImage* human = card(4, 3);
  const QImage scaled = human->picture();
  EXPECT_TRUE(human->picture_is_scaled());
  EXPECT_EQ(scaled.size(), human->size());
  EXPECT_EQ(middle_pixel(scaled), coloured_card(state().players[4].cards[3]).rgb());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !human->picture_is_scaled(); }, 10 * CardImage::kCrispAfterMs));
  EXPECT_NE(human->picture().cacheKey(), scaled.cacheKey());
  EXPECT_EQ(human->picture().size(), human->size());
  for (CardImage* image : images()) {
    image->finish_picture();
    EXPECT_FALSE(image->picture_is_scaled()) << image->objectName().toStdString();
  }
  expect_drawn_from_deck();
}

// A window in the language of a locale, its deck folder holding two decks
// named in other languages too.
class TranslatedDeckNamesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    decks.add_coloured_named(
        "svg-alpha", {"Name=Alpha", "Name[de]= Alpha\tauf  Deutsch ", "Name[pt]=Z\u00e9 Alfa"});
    decks.add_coloured_named(
        "svg-beta",
        {"Name=Beta", "Name[de]=\x01\x02", "Name[de_AT]=Beta in \u00d6sterreich",
         "Name[pt]=Beta em portugu\u00eas", "Name[pt_BR]=Beta do Brasil",
         "Name[fr]=B\u00eata " + QString(60, QLatin1Char('x')), "Name[zh_TW]=\u8c9d\u5854"});
    deck_folder = decks.path();
  }
  void TearDown() override {
    WindowTest::TearDown();
    install_language(QStringLiteral("en"));
  }
  // The decks' items of Options > Card faces, in the menu's order.
  std::string deck_captions() const {
    QStringList captions;
    for (const QAction* action : control<QMenu>("mnuOptionsCardFaces")->actions())
      if (action->data().toString() != QLatin1String(kDesignedFaces)) captions << action->text();
    return shown(captions);
  }
  static std::string shown(const QStringList& captions) {
    return captions.join(QStringLiteral(" | ")).toStdString();
  }

  DeckFolder decks;
};

// Each deck is offered by its name in the language of the locale that the
// window's translations were chosen from, the country's first, whether the
// program speaks that language or not (pt_PT, zh_TW); a name with nothing
// printable gives way to the next, and the menu lists the names shown in
// their order, cleaned and bounded as a Name is.
TEST_F(TranslatedDeckNamesTest, EachDeckIsNamedInTheWindowsLocaleWhereItsIndexHasTheName) {
  const QString bounded = QString::fromUtf8("B\u00eata ") + QString(43, QLatin1Char('x'));
  ASSERT_EQ(bounded.size(), kMaxDeckNameLength);
  const struct {
    const char* locale;
    QStringList shown;
  } cases[] = {
      {"de_DE", {"Alpha auf Deutsch", "Beta"}},
      {"de_AT", {"Alpha auf Deutsch", "Beta in \u00d6sterreich"}},
      {"pt_BR", {"Beta do Brasil", "Z\u00e9 Alfa"}},
      {"pt_PT", {"Beta em portugu\u00eas", "Z\u00e9 Alfa"}},
      {"fr_FR", {"Alpha", bounded}},
      {"zh_TW", {"Alpha", "\u8c9d\u5854"}},
      {"en_US", {"Alpha", "Beta"}},
      {"C", {"Alpha", "Beta"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    install_translations(QLocale(QLatin1String(c.locale)));
    open_window();
    EXPECT_EQ(deck_captions(), shown(c.shown));
  }
  // A language chosen by its name, as the tests choose theirs.
  install_language(QStringLiteral("pt_BR"));
  open_window();
  EXPECT_EQ(deck_captions(), shown({"Beta do Brasil", "Z\u00e9 Alfa"}));
}

}  // namespace
}  // namespace quillmoor::testing
