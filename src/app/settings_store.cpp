/*
 * Keeps the player's settings in memory and in an INI file. The constructor reads the file once
 * into values_, and take_values() fills the typed fields from there. A setter checks its argument,
 * changes the field and values_, and has write() replace the whole file. As values_ holds each key
 * that was read, keys unknown to this code are written back too. When the file cannot be read,
 * read_failed_ stops later writes, so the file stays as it was and changes last only in memory; an
 * empty path also gives a store in memory only.
 */
#include "app/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "app/computer_pace.h"

namespace quillmoor {

namespace {

// A slash in a key is QSettings' mark for a group, so the window's five values share one section
// of the file.
constexpr char kOpponents[] = "opponents";
constexpr char kPace[] = "pace";
constexpr char kCardFaces[] = "card_faces";
constexpr char kWindowX[] = "window/x";
constexpr char kWindowY[] = "window/y";
constexpr char kWindowWidth[] = "window/width";
constexpr char kWindowHeight[] = "window/height";
constexpr char kWindowState[] = "window/state";

// The opponents' choices by level, as the file names them.
constexpr std::array<const char*, kOpponentChoices> kLevelNames = {"level1", "level2", "level3",
                                                                   "expert"};

// A window state and its word in the file. A state without a row in the table below, such as
// minimised, cannot be saved: set_window_placement() refuses it.
struct StateName {
  Qt::WindowState state;
  const char* name;
};
constexpr std::array<StateName, 3> kStates = {{
    {Qt::WindowNoState, "normal"},
    {Qt::WindowMaximized, "maximised"},
    {Qt::WindowFullScreen, "full_screen"},
}};

// Far past any screen, but never near overflow when a frame is added.
constexpr int kFarthest = 100000;

QString key(const char* name) {
  return QString::fromLatin1(name);
}

// Levels count from 1 and the names from 0: level 1 and "won" give "hall_of_fame/level1/won". The
// level is not checked here, so a caller must keep it within 1 to kOpponentChoices.
QString record_key(int level, const char* count) {
  return QStringLiteral("hall_of_fame/%1/%2")
      .arg(QLatin1String(kLevelNames[static_cast<std::size_t>(level - 1)]), QLatin1String(count));
}

// A value as the file holds it: text, never a list or one of Qt's @types.
std::optional<QString> text_of(const QVariant& value) {
  // A key that is absent gives an invalid QVariant and so no text either. Numbers stored by set()
  // are ints and would be refused as well: this is for values fresh from the file.
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString();
}

// Both bounds are included. Text that is empty, not a number or too large for an int fails in
// toInt() and gives nothing, as does "0" where the least is 1.
std::optional<int> int_of(const QVariant& value, int least, int most) {
  const auto text = text_of(value);
  if (!text) return std::nullopt;
  bool ok = false;
  const int n = text->toInt(&ok);
  if (!ok || n < least || n > most) return std::nullopt;
  return n;
}

}  // namespace

// The generic location carries no application name, so the path does not depend on what main()
// sets or when. Without such a location the path is empty, and the store neither reads nor writes.
QString SettingsStore::default_path() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (config.isEmpty()) return {};
  return config + QStringLiteral("/quillmoor/quillmoor.conf");
}

void SettingsStore::warn_on_stderr(const QString& line) {
  std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

// read() may call warn_, so it runs in the body, when both members are set.
SettingsStore::SettingsStore(const QString& path, Warn warn) : path_(path), warn_(std::move(warn)) {
  if (!path_.isEmpty()) read();
}

// A word is valid when turning it into a pace and back gives the same word; the list of words thus
// stays with the pace functions and needs no copy here.
bool SettingsStore::is_pace(const QString& pace) {
  return pace == QLatin1String(pace_word(pace_of_word(pace.toStdString())));
}

// An '@' must not pass: typed_value_reason() would refuse the whole file at the next start.
bool SettingsStore::is_card_faces(const QString& faces) {
  static const QRegularExpression word(QStringLiteral("^[a-z0-9][a-z0-9_-]{0,31}$"));
  return word.match(faces).hasMatch();
}

// An empty answer means that nothing stands in the way, which includes a file that does not exist
// yet, as on a first start.
QString SettingsStore::unreadable_reason() const {
  const QFileInfo file(path_);
  if (!file.exists()) {
    const QFileInfo folder(file.absolutePath());
    // A file in a folder that may not be searched also looks as if it did not exist. Without this
    // check it would pass for a first start.
    if (folder.exists() && folder.isDir() && !(folder.isReadable() && folder.isExecutable()))
      return QStringLiteral("its folder cannot be read");
    return {};
  }
  if (file.isDir()) return QStringLiteral("it is a folder");
  // Stops pipes and devices before typed_value_reason() opens the path, where a read could wait
  // without end.
  if (!file.isFile()) return QStringLiteral("it is not a regular file");
  if (file.size() > kLargestFile)
    return QStringLiteral("it is larger than %1 KiB").arg(kLargestFile / 1024);
  if (!file.isReadable()) return QStringLiteral("it cannot be read");
  return {};
}

// QSettings turns a value that begins with '@' into one of Qt's own types,
// and "@Variant(...)" into whatever a data stream of any length says: a few
// bytes can ask for gigabytes. The file never holds one from us (QSettings
// writes a text's leading '@' doubled, and we write none), so a file with an
// '@', written or escaped, is not handed to QSettings at all.
QString SettingsStore::typed_value_reason() const {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("it cannot be read");
  // One byte more than the limit is asked for, so that a file of just the limit can be told from a
  // longer one, even if it has grown since its size was looked up.
  const QByteArray bytes = file.read(kLargestFile + 1);
  if (bytes.size() > kLargestFile)
    return QStringLiteral("it is larger than %1 KiB").arg(kLargestFile / 1024);
  // The '@' has code 64, 40 in hexadecimal and 100 in octal, so the escapes \x40, \X0040, \100 and
  // \0100 all match.
  static const QRegularExpression at_sign(QStringLiteral("@|\\\\[xX]0*40|\\\\0*100"));
  if (at_sign.match(QString::fromLatin1(bytes)).hasMatch())
    return QStringLiteral("it holds an '@', which begins Qt's typed values");
  return {};
}

// Gathers all complaints into one warning. A file that is absent leaves the defaults without a
// word; one that is refused or fails to parse sets read_failed_; one with only some bad values
// does not, and is still written later.
void SettingsStore::read() {
  QStringList problems;
  QString reason = unreadable_reason();
  if (reason.isEmpty() && QFileInfo::exists(path_)) reason = typed_value_reason();
  if (!reason.isEmpty()) {
    problems << reason;
    read_failed_ = true;
  } else if (QFileInfo::exists(path_)) {
    QSettings file(path_, QSettings::IniFormat);
    for (const QString& k : file.allKeys()) values_.insert(k, file.value(k));
    // The keys parsed before an error are kept and used below, but read_failed_ keeps write() from
    // replacing a file that was only partly understood.
    if (file.status() != QSettings::NoError) {
      problems << (file.status() == QSettings::FormatError
                       ? QStringLiteral("it is not wholly in the INI format")
                       : QStringLiteral("it cannot be read"));
      read_failed_ = true;
    }
    QStringList ignored;
    take_values(ignored);
    if (!ignored.isEmpty())
      problems << QStringLiteral("the values of %1, out of range or of the wrong type")
                      .arg(ignored.join(QStringLiteral(", ")));
  }
  if (problems.isEmpty()) return;
  QString line = QStringLiteral("quillmoor: settings: ignored in %1: %2")
                     .arg(QDir::toNativeSeparators(path_), problems.join(QStringLiteral("; ")));
  if (read_failed_) line += QStringLiteral("; changes last until the window closes");
  warn_(line);
}

// Each value that can be read replaces its default; the names of the others
// go to `ignored`.
void SettingsStore::take_values(QStringList& ignored) {
  // An absent key keeps its default silently; only a key that is present with a bad value is
  // reported. Hence two questions, not one.
  const auto present = [&](const char* name) { return values_.contains(key(name)); };
  const auto value = [&](const char* name) { return values_.value(key(name)); };
  if (present(kOpponents)) {
    const auto text = text_of(value(kOpponents));
    bool found = false;
    for (int level = 1; level <= kOpponentChoices && text; ++level)
      if (*text == QLatin1String(kLevelNames[static_cast<std::size_t>(level - 1)])) {
        opponents_level_ = level;
        found = true;
      }
    if (!found) ignored << key(kOpponents);
  }
  if (present(kPace)) {
    const auto text = text_of(value(kPace));
    if (text && is_pace(*text))
      pace_ = *text;
    else
      ignored << key(kPace);
  }
  if (present(kCardFaces)) {
    const auto text = text_of(value(kCardFaces));
    if (text && is_card_faces(*text))
      card_faces_ = *text;
    else
      ignored << key(kCardFaces);
  }
  // The placement is taken whole or not at all: one key present calls for all four numbers. Only
  // the state may be absent, which means normal; a state with an unknown word still voids the
  // placement.
  if (present(kWindowX) || present(kWindowY) || present(kWindowWidth) || present(kWindowHeight) ||
      present(kWindowState)) {
    const auto x = int_of(value(kWindowX), -kFarthest, kFarthest);
    const auto y = int_of(value(kWindowY), -kFarthest, kFarthest);
    const auto width = int_of(value(kWindowWidth), 1, kFarthest);
    const auto height = int_of(value(kWindowHeight), 1, kFarthest);
    std::optional<Qt::WindowState> state;
    if (!present(kWindowState)) state = Qt::WindowNoState;
    if (const auto text = text_of(value(kWindowState)))
      for (const StateName& s : kStates)
        if (*text == QLatin1String(s.name)) state = s.state;
    if (x && y && width && height && state)
      window_ = SavedPlacement{{*x, *y}, {*width, *height}, *state};
    else
      ignored << QStringLiteral("window");
  }
  // Each level stands alone. An absent count keeps the default of LevelRecord, but one unreadable
  // count, or counts that do not agree with each other, drop the level's whole record and leave
  // the other levels untouched.
  for (int level = 1; level <= kOpponentChoices; ++level) {
    LevelRecord record;
    bool readable = true;
    const auto read_count = [&](const char* count, int& into) {
      const QString k = record_key(level, count);
      if (!values_.contains(k)) return;
      const auto n = int_of(values_.value(k), 0, kMostCounted);
      if (n)
        into = *n;
      else
        readable = false;
    };
    read_count("played", record.played);
    read_count("won", record.won);
    read_count("streak", record.streak);
    read_count("longest_streak", record.longest_streak);
    read_count("fewest_turns", record.fewest_turns);
    if (readable && is_consistent(record))
      hall_of_fame_.set_record(level, record);
    else
      ignored << QStringLiteral("hall_of_fame/%1")
                     .arg(QLatin1String(kLevelNames[static_cast<std::size_t>(level - 1)]));
  }
}

// False means only that the level is refused. An unchanged level returns true without touching the
// disk, and so does a new one whose write failed, since it holds in memory. The setters for pace
// and card faces work alike.
bool SettingsStore::set_opponents_level(int level) {
  if (!HallOfFame::is_level(level)) return false;
  if (level != opponents_level_) {
    opponents_level_ = level;
    set(key(kOpponents), QString::fromLatin1(kLevelNames[static_cast<std::size_t>(level - 1)]));
    write();
  }
  return true;
}

bool SettingsStore::set_pace(const QString& pace) {
  if (!is_pace(pace)) return false;
  if (pace != pace_) {
    pace_ = pace;
    set(key(kPace), pace);
    write();
  }
  return true;
}

bool SettingsStore::set_card_faces(const QString& faces) {
  if (!is_card_faces(faces)) return false;
  if (faces != card_faces_) {
    card_faces_ = faces;
    set(key(kCardFaces), faces);
    write();
  }
  return true;
}

// Checks the same limits as take_values(), so that a placement written here can be read at the
// next start.
bool SettingsStore::set_window_placement(const SavedPlacement& placement) {
  const QPoint place = placement.frame_place;
  const QSize size = placement.size;
  if (std::abs(place.x()) > kFarthest || std::abs(place.y()) > kFarthest || size.width() < 1 ||
      size.height() < 1 || size.width() > kFarthest || size.height() > kFarthest)
    return false;
  const StateName* state = nullptr;
  for (const StateName& s : kStates)
    if (s.state == placement.state) state = &s;
  if (state == nullptr) return false;
  // window_ is empty until a placement is read or set, and an empty optional equals no placement,
  // so the first one is written.
  if (window_ == placement) return true;
  window_ = placement;
  set(key(kWindowX), place.x());
  set(key(kWindowY), place.y());
  set(key(kWindowWidth), size.width());
  set(key(kWindowHeight), size.height());
  set(key(kWindowState), QString::fromLatin1(state->name));
  write();
  return true;
}

// A level outside the range is dropped here, before it is counted.
void SettingsStore::count_game(const FinishedGame& game) {
  if (!HallOfFame::is_level(game.level)) return;
  hall_of_fame_.count(game);
  set_hall_of_fame_values();
  write();
}

void SettingsStore::reset_hall_of_fame() {
  if (!hall_of_fame_.any_played()) return;
  hall_of_fame_.reset();
  set_hall_of_fame_values();
  write();
}

// Stores the counts of all levels, not just the one that changed, so it serves both counting and
// resetting.
void SettingsStore::set_hall_of_fame_values() {
  for (int level = 1; level <= kOpponentChoices; ++level) {
    const LevelRecord& r = hall_of_fame_.record(level);
    set(record_key(level, "played"), r.played);
    set(record_key(level, "won"), r.won);
    set(record_key(level, "streak"), r.streak);
    set(record_key(level, "longest_streak"), r.longest_streak);
    set(record_key(level, "fewest_turns"), r.fewest_turns);
  }
}

// Changes memory only; the caller ends with write(), so the five values of a placement reach the
// disk in one go.
void SettingsStore::set(const QString& k, const QVariant& value) {
  values_.insert(k, value);
}

// QSettings writes the whole file at a temporary name in the same folder,
// which is then renamed over the old file: a reader sees the old file or the
// new one, never a part.
void SettingsStore::write() {
  if (path_.isEmpty() || read_failed_) return;
  const QFileInfo file(path_);
  const auto fail = [&](const QString& why) {
    write_failed_ = true;
    // Only the first failure is told, though write_failed_ is set at each; otherwise every later
    // change would repeat the warning.
    if (std::exchange(write_failure_told_, true)) return;
    warn_(QStringLiteral("quillmoor: settings: could not write %1: %2; changes last until the "
                         "window closes")
              .arg(QDir::toNativeSeparators(path_), why));
  };
  if (!QDir().mkpath(file.absolutePath())) return fail(QStringLiteral("its folder cannot be made"));
  // In the target's own folder, because a rename cannot cross file systems. The object deletes its
  // file when it goes, so the early returns below leave nothing behind.
  QTemporaryFile temporary(file.absoluteFilePath() + QStringLiteral(".XXXXXX"));
  if (!temporary.open()) return fail(temporary.errorString());
  temporary.close();
  {
    // The block ends the QSettings object before the rename, while the temporary name still stands
    // for its file.
    QSettings written(temporary.fileName(), QSettings::IniFormat);
    for (auto it = values_.cbegin(); it != values_.cend(); ++it)
      written.setValue(it.key(), it.value());
    // Forces the write now, so that status() can tell of a failure before the old file is
    // replaced.
    written.sync();
    if (written.status() != QSettings::NoError)
      return fail(QStringLiteral("the temporary file could not be written"));
  }
  // std::rename replaces an existing file on POSIX systems, where QFile::rename would refuse to.
  if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                  QFile::encodeName(file.absoluteFilePath()).constData()) != 0)
    return fail(QString::fromLocal8Bit(std::strerror(errno)));
  write_failed_ = false;
}

}  // namespace quillmoor
