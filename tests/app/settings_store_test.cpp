// The settings file: what it keeps from run to run, what a first run writes
// (nothing), and what the game makes of files it cannot wholly read.
#include "app/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <random>
#include <string_view>

namespace quillmoor {
namespace {

// Each test gets its own temporary folder, and the stores in it work on a file at the path the
// fixture gives, so no test touches the real settings. Tests usually make one SettingsStore in an
// inner block, let it go, and then judge it by the bytes on disk or by a second store opened on
// the same path. Every store made with collect() adds to the one list of warnings, so counts of
// warnings run across stores until the list is cleared.
class SettingsStoreTest : public ::testing::Test {
 public:
  QString folder() const { return dir.path() + QStringLiteral("/quillmoor"); }
  QString file() const { return folder() + QStringLiteral("/quillmoor.conf"); }
  SettingsStore::Warn collect() {
    // The callback holds a pointer to the fixture, so a store given it must not outlive the test.
    // The stores here are locals of the test bodies, which end first.
    return [this](const QString& line) { warnings << line; };
  }
  QByteArray write_file(const QByteArray& bytes) const {
    // QFile creates a missing file but not a missing folder, so the folder has to be made first.
    QDir().mkpath(folder());
    QFile out(file());
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    EXPECT_EQ(out.write(bytes), bytes.size());
    // The bytes are handed back so that a bad-file case can return them as what the file must
    // still hold afterwards. The file is closed, and so flushed, as 'out' goes out of scope.
    return bytes;
  }
  QByteArray file_bytes() const {
    QFile in(file());
    // A file that cannot be opened gives the same empty array as an empty file, so callers that
    // need to tell the two apart must check for existence themselves.
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
  }
  // The names in the folder other than the settings file.
  QStringList leftovers() const {
    // Hidden entries are asked for because a temporary file left by a save may have a name that
    // begins with a dot, which QDir leaves out by default.
    QStringList names =
        QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("quillmoor.conf"));
    return names;
  }

  QTemporaryDir dir;
  QStringList warnings;
};

// The checks are EXPECTs, so a failure here does not stop the calling test, and any clean-up after
// the call still runs.
void expect_defaults(const SettingsStore& store) {
  EXPECT_EQ(store.opponents_level(), 1);
  EXPECT_EQ(store.pace(), "wait");
  EXPECT_EQ(store.card_faces(), "designed");
  EXPECT_FALSE(store.window_placement().has_value());
  for (int level = 1; level <= kOpponentChoices; ++level)
    EXPECT_EQ(store.hall_of_fame().record(level), LevelRecord{}) << level;
}

TEST_F(SettingsStoreTest, AFirstRunThatChangesNothingWritesNothing) {
  {
    // The store lives in a block of its own so that it is destroyed before the disk is looked at;
    // a write made as late as its destructor would be caught too.
    SettingsStore store(file(), collect());
    expect_defaults(store);
    // Choosing what is already chosen is no change.
    EXPECT_TRUE(store.set_opponents_level(1));
    EXPECT_TRUE(store.set_pace(QStringLiteral("wait")));
    EXPECT_TRUE(store.set_card_faces(QStringLiteral("designed")));
    store.reset_hall_of_fame();
    // Values that are not settings change nothing either.
    EXPECT_FALSE(store.set_opponents_level(0));
    EXPECT_FALSE(store.set_opponents_level(5));
    EXPECT_FALSE(store.set_pace(QStringLiteral("warp")));
    EXPECT_FALSE(store.set_card_faces(QStringLiteral("../../etc")));
    EXPECT_FALSE(store.set_card_faces(QString()));
    // A placement is a position, a size and a state. This one is refused for its width of 0, the
    // next because minimized is not a state to reopen a window in.
    EXPECT_FALSE(store.set_window_placement({{0, 0}, {0, 300}, Qt::WindowNoState}));
    EXPECT_FALSE(store.set_window_placement({{0, 0}, {600, 400}, Qt::WindowMinimized}));
    // There is no level 7, so the game must be dropped without a change to any record.
    store.count_game({7, true, 5});
    expect_defaults(store);
  }
  // The folder is checked, not just the file: a run without changes must not even create the
  // folder.
  EXPECT_FALSE(QFileInfo::exists(folder()));
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SettingsStoreTest, EverySettingComesBackInTheNextRun) {
  // The negative x is deliberate: a window can stand left of the main screen, and that position
  // has to survive as it is.
  const SavedPlacement placement{{-40, 25}, {903, 722}, Qt::WindowMaximized};
  {
    SettingsStore store(file(), collect());
    EXPECT_TRUE(store.set_opponents_level(4));
    EXPECT_TRUE(store.set_pace(QStringLiteral("fast")));
    EXPECT_TRUE(store.set_card_faces(QStringLiteral("large-print_2")));
    EXPECT_TRUE(store.set_window_placement(placement));
    store.count_game({2, true, 9});
    store.count_game({2, false, 4});
    store.count_game({4, true, 14});
  }
  EXPECT_TRUE(QFileInfo(file()).isFile());
  EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
  SettingsStore again(file(), collect());
  EXPECT_EQ(again.opponents_level(), 4);
  EXPECT_EQ(again.pace(), "fast");
  EXPECT_EQ(again.card_faces(), "large-print_2");
  EXPECT_EQ(again.window_placement(), placement);
  EXPECT_EQ(again.hall_of_fame().record(1), LevelRecord{});
  // The fields are played, won, current streak, longest streak and fewest turns. A win in 9 turns
  // gives {1, 1, 1, 1, 9}; the loss after it raises played to 2 and sets the streak to 0. Its 4
  // turns do not count as the fewest, since only wins do.
  EXPECT_EQ(again.hall_of_fame().record(2), (LevelRecord{2, 1, 0, 1, 9}));
  EXPECT_EQ(again.hall_of_fame().record(4), (LevelRecord{1, 1, 1, 1, 14}));
  EXPECT_TRUE(again.writes_file());
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
  // Cheat mode has no place in the file.
  EXPECT_FALSE(file_bytes().contains("cheat"));
}

TEST_F(SettingsStoreTest, EachStateOfTheWindowComesBack) {
  for (Qt::WindowState state : {Qt::WindowNoState, Qt::WindowMaximized, Qt::WindowFullScreen}) {
    SCOPED_TRACE(state);
    const SavedPlacement placement{{138, 118}, {640, 500}, state};
    {
      SettingsStore store(file(), collect());
      EXPECT_TRUE(store.set_window_placement(placement));
    }
    // A new store has nothing but the file to go by, so a match proves that the state was written
    // and not merely remembered. Each round replaces the placement saved by the round before.
    EXPECT_EQ(SettingsStore(file(), collect()).window_placement(), placement);
  }
}

TEST_F(SettingsStoreTest, ResetClearsTheHallOfFameInTheFile) {
  {
    SettingsStore store(file(), collect());
    store.count_game({1, true, 6});
    // A lost game counts as played too, so both levels have something for the reset to clear.
    store.count_game({3, false, 6});
    store.reset_hall_of_fame();
  }
  SettingsStore again(file(), collect());
  EXPECT_FALSE(again.hall_of_fame().any_played());
}

TEST_F(SettingsStoreTest, KeysOfALaterVersionAreWrittenBackAsTheyWere) {
  write_file(
      "[General]\nopponents=level2\nsounds=on\n"
      "[deck]\nback_colour=teal\nlist=\"a, b\"\n");
  {
    SettingsStore store(file(), collect());
    EXPECT_EQ(store.opponents_level(), 2);
    // A real change is needed here, because it is what makes the store write the file again and so
    // puts the unknown keys at risk.
    EXPECT_TRUE(store.set_pace(QStringLiteral("slow")));
  }
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
  // The file is read back with plain QSettings, since the store has no accessor for keys it does
  // not know. Keys of the [General] section are looked up without a group name.
  QSettings written(file(), QSettings::IniFormat);
  EXPECT_EQ(written.value("opponents").toString(), "level2");
  EXPECT_EQ(written.value("pace").toString(), "slow");
  EXPECT_EQ(written.value("sounds").toString(), "on");
  EXPECT_EQ(written.value("deck/back_colour").toString(), "teal");
  // The quotes in the file make this one string with a comma in it. Written back without them it
  // would be read as a list of two, and toString() would give an empty string.
  EXPECT_EQ(written.value("deck/list").toString(), "a, b");
}

// A file or folder the game cannot wholly read: it opens with the defaults
// for what it cannot read, says so in one line, and never overwrites it.
struct BadFileCase {
  const char* name;
  // Makes the file or folder; returns the bytes of the file it wrote.
  std::function<QByteArray(SettingsStoreTest&)> make;
  const char* told;              // a part of the one line on stderr
  bool root_ignores_it = false;  // a lack of permission, which root does not have
};

// Random bytes without an '@' or a backslash, which the typed values' case
// covers.
QByteArray garbage(std::size_t n) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(1234);
  QByteArray bytes;
  // The count is of bytes kept, not drawn, so the result has exactly n bytes however many are
  // passed over.
  while (static_cast<std::size_t>(bytes.size()) < n) {
    const char byte = static_cast<char>(random() & 0xff);
    if (byte != '@' && byte != '\\') bytes.append(byte);
  }
  return bytes;
}

// A well-formed file that asks for the Expert, made larger than any
// settings file by a long comment.
QByteArray large_file() {
  QByteArray bytes("[General]\nopponents=expert\n");
  // Each comment line is 2 + 77 + 1 = 80 bytes, and only whole lines are added, so the file stays
  // valid INI and its size is the only ground for refusing it. From the 27 bytes of the start,
  // 131072 lines bring it to 10485787 bytes, just over 10 MiB.
  const QByteArray comment = "; " + QByteArray(77, 'x') + "\n";
  while (bytes.size() < 10 * 1024 * 1024) bytes += comment;
  return bytes;
}

TEST_F(SettingsStoreTest, TheGameOpensWithDefaultsSaysSoOnceAndLeavesTheFileAlone) {
  const BadFileCase cases[] = {
      {"garbage bytes", [](SettingsStoreTest& t) { return t.write_file(garbage(4096)); },
       "not wholly in the INI format"},
      {"a 10 MB file", [](SettingsStoreTest& t) { return t.write_file(large_file()); },
       "larger than 64 KiB"},
      {"a typed value that asks for gigabytes",
       [](SettingsStoreTest& t) {
         return t.write_file("[General]\nopponents=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n");
       },
       "Qt's typed values"},
      {"a typed value behind escapes",
       [](SettingsStoreTest& t) {
         // The doubled backslash puts the escape itself into the file, where \x40 stands for '@'.
         // A search of the raw bytes for '@' would miss it, though QSettings would still decode it
         // into a typed value.
         return t.write_file("[General]\npace=\\x40Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n");
       },
       "Qt's typed values"},
      {"a typed value in octal",
       [](SettingsStoreTest& t) { return t.write_file("[General]\npace=\\100Rect(1 2 3 4)\n"); },
       "Qt's typed values"},
      {"a folder in its place",
       [](SettingsStoreTest& t) {
         // The path of the file itself is made as a folder. The empty result means there are no
         // bytes to compare later.
         QDir().mkpath(t.file());
         return QByteArray();
       },
       "it is a folder"},
      {"a device in its place",
       [](SettingsStoreTest& t) {
         auto& test = t;
         QDir().mkpath(test.folder());
         // /dev/zero never comes to an end, so a store that tried to read it whole would hang
         // instead of failing.
         QFile::link(QStringLiteral("/dev/zero"), test.file());
         return QByteArray();
       },
       "not a regular file"},
      {"an unreadable file",
       [](SettingsStoreTest& t) {
         auto& test = t;
         const QByteArray bytes = test.write_file("[General]\nopponents=expert\n");
         // The file stays writable, so the store could overwrite it; that it does not is what the
         // comparison of bytes shows.
         QFile::setPermissions(test.file(), QFileDevice::WriteOwner);
         return bytes;
       },
       "it cannot be read", true},
      {"an unreadable folder",
       [](SettingsStoreTest& t) {
         auto& test = t;
         const QByteArray bytes = test.write_file("[General]\nopponents=expert\n");
         // Without the execute right on the folder, nothing inside it can be reached, even though
         // the file's own permissions are unchanged.
         QFile::setPermissions(test.folder(), QFileDevice::WriteOwner);
         return bytes;
       },
       "its folder cannot be read", true},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Root passes permission checks, so these cases would find a readable file. Only the case is
    // passed over; GTEST_SKIP would end the whole test.
    if (c.root_ignores_it && geteuid() == 0) {
      std::cout << "[ SKIPPED  ] " << c.name << ": root reads whatever it likes\n";
      continue;
    }
    // Every case starts in a new folder with an empty list of warnings, so nothing left by the
    // last case can count towards this one.
    ASSERT_TRUE(dir.remove());
    dir = QTemporaryDir();
    warnings.clear();
    const QByteArray bytes_before = c.make(*this);
    const QFileInfo before(file());
    {
      SettingsStore store(file(), collect());
      expect_defaults(store);
      EXPECT_FALSE(store.writes_file());
      // The changes are kept for the store's life, never written.
      EXPECT_TRUE(store.set_opponents_level(3));
      store.count_game({3, true, 8});
      EXPECT_EQ(store.opponents_level(), 3);
      EXPECT_EQ(store.hall_of_fame().record(3).won, 1);
    }
    // The rights come back before the first ASSERT that could leave the test, so that the bytes
    // can be read and the folder removed. The folder goes first, because the file cannot be
    // reached until its folder can be entered.
    if (c.root_ignores_it) {
      QFile::setPermissions(
          folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Exactly one line: the store speaks when it opens, and the two changes made afterwards must
    // not add another.
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings[0].startsWith("quillmoor: settings: ignored"))
        << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(QLatin1String(c.told))) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains("changes last until the window closes"))
        << warnings[0].toStdString();
    EXPECT_FALSE(warnings[0].contains(QLatin1Char('\n')));
    const QFileInfo after(file());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    // Cases without bytes of their own are left out, which also keeps file_bytes() from reading
    // the endless device.
    if (!bytes_before.isEmpty()) {
      EXPECT_EQ(file_bytes(), bytes_before);
    }
  }
}

// Values the game cannot use are replaced by their defaults; every other
// value is kept, and the file, which could be read, is written again when
// something changes, the unusable values left as they were.
TEST_F(SettingsStoreTest, UnusableValuesFallBackToTheirDefaultsAndTheRestIsKept) {
  struct Case {
    const char* name;
    const char* line;  // in its group
    const char* group;
    const char* told;
  };
  // A level is stored by name, so "2" is as unusable as "level9", and an unquoted comma makes a
  // list. Values that belong together fall together: a missing height costs the whole placement,
  // and one bad count, such as 7 won of 3 played, costs the whole record of that level.
  const Case cases[] = {
      {"a level out of range", "opponents=level9", "General", "opponents"},
      {"a level as a number", "opponents=2", "General", "opponents"},
      {"a level as a list", "opponents=level1, level2", "General", "opponents"},
      {"a pace out of range", "pace=warp", "General", "pace"},
      {"card faces with a path", "card_faces=../../etc/passwd", "General", "card_faces"},
      {"card faces too long", "card_faces=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "General",
       "card_faces"},
      {"a window width of zero", "x=10\ny=10\nwidth=0\nheight=400", "window", "window"},
      {"a window without its height", "x=10\ny=10\nwidth=640", "window", "window"},
      {"a window place far off", "x=99999999\ny=10\nwidth=640\nheight=400", "window", "window"},
      {"a window state unknown", "x=10\ny=10\nwidth=640\nheight=400\nstate=rolled_up", "window",
       "window"},
      {"a negative count", "level2\\played=-1", "hall_of_fame", "hall_of_fame/level2"},
      {"won more than played",
       "level2\\played=3\nlevel2\\won=7\nlevel2\\longest_streak=1\n"
       "level2\\fewest_turns=4",
       "hall_of_fame", "hall_of_fame/level2"},
      {"a count that overflows", "level2\\played=99999999999", "hall_of_fame",
       "hall_of_fame/level2"},
      {"a count that is no number", "level2\\won=many", "hall_of_fame", "hall_of_fame/level2"},
      {"a win with no quickest win",
       "level2\\played=1\nlevel2\\won=1\nlevel2\\streak=1\n"
       "level2\\longest_streak=1",
       "hall_of_fame", "hall_of_fame/level2"},
  };
  // Good values around the bad one, each of which must survive it.
  const QByteArray good =
      "[General]\ncard_faces=classic\n"
      "[hall_of_fame]\nexpert\\played=4\nexpert\\won=3\nexpert\\streak=2\n"
      "expert\\longest_streak=2\nexpert\\fewest_turns=11\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(dir.remove());
    dir = QTemporaryDir();
    warnings.clear();
    // A bad line in [General] comes without a good pace beside it, so the default "wait" is
    // expected. For the other groups a second [General] section adds pace=slow, which proves that
    // reading goes on past the bad group.
    const bool general = std::string_view(c.group) == "General";
    const QByteArray bad = QByteArray("[") + c.group + "]\n" + c.line + "\n";
    write_file(good + bad + (general ? "" : "[General]\npace=slow\n"));
    {
      SettingsStore store(file(), collect());
      const LevelRecord expert{4, 3, 2, 2, 11};
      EXPECT_EQ(store.hall_of_fame().record(4), expert);
      EXPECT_EQ(store.hall_of_fame().record(2), LevelRecord{});
      EXPECT_FALSE(store.window_placement().has_value());
      EXPECT_EQ(store.opponents_level(), 1);
      EXPECT_EQ(store.pace(), general ? "wait" : "slow");
      // In the card_faces cases the bad line gives the same key again after "classic", so the good
      // value is not expected to survive there.
      if (std::string_view(c.told) != "card_faces") {
        EXPECT_EQ(store.card_faces(), "classic");
      }
      ASSERT_EQ(warnings.size(), 1);
      EXPECT_TRUE(warnings[0].startsWith("quillmoor: settings: ignored"));
      EXPECT_TRUE(warnings[0].contains(QLatin1String(c.told))) << warnings[0].toStdString();
      EXPECT_FALSE(warnings[0].contains("until the window closes")) << warnings[0].toStdString();
      EXPECT_TRUE(store.writes_file());
      // This change makes the store write the file, and the next store shows that the expert's
      // record came through the rewrite.
      store.count_game({1, true, 5});
    }
    SettingsStore again(file(), collect());
    EXPECT_EQ(again.hall_of_fame().record(1), (LevelRecord{1, 1, 1, 1, 5}));
    EXPECT_EQ(again.hall_of_fame().record(4), (LevelRecord{4, 3, 2, 2, 11}));
    // Both stores add to one list. A bad value in [General] or [window] is still in the file, so
    // the second store tells of it again: 1 + 1 = 2. After a bad level2 record the second store
    // has nothing to tell, because saving the counted game left no bad counts behind, and the list
    // stays at 1.
    EXPECT_EQ(warnings.size(), c.told == std::string_view("hall_of_fame/level2") ? 1 : 2)
        << warnings.join(QLatin1Char('\n')).toStdString();
  }
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeIsToldOnceAndTheChangesLastTheRun) {
  // Where the folder should be, a file is.
  QFile blocker(folder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SettingsStore store(file(), collect());
  EXPECT_TRUE(warnings.isEmpty());
  // True means that the value was accepted, not that it reached the disk. The first change meets
  // the failure and gives the one warning; the two after it are kept in memory without another.
  EXPECT_TRUE(store.set_opponents_level(2));
  EXPECT_TRUE(store.set_pace(QStringLiteral("normal")));
  store.count_game({2, false, 3});
  EXPECT_EQ(store.opponents_level(), 2);
  EXPECT_EQ(store.pace(), "normal");
  EXPECT_EQ(store.hall_of_fame().record(2).played, 1);
  EXPECT_FALSE(store.writes_file());
  ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(warnings[0].startsWith("quillmoor: settings: could not write"));
  EXPECT_TRUE(QFileInfo(folder()).isFile());
}

TEST_F(SettingsStoreTest, AnEmptyFileIsAFileOfDefaults) {
  write_file({});
  SettingsStore store(file(), collect());
  expect_defaults(store);
  EXPECT_TRUE(warnings.isEmpty());
  // An empty file counts as readable, so unlike the refused files it may be written, and the level
  // must reach the next store.
  EXPECT_TRUE(store.set_opponents_level(2));
  EXPECT_EQ(SettingsStore(file(), collect()).opponents_level(), 2);
}

TEST_F(SettingsStoreTest, TheFileIsUnderTheConfigurationFolder) {
  // The variable belongs to the whole process, so its value is kept for the tests that follow. The
  // check is an EXPECT because an ASSERT would leave before the last line.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  EXPECT_EQ(SettingsStore::default_path(), file());
  qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace quillmoor
