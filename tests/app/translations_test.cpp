// The window in other languages: in the pseudo-language every text a person
// sees or a screen reader reads has changed, so none escapes translation; in
// each real language the texts fit their controls; the language follows the
// locale, English where the program has none.
#include "app/translations.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "app/bug_report.h"
#include "app/game_words.h"
#include "app/hall_of_fame_dialog.h"
#include "app/how_to_play.h"
#include "app/window_keys.h"
#include "status_line_cases.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

const QRegularExpression kEnglishLeft(QStringLiteral("[A-Za-z]{2,}"));
// A text without a letter, a count or a share, is the same in every
// language.
const QRegularExpression kLetter(QStringLiteral("\\p{L}"));

// Every text of the window, keyed by where it is shown.
using Texts = std::map<QString, QString>;

void add(Texts& texts, const QString& key, const QString& text) {
  if (!text.isEmpty()) texts[key] = text;
}

// A path of object names, or of class and place among siblings for an
// object without a name, the same in every language.
QString key_of(const QObject* object) {
  QStringList path;
  for (const QObject* o = object; o != nullptr; o = o->parent()) {
    QString part = o->objectName();
    if (part.isEmpty() && o->parent() != nullptr)
      part = QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('#') +
             QString::number(o->parent()->children().indexOf(const_cast<QObject*>(o)));
    path.prepend(part);
  }
  return path.join(QLatin1Char('/'));
}

void collect_widgets(const QWidget* window, Texts& texts) {
  QList<QObject*> objects = window->findChildren<QObject*>();
  objects.prepend(const_cast<QWidget*>(window));
  for (const QObject* object : objects) {
    const QString at = key_of(object);
    if (const auto* widget = qobject_cast<const QWidget*>(object)) {
      // A menu is hidden until opened; what it would show counts.
      const bool menu = qobject_cast<const QMenu*>(widget) != nullptr;
      if (widget != window && !menu && !widget->isVisibleTo(window)) continue;
      add(texts, at + QStringLiteral(":tooltip"), widget->toolTip());
      add(texts, at + QStringLiteral(":statustip"), widget->statusTip());
      add(texts, at + QStringLiteral(":name"), widget->accessibleName());
      add(texts, at + QStringLiteral(":description"), widget->accessibleDescription());
      if (widget->isWindow()) add(texts, at + QStringLiteral(":title"), widget->windowTitle());
      if (const auto* label = qobject_cast<const QLabel*>(widget))
        add(texts, at + QStringLiteral(":text"), label->text());
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        add(texts, at + QStringLiteral(":text"), button->text());
      if (menu)
        add(texts, at + QStringLiteral(":title"), qobject_cast<const QMenu*>(widget)->title());
    } else if (const auto* action = qobject_cast<const QAction*>(object)) {
      add(texts, at + QStringLiteral(":text"), action->text());
      add(texts, at + QStringLiteral(":statustip"), action->statusTip());
    } else if (const auto* block = qobject_cast<const HowToPlayBlock*>(object)) {
      add(texts, at + QStringLiteral(":text"), block->text());
    }
  }
}

void collect_accessible(QAccessibleInterface* node, const QString& at, Texts& texts) {
  if (node == nullptr || !node->isValid()) return;
  add(texts, at + QStringLiteral(":name"), node->text(QAccessible::Name));
  add(texts, at + QStringLiteral(":description"), node->text(QAccessible::Description));
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (child == nullptr) continue;
    collect_accessible(child, at + QStringLiteral("/%1.%2").arg(i).arg(child->role()), texts);
  }
}

// The names of the keys the How to Play window lists, which are Qt's own
// words: the pseudo-language leaves them as they are.
QStringList qt_key_names() {
  QStringList names;
  const auto add_name = [&](QKeyCombination key) {
    if (key != QKeyCombination(Qt::Key_unknown) && key != QKeyCombination(Qt::Key_Escape))
      names << window_keys::key_name(key);
  };
  for (const window_keys::Line& line : window_keys::lines())
    for (const QKeyCombination key : line.keys) add_name(key);
  for (const MenuLine& line : HowToPlayText::menu_lines()) add_name(line.key);
  // The longest first, so that "Shift+Tab" goes whole before "Tab".
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return names;
}

class TranslatedWindowTest : public WindowTest {
 protected:
  // The decks' names come from their own files, not from the translations.
  void SetUp() override {
    WindowTest::SetUp();
    deck_folder = no_decks.path();
  }
  void TearDown() override {
    WindowTest::TearDown();
    install_language(QStringLiteral("en"));
    QApplication::setApplicationDisplayName(TfrmMain::window_caption());
  }

  static void use_language(const char* language) {
    ASSERT_TRUE(install_language(QLatin1String(language))) << language;
    QApplication::setApplicationDisplayName(TfrmMain::window_caption());
  }

  // The scene's texts as the window and the accessibility tree give them.
  void snapshot(const QString& scene, Texts& texts) const {
    Texts now;
    collect_widgets(window.get(), now);
    collect_accessible(QAccessible::queryAccessibleInterface(window.get()), QStringLiteral("a11y"),
                       now);
    // A box or a menu open over the window is a window of its own for a
    // reader.
    for (QWidget* open : QApplication::topLevelWidgets())
      if (open != window.get() && open->isVisible())
        collect_accessible(QAccessible::queryAccessibleInterface(open),
                           QStringLiteral("a11y:") + key_of(open), now);
    for (const auto& [key, text] : now) texts[scene + QLatin1Char('|') + key] = text;
  }

  QTemporaryDir no_decks;

  // The person lays the last card: a game won and counted, and the title
  // screen.
  void win_a_game() {
    load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "6/4 14/2"},
          .table = "9/2",
          .table_kind = single,
          .pass_count = 3,
          .pass_log = "123",
          .cur_player = kHumanSeat});
    window->game().pass_turn();
    load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "14/2"},
          .table = "9/2",
          .table_kind = single,
          .cur_player = kHumanSeat});
    click_card(slot_of(kHumanSeat, "14/2"));
    click(button("butPlay"));
  }

  // Runs `inside` while the How to Play window, opened by F1, is open, then
  // closes it.
  void with_how_to_play(const std::function<void(HowToPlayDialog&)>& inside) {
    press(Qt::Key_F1);
    HowToPlayDialog* open = nullptr;
    for (HowToPlayDialog* each : window->findChildren<HowToPlayDialog*>())
      if (each->isVisible()) open = each;
    ASSERT_NE(open, nullptr) << "F1 opened nothing";
    inside(*open);
    open->reject();
  }

  // The title screen, the table in known positions, cheat mode, a move and
  // its telling, and the boxes: every text each shows.
  Texts every_text() {
    Texts texts;
    dialogs = ScriptedDialogs{};
    open_window(seed_with_starter(kHumanSeat));
    snapshot(QStringLiteral("title"), texts);
    click(button("butHelp"));
    click(button("butStartPlay"));
    snapshot(QStringLiteral("opening"), texts);
    press(Qt::Key_H);
    snapshot(QStringLiteral("hint"), texts);
    press(Qt::Key_Escape);
    click(button("butPlay"));  // nothing picked: refused
    click_card(1);             // the lowest card opens the game
    click(button("butPlay"));
    snapshot(QStringLiteral("after a move"), texts);
    int i = 0;
    for (const StatusLineCase& c : kStatusLineCases) {
      load(c.position, true);
      press(Qt::Key_T);
      snapshot(QStringLiteral("position %1").arg(++i), texts);
    }
    action("mnuOptionsCheat")->trigger();
    snapshot(QStringLiteral("cheat mode off"), texts);
    win_a_game();
    snapshot(QStringLiteral("title after the game"), texts);
    // The Hall of Fame box, now that the game is counted, and the question
    // of its Reset.
    EXPECT_TRUE(with_hall_of_fame_box(
        [&] { click(button("butHOF")); },
        [&](HallOfFameDialog& box) {
          snapshot(QStringLiteral("hall of fame"), texts);
          box.findChild<QPushButton*>(QStringLiteral("butHallOfFameReset"))->click();
          box.reject();
        }));
    with_how_to_play([&](HowToPlayDialog&) { snapshot(QStringLiteral("how to play"), texts); });
    // The submenus of Options, open as a reader finds them.
    for (const char* name : {"mnuOptionsComputerSeats", "mnuOptionsCardFaces"}) {
      auto* menu = window->findChild<QMenu*>(QLatin1String(name));
      menu->popup(window->mapToGlobal(QPoint(10, 10)));
      snapshot(QStringLiteral("menu %1").arg(QLatin1String(name)), texts);
      menu->hide();
    }
    const auto boxes = [&](const char* what, const std::vector<QString>& shown) {
      for (std::size_t n = 0; n < shown.size(); ++n)
        add(texts, QStringLiteral("box|%1 %2").arg(QLatin1String(what)).arg(n), shown[n]);
    };
    boxes("message", dialogs.messages);
    boxes("description", dialogs.descriptions);
    boxes("question", dialogs.questions);
    return texts;
  }
};

TEST_F(TranslatedWindowTest, ThePseudoLanguageChangesEveryTextOfEveryScreenBoxAndMenu) {
  const Texts english = every_text();
  window.reset();
  use_language("en_XA");
  const Texts pseudo = every_text();
  ASSERT_GT(english.size(), 200u) << "the walk found too few texts";
  EXPECT_EQ(pseudo.size(), english.size());
  // The walk reaches the boxes, the windows and the menus it opens.
  for (const char* reached :
       {"dlgHallOfFame:title", "tblHallOfFame", "butHallOfFameReset:text",
        "butHallOfFameClose:text", "how_to_play:title", "how_to_play_block_1:text",
        "butHowToPlayClose:text", "mnuOptionsComputerSeats/0.", "mnuComputerSeatsWait:text",
        "mnuComputerSeatsSlow:text", "mnuComputerSeatsNormal:text", "mnuComputerSeatsFast:text",
        "mnuOptionsCardFaces/0.", "mnuCardFacesDesigned:text"}) {
    const QLatin1String part(reached);
    EXPECT_TRUE(std::any_of(english.begin(), english.end(),
                            [&](const auto& entry) { return entry.first.contains(part); }))
        << reached << " is not reached";
  }
  const QStringList key_names = qt_key_names();
  for (const auto& [key, text] : english) {
    const auto translated = pseudo.find(key);
    ASSERT_NE(translated, pseudo.end()) << key.toStdString() << " is gone";
    if (!text.contains(kLetter)) continue;
    EXPECT_NE(translated->second, text) << key.toStdString() << " is not translated";
    // The pseudo-language accents every letter it translates: two plain
    // letters in a row are English left in, whole or as a piece of a text.
    QString shown = QString(translated->second).remove(default_contact_address());
    for (const QString& name : key_names) shown.remove(name);
    EXPECT_FALSE(shown.contains(kEnglishLeft))
        << key.toStdString() << ": " << translated->second.toStdString();
  }
  for (const QString& message : {dialogs.messages.front(), dialogs.questions.front()})
    EXPECT_TRUE(message.startsWith(QLatin1Char('['))) << message.toStdString();
}

// The real box's own title, which the seam's recorder does not see.
TEST_F(TranslatedWindowTest, TheQuestionBoxTitleIsTranslated) {
  QString title;
  const auto seen_title = [&] {
    QString seen;
    QTimer::singleShot(0, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen = box->windowTitle();
      box->button(QMessageBox::No)->click();
    });
    QtDialogs().ask_yes_no(nullptr, QStringLiteral("?"));
    return seen;
  };
  const QString english = seen_title();
  use_language("en_XA");
  const QString pseudo = seen_title();
  EXPECT_EQ(english, "Information");
  EXPECT_NE(pseudo, english);
  EXPECT_TRUE(pseudo.startsWith(QLatin1Char('['))) << pseudo.toStdString();
}

// The width a button's text needs inside its frame and margins.
int room_for_text(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QStyle* style = button->style();
  return button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) -
         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}

// Every report the status lines can give.
std::vector<StatusReport> every_status_report() {
  std::vector<StatusReport> reports;
  for (const auto turn : {StatusReport::Turn::computer_played, StatusReport::Turn::computer_passed,
                          StatusReport::Turn::human})
    for (const bool control : {false, true})
      for (const bool set_laid : {false, true})
        for (const bool centre_shows_set : {false, true})
          for (int passes = 0; passes <= kSeats - 1; ++passes) {
            StatusReport r{.turn = turn,
                           .seat = 3,
                           .control = control,
                           .set_laid = set_laid,
                           .centre_shows_set = centre_shows_set,
                           .passes = {1, 2, 4},
                           .pass_count = passes};
            reports.push_back(r);
          }
  return reports;
}

// Each button's text fits inside its frame and margins.
void expect_buttons_fit(const QWidget& root) {
  for (const QPushButton* button : root.findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(&root)) continue;
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    const int needed = button->fontMetrics().horizontalAdvance(text);
    EXPECT_LE(needed, room_for_text(button))
        << button->objectName().toStdString() << ": " << text.toStdString();
  }
}

// Each header of the table shows its whole text within its margins.
void expect_headers_fit(const QTableWidget& table) {
  for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    const QHeaderView* header =
        orientation == Qt::Horizontal ? table.horizontalHeader() : table.verticalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
      const QString text = table.model()->headerData(section, orientation).toString();
      const int room =
          orientation == Qt::Horizontal ? header->sectionSize(section) : header->width();
      EXPECT_LE(header->fontMetrics().horizontalAdvance(text) + 2 * margin, room)
          << text.toStdString();
    }
  }
}

TEST_F(TranslatedWindowTest, EveryButtonAndStatusLineFitsItsControlInEveryLanguage) {
  for (const char* language : {"en", "de", "es", "fr", "ja", "pt_BR", "zh_CN"}) {
    SCOPED_TRACE(language);
    use_language(language);
    start_game_opened_by(kHumanSeat);
    ASSERT_EQ(window->zoom().zoom(), 1);
    expect_buttons_fit(*window);
    const AutoSizeLabel* line = window->info_label(1);
    const QFontMetrics metrics(window->zoom().font(line));
    const int room = window->zoom().geometry(line).width();
    std::set<QString> lines;
    for (const StatusReport& report : every_status_report()) {
      const words::StatusTexts texts = words::status_texts(report);
      lines.insert({texts.line1, texts.line2});
    }
    for (const QString& text : lines)
      EXPECT_LE(metrics.horizontalAdvance(text), room) << text.toStdString();
    win_a_game();
    EXPECT_TRUE(with_hall_of_fame_box([&] { click(button("butHOF")); },
                                      [](HallOfFameDialog& box) {
                                        expect_buttons_fit(box);
                                        expect_headers_fit(*box.table());
                                        box.reject();
                                      }))
        << "the Hall of Fame box did not open";
    with_how_to_play([](HowToPlayDialog& open) { expect_buttons_fit(open); });
    window.reset();
  }
}

// Each language chooses the mnemonics of the menu bar's titles; the Keys
// section names the keys that open the menus in that language.
TEST_F(TranslatedWindowTest, TheKeysSectionNamesTheMenuKeysOfEachLanguage) {
  struct Case {
    const char* language;
    const char* keys;
  };
  const Case cases[] = {
      {"en", "Alt+F, Alt+O, Alt+H"},    {"de", "Alt+D, Alt+O, Alt+H"},
      {"fr", "Alt+F, Alt+O, Alt+A"},    {"es", "Alt+A, Alt+O, Alt+U"},
      {"pt_BR", "Alt+A, Alt+O, Alt+U"}, {"zh_CN", "Alt+F、Alt+O、Alt+H"},
      {"ja", "Alt+F、Alt+O、Alt+H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    use_language(c.language);
    open_window();
    QStringList opened_by;
    for (const QAction* menu : window->menuBar()->actions())
      opened_by << window_keys::key_name(QKeySequence::mnemonic(menu->text())[0]);
    const auto menus =
        std::find_if(window_keys::lines().begin(), window_keys::lines().end(),
                     [](const window_keys::Line& line) {
                       return line.keys.front().keyboardModifiers() == Qt::AltModifier;
                     });
    ASSERT_NE(menus, window_keys::lines().end());
    const QString written = window_keys::key_names(*menus);
    EXPECT_EQ(written.toStdString(), c.keys);
    // Qt's names of the keys may be in the language too.
    EXPECT_EQ(written, opened_by.join(QCoreApplication::translate("WindowKeys", ", ")));
    window.reset();
  }
}

TEST_F(TranslatedWindowTest, TheLocaleChoosesTheLanguageAndEnglishWhenNoneFits) {
  struct Case {
    const char* locale;
    const char* language;
    const char* yes;  // Qt's own standard button in that language
  };
  const Case cases[] = {
      {"de_DE", "de", "&Ja"},       {"de_AT", "de", "&Ja"},     {"fr_CA", "fr", "&Oui"},
      {"es_MX", "es", "&Sí"},       {"pt_BR", "pt_BR", "&Sim"}, {"ja_JP", "ja", "はい(&Y)"},
      {"zh_CN", "zh_CN", "是(&Y)"}, {"pt_PT", "en", "&Yes"},    {"zh_TW", "en", "&Yes"},
      {"it_IT", "en", "&Yes"},      {"he_IL", "en", "&Yes"},    {"en_GB", "en", "&Yes"},
      {"C", "en", "&Yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(install_translations(QLocale(QLatin1String(c.locale))).toStdString(), c.language);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.yes));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }
  EXPECT_FALSE(install_language(QStringLiteral("xx")));
  EXPECT_EQ(words::seat_words(GameState{}, 1), "Player 1, 13 cards") << "English after all";
}

}  // namespace
}  // namespace quillmoor::testing

namespace quillmoor::testing {
namespace {

// The language main installs, from the environment as Qt reads it at start.
// ctest runs it once for each environment of a table
// (tests/app/CMakeLists.txt), which names the language it must give.
TEST(SystemLanguage, FollowsTheEnvironment) {
  const QString wanted = qEnvironmentVariable("QUILLMOOR_WANTED_LANGUAGE");
  ASSERT_FALSE(wanted.isEmpty()) << "run by ctest with QUILLMOOR_WANTED_LANGUAGE set";
  EXPECT_EQ(install_translations(QLocale::system()).toStdString(), wanted.toStdString())
      << "LANGUAGE=" << qgetenv("LANGUAGE").toStdString()
      << " LC_ALL=" << qgetenv("LC_ALL").toStdString()
      << " LC_MESSAGES=" << qgetenv("LC_MESSAGES").toStdString()
      << " LANG=" << qgetenv("LANG").toStdString();
}

}  // namespace
}  // namespace quillmoor::testing
