// The SVG card decks: how the installed ones are found and named, how a
// broken one is left out or given up for the designed cards, and the
// pictures a deck draws.
#include "app/svg_deck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <functional>

#include "app/card_faces.h"
#include "app/deck_shelf.h"
#include "deck_fixture.h"
#include "picture_checks.h"

namespace quillmoor::testing {
namespace {

// Reads one pixel in device pixels, as width(), height() and pixel() of a QImage take no account
// of its device pixel ratio. For a width of 106 it reads x = 53. In the coloured deck each card
// has its own colour there, so this one pixel tells which card was drawn.
QRgb middle_pixel(const QImage& picture) {
  return picture.pixel(picture.width() / 2, picture.height() / 2);
}

// Turns a QString into a type that the test messages can stream.
std::string text(const QString& s) {
  return s.toStdString();
}

// Goes suit by suit, from the lowest value to the highest within each. The order matters to the
// test of the installed deck, which finds the name of picture i at index i of deck_element_ids()
// and adds the back last.
QList<TCard> all_cards() {
  QList<TCard> cards;
  for (int suit = 1; suit <= kSuitCount; ++suit)
    for (int value = kLowestValue; value <= kHighestValue; ++value) cards << make_card(value, suit);
  return cards;
}

// A deck that cannot be loaded comes back as a null pointer, with the reason in the failure
// message. EXPECT_TRUE does not stop the test, so callers assert on the result before they use it.
std::shared_ptr<const SvgDeck> load_deck(const DeckEntry& entry) {
  QString why;
  std::shared_ptr<const SvgDeck> deck = SvgDeck::load(entry, why);
  EXPECT_TRUE(deck) << text(entry.id) << ": " << text(why);
  return deck;
}

// The values run from 3 up to 15, with the ace as 14 and the two as 15, while the drawings call
// them 1 and 2: make_card(14, 4) is 1_spade and make_card(15, 3) is 2_heart.
TEST(SvgDeckTest, CardsAreNamedAsTheDecksNameTheirElements) {
  const struct {
    int value, suit;
    const char* id;
  } cases[] = {
      {3, 1, "3_diamond"},   {10, 1, "10_diamond"}, {11, 2, "jack_club"}, {12, 1, "queen_diamond"},
      {13, 4, "king_spade"}, {14, 4, "1_spade"},    {15, 3, "2_heart"},   {9, 3, "9_heart"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SvgDeck::element_id(make_card(c.value, c.suit)), QLatin1String(c.id)) << c.id;
  // The ids of the whole pack and the back must be the very set the fixture draws. As sets ignore
  // order and repeats, a name given to two cards by mistake shows as an expected name that is
  // missing.
  QSet<QString> ids;
  for (const TCard& card : all_cards()) ids.insert(SvgDeck::element_id(card));
  ids.insert(SvgDeck::back_element_id());
  const QStringList expected = deck_element_ids();
  EXPECT_EQ(ids, QSet<QString>(expected.begin(), expected.end()));
}

// The translated names are kept unchanged, by their locale; they are
// cleaned when one is shown.
TEST(SvgDeckTest, AnIndexGivesTheNameAndDrawingOfItsFirstGroup) {
  using Names = QHash<QString, QString>;
  // The cases fix these rules: only lines inside the first group count, the first of two equal
  // keys wins, spaces around key and value and a carriage return at the line end are dropped, and
  // a line starting with # is skipped. Keys are matched by case, so name[de] is ignored, and a
  // locale that is empty or lacks a bracket gives no entry. Input that is no index at all gives
  // empty fields, not an error.
  const struct {
    const char* index;
    const char* name;
    const char* svg;
    Names translated;
  } cases[] = {
      {"[KDE Backdeck]\nName=Oxygen\nName[de]=Sauerstoff\nSVG=oxygen.svgz\n",
       "Oxygen",
       "oxygen.svgz",
       {{"de", "Sauerstoff"}}},
      {"[KDE Backdeck]\r\nName[fr]=Avant\r\nName = Spaced \r\nSVG=a.svgz\r\n",
       "Spaced",
       "a.svgz",
       {{"fr", "Avant"}}},
      {"# a comment\n[KDE Backdeck]\n#Name=Commented\nName=Real\n", "Real", "", {}},
      {"[KDE Backdeck]\nName=First\n[Other]\nName=Second\nSVG=second.svgz\n", "First", "", {}},
      {"Name=Outside\nSVG=x.svgz\n", "", "", {}},
      {"[KDE Backdeck]\nName=Eins\nName=Zwei\nSVG=\n", "Eins", "", {}},
      {"", "", "", {}},
      {"\x01\x02\xff\xfe[=\n=\n==\n", "", "", {}},
      {"[KDE Backdeck]\nName[pt_BR] = Padr\xc3\xa3o \nName[pt]=Normal\nName[pt_BR]=Later\n"
       "#Name[de]=Commented\nName[sr@latin]=Standardni\nName[de]=\x01\n[Other]\nName[fr]=Other\n",
       "",
       "",
       {{"pt_BR", "Padr\xc3\xa3o"}, {"pt", "Normal"}, {"sr@latin", "Standardni"}, {"de", "\x01"}}},
      {"[KDE Backdeck]\nName[]=Empty\nName[de=Open\nName de]=Unopened\nname[de]=Lower\n",
       "",
       "",
       {}},
  };
  for (const auto& c : cases) {
    const DeckIndex index = parse_deck_index(QByteArray(c.index));
    EXPECT_EQ(index.name, QString::fromUtf8(c.name)) << c.index;
    EXPECT_EQ(index.svg_file, QString::fromUtf8(c.svg)) << c.index;
    EXPECT_EQ(index.translated_names, c.translated) << c.index;
  }
}

// Control characters and the right-to-left override each end a word like a space does, runs of
// spaces shrink to one, and the ends are trimmed. An ampersand stays as it is here.
TEST(SvgDeckTest, DeckNamesAreMadeFitForAMenu) {
  const QString long_name(200, QLatin1Char('x'));
  // Set after kMaxDeckNameLength - 1 letters, only the first of its two UTF-16 units would fit.
  // The expected name drops the whole character, as half a pair is not valid text.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x82\xA1");  // a playing card, two units
  const struct {
    QString name;
    QString shown;
  } cases[] = {
      {QStringLiteral("Oxygen White"), QStringLiteral("Oxygen White")},
      {QStringLiteral("  Two\t\tspaces \n"), QStringLiteral("Two spaces")},
      {QStringLiteral("Bell\aand\x1b[31mred"), QStringLiteral("Bell and [31mred")},
      {QString::fromUtf8("Right\u202Eto left"), QStringLiteral("Right to left")},
      {QStringLiteral("\x01\x02\x03"), QString()},
      {long_name, QString(kMaxDeckNameLength, QLatin1Char('x'))},
      {QString(kMaxDeckNameLength - 1, QLatin1Char('y')) + emoji,
       QString(kMaxDeckNameLength - 1, QLatin1Char('y'))},
      {QString::fromUtf8("\xC3\x84gypter & Co"), QString::fromUtf8("\xC3\x84gypter & Co")},
  };
  for (const auto& c : cases) {
    const QString shown = sanitised_deck_name(c.name);
    EXPECT_EQ(shown, c.shown) << text(c.name);
    EXPECT_LE(shown.size(), kMaxDeckNameLength);
  }
}

// Each case writes one folder beside a good deck; the good deck is always
// found, the case's folder as the case says.
TEST(SvgDeckTest, BrokenFoldersAreLeftOutWithOneLineEach) {
  // The lambdas below that capture by reference use this drawing, so it has to outlive the loop
  // that calls them.
  const QByteArray drawing = gzipped(coloured_drawing());
  const struct {
    const char* what;
    std::function<void(DeckFolder&)> write;
    bool listed;
    const char* line;  // what the one line says, or null for silence
  } cases[] = {
      {"a good deck", [&](DeckFolder& f) { f.add_coloured("second", "Second"); }, true, nullptr},
      {"an index without a drawing, as of a raster deck",
       [](DeckFolder& f) { f.add("cards-raster", "[KDE Backdeck]\nName=Raster\n"); }, false,
       nullptr},
      {"a folder without an index", [](DeckFolder& f) { QDir(f.path()).mkpath("empty"); }, false,
       nullptr},
      {"a huge index",
       [&](DeckFolder& f) {
         // The index starts out valid and is padded with # past the limit, so its size is the only
         // ground for refusing it.
         f.add("huge-index", deck_index("Huge", "a.svgz") + QByteArray(kMaxDeckIndexBytes, '#'),
               "a.svgz", drawing);
       },
       false, "card deck huge-index left out: its index.desktop is larger than"},
      {"a drawing named outside its folder",
       [&](DeckFolder& f) { f.add("outside", deck_index("Outside", "../good/coloured.svgz")); },
       false, "card deck outside left out: its drawing is not a file of its folder"},
      {"a drawing that is missing",
       [](DeckFolder& f) { f.add("missing", deck_index("Missing", "gone.svgz")); }, false,
       "card deck missing left out: its drawing is not a file of its folder"},
      {"a huge drawing",
       [](DeckFolder& f) {
         // A one-byte file is written first and then stretched on disk to one byte over the limit,
         // which spares the test from building so large an array.
         f.add("huge-drawing", deck_index("Huge", "big.svgz"), "big.svgz", "x");
         QFile big(f.path() + "/huge-drawing/big.svgz");
         // An assertion that fails inside the lambda ends only the lambda; the test goes on and
         // reports the failure.
         ASSERT_TRUE(big.resize(kMaxDeckFileBytes + 1));
       },
       false, "card deck huge-drawing left out: its drawing is larger than"},
      {"a folder named as the designed faces",
       [&](DeckFolder& f) {
         // The word designed is what CardFaces::current() gives when no deck is in use, so a
         // folder of that name could not be told from the designed faces. The drawing itself is
         // good, which leaves the name as the only fault.
         f.add("designed", deck_index("Designed", "d.svgz"), "d.svgz", drawing);
       },
       false, "card deck designed left out: its folder name is not a plain word of its own"},
      {"a folder name that is no plain word",
       [&](DeckFolder& f) { f.add("two words", deck_index("Two", "d.svgz"), "d.svgz", drawing); },
       false, "card deck two words left out: its folder name is not a plain word of its own"},
      {"a name with nothing printable",
       [&](DeckFolder& f) {
         // A name that cleans down to nothing does not cost the deck its place: it is still
         // listed, and without a line.
         f.add("unnamed", deck_index("\x01\x02", "d.svgz"), "d.svgz", drawing);
       },
       true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeckFolder folder;
    folder.add_coloured("good", "Good");
    // The folder is made anew for each case, so the good deck plus at most one other is all the
    // search can find: two ids when the case is listed, one when not.
    c.write(folder);
    const DeckSearch search = find_decks(folder.path(), QLocale::c());
    QStringList ids;
    for (const DeckEntry& deck : search.decks) ids << deck.id;
    EXPECT_TRUE(ids.contains("good")) << text(ids.join(' '));
    EXPECT_EQ(ids.size(), c.listed ? 2 : 1) << text(ids.join(' '));
    if (c.line) {
      // Asserted, not just expected, because the next line reads element 0.
      ASSERT_EQ(search.left_out.size(), 1) << text(search.left_out.join('\n'));
      EXPECT_TRUE(search.left_out[0].startsWith(QLatin1String(c.line))) << text(search.left_out[0]);
    } else {
      EXPECT_TRUE(search.left_out.isEmpty()) << text(search.left_out.join('\n'));
    }
  }
}

// The folder names sort the other way round from the deck names: aa-last-folder holds Zulu and
// zz-first-folder holds Alpha. A list in folder order would therefore fail.
TEST(SvgDeckTest, DecksAreListedByNameAndNamedByTheirFolderWhenUnnamed) {
  DeckFolder folder;
  folder.add_coloured("zz-first-folder", "Alpha");
  folder.add_coloured("aa-last-folder", "Zulu");
  // With an empty name in its index this deck takes its folder's name, and is sorted by it,
  // between Alpha and Zulu.
  folder.add("unnamed", deck_index("", "u.svgz"), "u.svgz", gzipped(coloured_drawing()));
  const DeckSearch search = find_decks(folder.path(), QLocale::c());
  ASSERT_EQ(search.decks.size(), 3);
  EXPECT_EQ(search.decks[0].name, "Alpha");
  EXPECT_EQ(search.decks[0].id, "zz-first-folder");
  EXPECT_EQ(search.decks[1].name, "unnamed");
  EXPECT_EQ(search.decks[2].name, "Zulu");
  EXPECT_EQ(search.decks[2].svg_path, folder.path() + "/aa-last-folder/coloured.svgz");
  // A folder that does not exist gives an empty list and no failure, as on a machine without any
  // decks.
  EXPECT_TRUE(find_decks(folder.path() + "/not-there", QLocale::c()).decks.isEmpty());
}

TEST(SvgDeckTest, AShelfOfThousandsOffersABoundedNumberWithOneLine) {
  DeckFolder folder;
  // Ten decks more than the limit must still give a single line, not one for each deck left out.
  // The number is padded to three digits, as in deck-007, so the folders also sort in number
  // order.
  for (int i = 0; i < kMaxDecks + 10; ++i)
    folder.add_coloured(QStringLiteral("deck-%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("Deck %1").arg(i));
  const DeckSearch search = find_decks(folder.path(), QLocale::c());
  EXPECT_EQ(search.decks.size(), kMaxDecks);
  ASSERT_EQ(search.left_out.size(), 1);
  // The limit is spelled out in the expected text, so a change of kMaxDecks has to be checked
  // against this line too.
  EXPECT_TRUE(search.left_out[0].startsWith("more than 64 card decks are installed"))
      << text(search.left_out[0]);
}

// A drawing that passes the look at the folder and proves broken when it is
// read: the faces stay as designed, said once, and the deck is not tried
// again.
TEST(SvgDeckTest, ABrokenDrawingLeavesTheCardsAsDesignedSaidOnce) {
  QByteArray garbage(4096, '\0');
  // The bytes follow a fixed formula, so each run sees the same garbage. It starts with 0 and 138
  // (7919 % 251), which is not the gzip mark, so the file is taken for a plain drawing.
  for (int i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) % 251);
  QByteArray packed_garbage = garbage;
  // These two bytes are the gzip mark. With them the same garbage is taken for compressed data and
  // fails at the unpacking, with another reason than before.
  packed_garbage[0] = '\x1f';
  packed_garbage[1] = '\x8b';
  QByteArray cut_short = gzipped(coloured_drawing());
  // The gzip header stays whole and the end of the data is lost, so the fault shows only while
  // unpacking.
  cut_short.chop(cut_short.size() / 2);
  // Each reason belongs to a different step of loading: unpacking, the limit on the unpacked size,
  // reading the SVG, and the search for each element. The row of spaces is one byte over the
  // unpacked limit yet compresses to a small file, so the check of the file's size when the folder
  // is searched lets it through.
  const struct {
    const char* what;
    QByteArray drawing;
    const char* why;
  } cases[] = {
      {"garbage", garbage, "its drawing is no SVG drawing"},
      {"garbage after a gzip header", packed_garbage, "its drawing is damaged"},
      {"a compressed drawing cut short", cut_short, "its drawing is damaged"},
      {"a drawing that unpacks to too much", gzipped(QByteArray(kMaxDeckDrawingBytes + 1, ' ')),
       "its drawing unpacks to more than"},
      {"a drawing without the king of spades",
       gzipped(coloured_drawing({QStringLiteral("king_spade")})),
       "its drawing has no card king_spade"},
      {"a drawing without a back", coloured_drawing({QStringLiteral("back")}),
       "its drawing has no card back"},
      {"an empty drawing", QByteArray(), "its drawing is no SVG drawing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeckFolder folder;
    folder.add("broken", deck_index("Broken", "b.svgz"), "b.svgz", c.drawing);
    // Capturing begins before the CardFaces is made, so a line written while it searches the
    // folder would count as well.
    StderrCapture stderr_lines;
    CardFaces faces(folder.path());
    // The search has to accept the deck, or the test would only show what happens to a deck that
    // was never listed.
    ASSERT_EQ(faces.decks().size(), 1);
    // The second attempt must end in the same state as the first and add no line, which the count
    // of one line after the loop proves.
    for (int attempt = 0; attempt < 2; ++attempt) {
      faces.choose(QStringLiteral("broken"));
      EXPECT_EQ(faces.current(), "designed");
      EXPECT_EQ(faces.deck(), nullptr);
      EXPECT_TRUE(faces.is_broken(QStringLiteral("broken")));
    }
    const QStringList lines = stderr_lines.lines();
    ASSERT_EQ(lines.size(), 1) << text(lines.join('\n'));
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("quillmoor: card deck broken cannot be used, ") +
                                    QLatin1String(c.why)))
        << text(lines[0]);
    EXPECT_TRUE(lines[0].endsWith("; the cards are drawn as designed")) << text(lines[0]);
  }
}

// The good deck is chosen again after each missing one, so each failed choice has a deck in use to
// give up, and a failure is shown not to block later choices.
TEST(SvgDeckTest, ADeckThatIsNotInstalledLeavesTheCardsAsDesignedSaidOnce) {
  DeckFolder folder;
  folder.add_coloured("good", "Good");
  StderrCapture stderr_lines;
  CardFaces faces(folder.path());
  faces.choose(QStringLiteral("good"));
  ASSERT_EQ(faces.current(), "good");
  // An id of this length would flood the output if it were repeated whole, so its line must stay
  // under 200 characters.
  const QString long_id(10000, QLatin1Char('q'));
  for (const QString& id : {QStringLiteral("gone"), QStringLiteral("gone"), long_id}) {
    faces.choose(id);
    EXPECT_EQ(faces.current(), "designed");
    faces.choose(QStringLiteral("good"));
  }
  const QStringList lines = stderr_lines.lines();
  // Three choices of missing decks give two lines: the second choice of gone is silent, and the
  // long id gets a line of its own.
  ASSERT_EQ(lines.size(), 2) << text(lines.join('\n'));
  EXPECT_EQ(lines[0],
            "quillmoor: card deck gone is not installed; the cards are drawn as designed");
  EXPECT_LT(lines[1].size(), 200);
  EXPECT_EQ(faces.current(), "good");
}

// Every element of the coloured deck fills the picture with its colour, at
// every ratio and either way up; its corner index shows at the top left of
// an upright card and at the top right of a lying one, where the hands leave
// it uncovered.
TEST(SvgDeckTest, ADeckDrawsEachCardAndItsBackAtTheDeviceSize) {
  DeckFolder folder;
  folder.add_coloured("coloured", "Coloured");
  const std::shared_ptr<const SvgDeck> deck =
      load_deck(find_decks(folder.path(), QLocale::c()).decks.at(0));
  ASSERT_TRUE(deck);
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    for (const QSize size : {kUprightCard, kUprightCard.transposed()}) {
      // Multiplying a QSize by a ratio rounds each side to a whole number, so at 1.5 the device
      // size may differ a little from the exact product. The picture must take the size it is
      // given, not work out its own.
      const QSize device = size * ratio;
      for (const TCard& card : all_cards()) {
        const QImage face = deck->render(face_picture(size, card), ratio, device);
        EXPECT_EQ(face.size(), device);
        EXPECT_EQ(face.devicePixelRatio(), ratio);
        EXPECT_EQ(middle_pixel(face), coloured_card(card).rgb())
            << text(SvgDeck::element_id(card)) << " at " << ratio;
        const bool lying = size.width() > size.height();
        const QRgb top_left = face.pixel(2, 2);
        // Mirrors the other sample: x = 2 has two pixels to its left, and width - 3 has two to its
        // right.
        const QRgb top_right = face.pixel(face.width() - 3, 2);
        EXPECT_EQ(lying ? top_right : top_left, kBlack) << text(SvgDeck::element_id(card));
        // The opposite corner must not be black, so a lying card that was left unturned, or an
        // index drawn in both top corners, would fail here.
        EXPECT_NE(lying ? top_left : top_right, kBlack) << text(SvgDeck::element_id(card));
      }
      const QImage back = deck->render(back_picture(size), ratio, device);
      EXPECT_EQ(back.size(), device);
      EXPECT_EQ(middle_pixel(back), coloured_back().rgb()) << ratio;
    }
  }
}

TEST(SvgDeckTest, TheCentreShowsTheFaceOfItsTopCardAndABlankAsDesigned) {
  DeckFolder folder;
  folder.add_coloured("coloured", "Coloured");
  const std::shared_ptr<const SvgDeck> deck =
      load_deck(find_decks(folder.path(), QLocale::c()).decks.at(0));
  ASSERT_TRUE(deck);
  CardPicture centre = blank_picture();
  // A blank centre has no card for the deck to draw, so the result must equal what
  // render_picture() gives for the designed cards.
  EXPECT_EQ(deck->render(centre, 2, kUprightCard * 2), render_picture(centre, 2));
  add_marks(centre, make_card(7, 3));
  // The card added last lies on top. The nine of diamonds comes after the seven of hearts, so its
  // colour is the one expected.
  add_marks(centre, make_card(9, 1));
  EXPECT_EQ(middle_pixel(deck->render(centre, 1, kUprightCard)),
            coloured_card(make_card(9, 1)).rgb());
  // An empty size gives a null image, not a failure.
  EXPECT_TRUE(deck->render(centre, 1, QSize()).isNull());
}

// The pictures are compared by cacheKey(), which copies of a QImage share as long as none is
// changed. A second rendering with equal pixels would have a key of its own, so equal keys prove
// that the kept picture was handed out.
TEST(SvgDeckTest, APictureDrawnOnceIsKeptForTheSameCardAndSize) {
  DeckFolder folder;
  folder.add_coloured("coloured", "Coloured");
  const std::shared_ptr<const SvgDeck> deck =
      load_deck(find_decks(folder.path(), QLocale::c()).decks.at(0));
  ASSERT_TRUE(deck);
  const TCard queen = make_card(12, 3);
  const QImage first = deck->render(face_picture(kUprightCard, queen), 2, {106, 150});
  EXPECT_EQ(deck->render(face_picture(kUprightCard, queen), 2, {106, 150}).cacheKey(),
            first.cacheKey());
  const QImage back = deck->render(back_picture(kUprightCard), 2, {106, 150});
  EXPECT_EQ(deck->render(back_picture(kUprightCard), 2, {106, 150}).cacheKey(), back.cacheKey());
  // The first four pictures each change one thing from the queen's: the width by one pixel, the
  // ratio, the way up, or the suit. The fifth is the back. Together they show that each of these
  // must be part of what a kept picture is found by; leave one out, and a wrong picture would be
  // handed out.
  const QImage others[] = {
      deck->render(face_picture(kUprightCard, queen), 2, {107, 150}),
      deck->render(face_picture(kUprightCard, queen), 1.5, {106, 150}),
      deck->render(face_picture(kUprightCard.transposed(), queen), 2, {106, 150}),
      deck->render(face_picture(kUprightCard, make_card(12, 4)), 2, {106, 150}),
      back,
  };
  for (const QImage& other : others) EXPECT_NE(other.cacheKey(), first.cacheKey());
}

// While a table is resized, a size never rendered is scaled from the card's
// picture of the last size rendered, either way up, at once.
TEST(SvgDeckTest, AQuickPictureIsTheKeptOneOrTheLastOneScaled) {
  DeckFolder folder;
  folder.add_coloured("coloured", "Coloured");
  const std::shared_ptr<const SvgDeck> deck =
      load_deck(find_decks(folder.path(), QLocale::c()).decks.at(0));
  ASSERT_TRUE(deck);
  const CardPicture ace = face_picture(kUprightCard, make_card(14, 2));
  // Starts as true so that the check for false shows that quick() sets it even when it has no
  // picture to give.
  bool kept = true;
  EXPECT_TRUE(deck->quick(ace, 2, {106, 150}, kept).isNull()) << "never rendered";
  EXPECT_FALSE(kept);
  const QImage rendered = deck->render(ace, 2, {106, 150});
  EXPECT_EQ(deck->quick(ace, 2, {106, 150}, kept).cacheKey(), rendered.cacheKey());
  EXPECT_TRUE(kept);
  const QImage scaled = deck->quick(ace, 2, {110, 156}, kept);
  EXPECT_FALSE(kept);
  EXPECT_EQ(scaled.size(), QSize(110, 156));
  EXPECT_EQ(scaled.devicePixelRatio(), 2);
  EXPECT_EQ(middle_pixel(scaled), coloured_card(make_card(14, 2)).rgb());
  EXPECT_TRUE(
      deck->quick(face_picture(kUprightCard.transposed(), make_card(14, 2)), 2, {150, 106}, kept)
          .isNull())
      << "a lying card is not scaled from an upright one";
  // The size has been rendered, but for the ace of clubs only. The ace of hearts gets nothing, not
  // the picture of another card.
  EXPECT_TRUE(
      deck->quick(face_picture(kUprightCard, make_card(14, 3)), 2, {106, 150}, kept).isNull());
  const CardPicture blank = blank_picture();
  // A blank needs no drawing from the deck, so it comes at once as designed and counts as kept
  // although it was never rendered here.
  EXPECT_EQ(deck->quick(blank, 1, kUprightCard, kept), render_picture(blank, 1));
  EXPECT_TRUE(kept);
}

// The decks of this machine, when there are any: each card and the back of
// the standard deck (or the first found) drawn at 1x and 2x, each a picture
// of its own.
TEST(SvgDeckTest, AnInstalledDeckDrawsAllItsCardsAndItsBack) {
  // What this finds depends on the machine, so the test is skipped where no deck is installed, and
  // its checks hold for a deck whose colours are not known beforehand.
  const QList<DeckEntry> decks = find_decks(default_deck_folder(), QLocale::c()).decks;
  if (decks.isEmpty())
    GTEST_SKIP() << "no SVG card deck is installed in " << text(default_deck_folder())
                 << " (Debian's kdegames-card-data-kf5 installs them)";
  // The first deck found stands in when the loop below meets no svg-standard.
  DeckEntry chosen = decks.first();
  for (const DeckEntry& deck : decks)
    if (deck.id == QLatin1String("svg-standard")) chosen = deck;
  SCOPED_TRACE(text(chosen.id));
  const std::shared_ptr<const SvgDeck> deck = load_deck(chosen);
  ASSERT_TRUE(deck);
  for (const qreal ratio : {1.0, 2.0}) {
    const QSize device = kUprightCard * ratio;
    QList<QImage> pictures;
    for (const TCard& card : all_cards())
      pictures << deck->render(face_picture(kUprightCard, card), ratio, device);
    pictures << deck->render(back_picture(kUprightCard), ratio, device);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
      const QImage& picture = pictures[i];
      // Relies on all_cards() and the back added after it being in the order of
      // deck_element_ids(); otherwise the messages would name the wrong card.
      const std::string name = text(deck_element_ids().at(i));
      ASSERT_EQ(picture.size(), device) << name;
      // Samples each third pixel both ways, which is enough to tell a drawn card from an empty
      // one. A card missing from the drawing would leave one flat colour, or two with a border, so
      // more than two are asked for.
      QSet<QRgb> colours;
      for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
      EXPECT_GT(colours.size(), 2) << name << " at " << ratio << " looks empty";
      // The middle must be opaque, or the table would show through the card.
      EXPECT_EQ(qAlpha(middle_pixel(picture)), 255) << name;
      // Looks only at the pictures before this one, so each pair is compared once. The comparison
      // is by pixels, and so finds two elements that were drawn from the same part of the deck.
      for (qsizetype j = 0; j < i; ++j)
        EXPECT_NE(picture, pictures[j]) << name << " looks like " << text(deck_element_ids().at(j));
    }
  }
}

}  // namespace
}  // namespace quillmoor::testing
