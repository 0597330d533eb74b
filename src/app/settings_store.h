// The choices and scores that last from one run to the next, in an INI file:
// the opponents' level, the computer seats' pace, the card faces, the
// window's place, size and state, and the Hall of Fame. Cheat mode is never
// kept.
//
// The file is read once, when the store is made, and written whole, through
// a temporary file in its folder renamed over it, only when a value changes:
// a run that changes nothing writes nothing, and a crash while writing loses
// at most that change. Whatever cannot be read is replaced by its default,
// the rest is kept, and one line on stderr says what was ignored. A file that
// could not be read as a whole (too large, not a file, not readable, not in
// the INI format, or holding Qt's typed values) is never overwritten: the changes then last as long
// as the store. Keys the program does not know, from a later version, are written back as they
// were.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "app/hall_of_fame.h"
#include "app/window_placement.h"

namespace quillmoor {

class SettingsStore {
 public:
  // Where the file lives: quillmoor/quillmoor.conf under $XDG_CONFIG_HOME,
  // or under ~/.config when that is not set.
  static QString default_path();
  // A file larger than this is not read.
  static constexpr qint64 kLargestFile = 64 * 1024;
  // Receives each line the store has to say; stderr in the program.
  using Warn = std::function<void(const QString& line)>;
  static void warn_on_stderr(const QString& line);

  // A store that reads and writes no file: the settings last as long as it.
  SettingsStore() = default;
  // Reads the file at `path`, if there is one.
  explicit SettingsStore(const QString& path, Warn warn = warn_on_stderr);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The computer seats' level: 1 to 3, or 4 for the Expert; 1 at first.
  int opponents_level() const { return opponents_level_; }
  // Returns false, changing nothing, for a value out of range; so do the
  // other setters.
  bool set_opponents_level(int level);

  // The computer seats' pace: wait (for Continue, as at first), slow, normal
  // or fast.
  static bool is_pace(const QString& pace);
  const QString& pace() const { return pace_; }
  bool set_pace(const QString& pace);

  // The name of the card faces: "designed" at first; a word of lowercase
  // letters, digits, '-' and '_', at most 32 characters.
  static bool is_card_faces(const QString& faces);
  const QString& card_faces() const { return card_faces_; }
  bool set_card_faces(const QString& faces);

  // Where the window was when it last closed after the player moved, sized
  // or maximised it; nothing before.
  const std::optional<SavedPlacement>& window_placement() const { return window_; }
  bool set_window_placement(const SavedPlacement& placement);

  const HallOfFame& hall_of_fame() const { return hall_of_fame_; }
  void count_game(const FinishedGame& game);
  void reset_hall_of_fame();

  // False when the file could not be read, and the settings then last as
  // long as the store; false too while the last write has failed, which the
  // next change tries again. A failed write is said once on stderr.
  bool writes_file() const { return !path_.isEmpty() && !read_failed_ && !write_failed_; }

 private:
  void read();
  // Why the file as a whole cannot be read; empty when it can, or there is none.
  QString unreadable_reason() const;
  QString typed_value_reason() const;
  void take_values(QStringList& ignored);
  void set(const QString& key, const QVariant& value);
  void set_hall_of_fame_values();
  void write();

  QString path_;
  Warn warn_;
  // Every key of the file, later versions' too, as read or as set since.
  QMap<QString, QVariant> values_;
  bool read_failed_ = false;
  bool write_failed_ = false;
  bool write_failure_told_ = false;

  int opponents_level_ = 1;
  QString pace_ = QStringLiteral("wait");
  QString card_faces_ = QStringLiteral("designed");
  std::optional<SavedPlacement> window_;
  HallOfFame hall_of_fame_;
};

}  // namespace quillmoor
