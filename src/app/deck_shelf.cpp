#include "app/deck_shelf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace quillmoor {

namespace {

// A folder name becomes a setting's value and part of an object's name, so it
// is kept to a plain, short word.
bool is_plain_id(const QString& id) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]{0,63}$"));
  return plain.match(id).hasMatch();
}

// A file name of the deck's own folder, never a path out of it.
bool is_plain_file_name(const QString& name) {
  return !name.isEmpty() && name.size() <= 255 && !name.contains(QLatin1Char('/')) &&
         !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
         name != QLatin1String("..");
}

// The lines on standard error stay English in every language, as --help does.
QString left_out(const QString& id, const QString& why) {
  return QStringLiteral("card deck %1 left out: %2").arg(id, why);
}

// The locale names a translated Name is looked up by, best first, as
// desktop files write them: a language with its country, then the language
// alone. The script Qt puts between them ("zh-Hant-TW") has no part in them.
QStringList name_languages(const QLocale& locale) {
  QStringList names;
  const auto add = [&names](const QString& name) {
    if (!names.contains(name)) names << name;
  };
  static const QRegularExpression separator(QStringLiteral("[-_]"));
  static const QRegularExpression territory(QStringLiteral("^([A-Z]{2}|[0-9]{3})$"));
  for (const QString& ui_language : locale.uiLanguages()) {
    const QStringList parts = ui_language.split(separator);
    const QString& language = parts.front();
    for (qsizetype i = parts.size() - 1; i > 0; --i)
      if (territory.match(parts[i]).hasMatch()) {
        add(language + QLatin1Char('_') + parts[i]);
        break;
      }
    add(language);
  }
  return names;
}

}  // namespace

QString default_deck_folder() {
  return QStringLiteral("/usr/share/carddecks");
}

DeckIndex parse_deck_index(const QByteArray& text) {
  DeckIndex index;
  bool in_first_group = false;
  bool seen_group = false;
  for (const QByteArray& raw : text.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.startsWith('[')) {
      in_first_group = !seen_group;
      seen_group = true;
      continue;
    }
    if (!in_first_group || line.startsWith('#')) continue;
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0) continue;
    const QByteArray key = line.left(equals).trimmed();
    const QString value = QString::fromUtf8(line.mid(equals + 1).trimmed());
    if (key == "Name" && index.name.isEmpty()) index.name = value;
    if (key == "SVG" && index.svg_file.isEmpty()) index.svg_file = value;
    if (key.startsWith("Name[") && key.endsWith(']') && key.size() > 6) {
      const QString locale = QString::fromUtf8(key.mid(5, key.size() - 6));
      if (!index.translated_names.contains(locale)) index.translated_names.insert(locale, value);
    }
  }
  return index;
}

QString sanitised_deck_name(const QString& name) {
  QString printable;
  for (const QChar c : name) {
    // Control, format (bidirectional overrides among them), unassigned and
    // private characters would garble the menu or hide what it says.
    const QChar::Category category = c.category();
    if (category == QChar::Other_Control || category == QChar::Other_Format ||
        category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse)
      printable += QLatin1Char(' ');
    else
      printable += c;
  }
  printable = printable.simplified();
  if (printable.size() > kMaxDeckNameLength) {
    qsizetype cut = kMaxDeckNameLength;
    // Never half a surrogate pair.
    if (printable.at(cut - 1).isHighSurrogate()) --cut;
    printable = printable.left(cut).trimmed();
  }
  return printable;
}

QString shown_deck_name(const DeckIndex& index, const QLocale& locale) {
  for (const QString& language : name_languages(locale)) {
    const QString translated = sanitised_deck_name(index.translated_names.value(language));
    if (!translated.isEmpty()) return translated;
  }
  return sanitised_deck_name(index.name);
}

DeckSearch find_decks(const QString& folder, const QLocale& locale) {
  DeckSearch search;
  const QDir shelf(folder);
  const QStringList folders =
      shelf.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
  int examined = 0;
  for (const QString& id : folders) {
    const QDir deck(shelf.filePath(id));
    if (!deck.exists(QStringLiteral("index.desktop"))) continue;
    if (++examined > kMaxDeckFolders || search.decks.size() == kMaxDecks) {
      search.left_out << QStringLiteral(
                             "more than %1 card decks are installed; the rest are left out")
                             .arg(search.decks.size() == kMaxDecks ? kMaxDecks : kMaxDeckFolders);
      break;
    }
    if (!is_plain_id(id) || id == QLatin1String(kDesignedFaces)) {
      search.left_out << left_out(id.left(kMaxDeckNameLength),
                                  QStringLiteral("its folder name is not a plain word of its own"));
      continue;
    }
    QString why;
    const QByteArray text =
        read_deck_file(deck.filePath(QStringLiteral("index.desktop")), kMaxDeckIndexBytes,
                       QStringLiteral("its index.desktop"), why);
    if (!why.isEmpty()) {
      search.left_out << left_out(id, why);
      continue;
    }
    const DeckIndex index = parse_deck_index(text);
    if (index.svg_file.isEmpty()) continue;
    const QFileInfo svg(deck.filePath(index.svg_file));
    if (!is_plain_file_name(index.svg_file) || !svg.isFile()) {
      search.left_out << left_out(id, QStringLiteral("its drawing is not a file of its folder"));
      continue;
    }
    if (svg.size() > kMaxDeckFileBytes) {
      search.left_out << left_out(
          id, QStringLiteral("its drawing is larger than %1 bytes").arg(kMaxDeckFileBytes));
      continue;
    }
    QString name = shown_deck_name(index, locale);
    if (name.isEmpty()) name = id;
    search.decks.append({id, name, svg.filePath()});
  }
  // Compared by their characters, not by the locale's rules, so that two
  // names compare alike in every locale, as the folder's own order does.
  std::stable_sort(search.decks.begin(), search.decks.end(),
                   [](const DeckEntry& a, const DeckEntry& b) {
                     return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                   });
  return search;
}

QByteArray read_deck_file(const QString& path, qint64 most, const QString& what, QString& why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    why = QStringLiteral("%1 cannot be read").arg(what);
    return {};
  }
  QByteArray data = file.read(most + 1);
  if (data.size() > most) {
    why = QStringLiteral("%1 is larger than %2 bytes").arg(what).arg(most);
    return {};
  }
  return data;
}

void tell_on_stderr(const QStringList& lines) {
  for (const QString& line : lines) std::fprintf(stderr, "quillmoor: %s\n", qPrintable(line));
}

}  // namespace quillmoor
